#pragma once
#include "shell/form.h"

namespace pomrin {

// The title screen: the game's name, taglines, a portrait and one start
// button per chapter.
class Form1 : public Form {
public:
    static constexpr const char* kName = "Form1";
    explicit Form1(App& app);

protected:
    void Initialize() override;
    void Click(std::string_view control, int index) override;
};

const FormDesign& Form1Design();

}  // namespace pomrin
