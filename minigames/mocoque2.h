#pragma once
#include "shell/form.h"

namespace pomrin {

// The ghost test of the training camp: a night walk up a mountain path
// past six "お化け？" buttons. Each press meets the ghost (game over) or
// moves one step up; five safe presses reach the goal and pay 100 モコー
// ポイント into the second-year screen's point count.
class Mocoque2 : public Form {
public:
    static constexpr const char* kName = "Mocoque2";
    explicit Mocoque2(App& app);

    // Shows the walk in the place of the screen that opens it.
    void OpenFrom(Form& leaving);

    // The close box leaves the walk as the return button does.
    void CloseBox() override { Command2_Click(); }

protected:
    void Initialize() override;

private:
    static std::vector<Binding> Handlers();
    void Command1_Click(int index);  // one press of the walk
    void Command2_Click();           // back to the second-year screen

    void Obake();
    void Success();
    void Judge();

    Int16 PressCount;
};

const FormDesign& Mocoque2Design();

}  // namespace pomrin
