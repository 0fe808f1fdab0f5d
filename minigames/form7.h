#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/form.h"

namespace pomrin {

// The ball battle: the hero ぷにるん against the monster モコモン初号機, one
// turn per click, with seven ball pieces hidden behind its commands. All
// seven win the bowl for the second-year chapter. The fight's values live in
// the screen's variables, which outlast hiding and closing; the labels only
// show them, each refreshed where a step says so.
class Form7 : public Form {
public:
    static constexpr const char* kName = "Form7";
    explicit Form7(App& app);

    // Shows the battle in the place of the screen that opens it.
    void OpenFrom(Form& leaving);

    // The close box only hides the battle: every value stays as it stands,
    // and the chapter's screen comes back.
    void CloseBox() override { Hide(); }

protected:
    void Initialize() override;

private:
    static std::vector<Binding> Handlers();

    // Combat (form7.cpp).
    void Command1_Click();  // attack
    void Command2_Click();  // defend
    void Command3_Click();  // attack-up magic
    void Command4_Click();  // poison magic
    void Ini02();
    void Attack_E();
    void Judge();
    void Hyper_Mode();
    void Moe();
    // Fresh fight values after a victory or a defeat.
    void ResetFight();
    // The four fight values at their start, and their labels.
    void FreshFightValues();
    bool AllPiecesHeld();

    // Random magic, items and the hermit (form7_magic.cpp).
    void Command5_Click();  // random magic
    void Command6_Click();  // items
    void Command9_Click();  // the cloud: rock-paper-scissors with the hermit
    // One item's effect; false when the click ends with it.
    bool UseItem(int item);
    bool Drink();
    bool Transceiver();
    void FakeBall();
    void FirstBout(int hand);
    void SecondBout(int hand);

    // Enables a check box, then checks it: a piece or a mark is held while
    // its box is enabled.
    void Tick(int box);
    void ShowNumber(const char* label, Int16 value);

    Int16 HeroHP, HeroPower, EnemyHP, EnemyPower;
    Int16 BattleOver, DefendCount, PoisonTurn, CurseStage;
    Int16 StarFlag, HermitWin, DrinkCount, FakeBallCount;
    std::array<std::string, 4> ItemName;
};

const FormDesign& Form7Design();

}  // namespace pomrin
