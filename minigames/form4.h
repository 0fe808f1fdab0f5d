#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/form.h"

namespace pomrin {

// The roulette quest that ラツミ asks the hero to clear: 勇者ピヨダン fights
// ぷにるん again and again while three roulette wheels hand out titles and
// quiz questions. Holding all seven titles wins the ticket "茂古の券" for
// the second-year chapter.
class Form4 : public Form {
public:
    static constexpr const char* kName = "Form4";
    explicit Form4(App& app);

    // Shows the quest in the place of the screen that opens it.
    void OpenFrom(Form& leaving);

    // The window's close box only hides the quest: every value stays.
    void CloseBox() override { Hide(); }

protected:
    void Load() override;

private:
    static std::vector<Binding> Handlers();

    // The battle (form4.cpp).
    void Command2_Click();  // attack
    void Command4_Click();  // use the selected item
    void Creation();
    void Change_Image();
    void Attack_M();
    void Attack_E();
    void Judge();
    void Hyper_Mode();

    // The roulette, the titles and the quiz (form4_titles.cpp).
    void Command1_Click(int wheel);
    void Command11_Click(int question);  // "正解！"
    void Command12_Click(int question);  // "間違い！"
    void TitleCheck();
    void Answer(int question, bool saidTrue);
    void LabelDisapper();
    bool Won(int title) { return C("Label11", title).Mark == 1; }
    bool AllTitlesWon();

    Int16 EnemyHP, HeroHP, HeroPower, BattleOver, StoneCount, ItemUses;
    std::array<std::string, 4> ItemName;
};

const FormDesign& Form4Design();

}  // namespace pomrin
