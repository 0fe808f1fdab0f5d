#pragma once
#include <array>
#include <string_view>

#include "shell/form.h"

namespace pomrin {

// The delinquent battle of the tanning salon. The player's モコーポイント
// are the hero's attack budget and life: each of the eight "あたっ！"
// presses injects the typed amount as a hit or draws a counterattack of
// 100. Beating the delinquent's 500 opens a date with 鯛子 on Form6.
class Form9 : public Form {
public:
    static constexpr const char* kName = "Form9";
    explicit Form9(App& app);

    // Shows the battle in the place of the screen that opens it.
    void OpenFrom(Form& leaving, Int16 points);

protected:
    void Load() override;

private:
    static std::vector<Binding> Handlers();
    void Command1_Click(int index);  // one attack
    void Command2_Click();           // back to the second-year screen
    void Command3_Click();           // the date after a win

    void Ini3();
    void Refuse(const char* message);
    void Obake();
    void Success();
    void Judge();

    Int16 PressCount;
};

// The date a won battle opens: the heading, then thirteen lines.
extern const std::array<std::string_view, 14> kTaikoMiracleStory;

const FormDesign& Form9Design();

}  // namespace pomrin
