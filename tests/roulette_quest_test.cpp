// The roulette quest at the edges of its 16-bit values, which no replay can
// reach in a game: every value saturates, so a huge attack still wins and
// a huge enemy is never turned into a fallen one. The quest is opened from
// the second-year screen as ラツミ's request does; the test then sets the
// values directly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/game_test.h"

namespace pomrin::testing {
namespace {

class RouletteQuest : public SecondYearTest {
protected:
    void SetUp() override {
        SecondYearTest::SetUp();
        quest = &app.Screen("Form4");
        quest->C("Label3").Caption = "65";
        app.Screen("Form3").Hide();
        quest->Show();
    }

    Int16& Var(std::string_view name) { return *quest->Variable(name); }
    void UseItem(int item) {
        quest->C("List1").ListIndex = item;
        ClickOn("Form4", "Command4");
    }
    bool Said(std::string_view text) const { return transcript.str().find(text) != std::string::npos; }

    Form* quest = nullptr;
};

TEST_F(RouletteQuest, WandHealsTheEnemyUpToTheLimitWithoutTurningItIntoAWin) {
    quest->C("Image1").Visible = true;  // the second monster is here
    Var("EnemyHP") = 32760;
    UseItem(2);
    EXPECT_EQ(Var("EnemyHP"), 32767);
    EXPECT_EQ(quest->C("Label1").Caption, "32767");
    EXPECT_EQ(Var("BattleOver"), 0);
    EXPECT_FALSE(Said("WIN"));
}

TEST_F(RouletteQuest, RampageDoublesTheAttackPowerUpToTheLimit) {
    Var("StoneCount") = 1;
    Var("HeroPower") = 20000;
    app.Rnd().Force(0.01);  // an ordinary hit
    UseItem(3);
    EXPECT_TRUE(Said("msg: ぷにるんに32767のダメージを与えた！\n"));
    EXPECT_EQ(Var("BattleOver"), 1);  // the hit won the fight
    EXPECT_EQ(Var("HeroPower"), 4);
}

TEST_F(RouletteQuest, CriticalHitBeyondTheRangeStillWins) {
    Var("HeroPower") = 20000;
    app.Rnd().Force(0);
    ClickOn("Form4", "Command2");
    EXPECT_EQ(Var("BattleOver"), 1);
    EXPECT_EQ(Var("EnemyHP"), 80);
    EXPECT_TRUE(Said("WIN"));
}

TEST_F(RouletteQuest, ItemCountStopsAtTheLimit) {
    Var("ItemUses") = 32767;
    UseItem(-1);
    EXPECT_EQ(Var("ItemUses"), 32767);
}

}  // namespace
}  // namespace pomrin::testing
