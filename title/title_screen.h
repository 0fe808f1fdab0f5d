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

private:
    static std::vector<Binding> Handlers();
    void Command1_Click();
    void Command2_Click();
};

const FormDesign& Form1Design();

}  // namespace pomrin
