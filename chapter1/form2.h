#pragma once
#include "shell/form.h"

namespace pomrin {

// The first-year chapter.
class Form2 : public Form {
public:
    static constexpr const char* kName = "Form2";
    explicit Form2(App& app);

protected:
    void Initialize() override;
    void Click(std::string_view control, int index) override;

private:
    Int16 DayCount, HalfWeek, Month, Week, Money;
};

const FormDesign& Form2Design();

}  // namespace pomrin
