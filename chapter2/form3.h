#pragma once
#include "shell/form.h"

namespace pomrin {

// The second-year chapter: the hub of the game.
class Form3 : public Form {
public:
    static constexpr const char* kName = "Form3";
    explicit Form3(App& app);

protected:
    void Initialize() override;
    void Load() override;
    void Click(std::string_view control, int index) override;

private:
    Int16 DayCount, HalfWeek, Month, Week, PrizeCount, SalonVisited;
};

const FormDesign& Form3Design();

}  // namespace pomrin
