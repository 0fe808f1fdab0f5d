// The ball battle where a replay cannot reach: counters and hit points at
// the top of the 16-bit range, which play would take tens of thousands of
// turns to get to. The battle is opened from the hub as the player opens
// it; the test then sets the variable.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/game_test.h"

namespace pomrin::testing {
namespace {

class BallBattle : public SecondYearTest {
protected:
    void SetUp() override {
        SecondYearTest::SetUp();
        PlayWeeks(4, 1);
        Train(1);
        ClickOn("Form3", "Command3", 4);
        battle = &app.Screen("Form7");
        ASSERT_TRUE(battle->IsVisible());
        transcript.str("");
    }
    Int16& Var(const char* name) { return *battle->Variable(name); }
    std::string FirstMessage() const {
        const std::string all = transcript.str();
        return all.substr(0, all.find('\n'));
    }

    Form* battle = nullptr;
};

struct TopCase {
    const char* variable;
    const char* command;  // the click, after the item (if any) is selected
    int item;             // -1: no item
    const char* firstMessage;
    int after;
};

// Each value stays at 32767 where a wrap would turn it negative and, for
// the fake ball, count up to its second use once more.
TEST_F(BallBattle, CountsAndHitPointsStopAtTheTopOfTheRange) {
    const TopCase cases[] = {
        {"DefendCount", "Command2", -1, "msg: ぷにるんは身を守っている", Int16::kMax},
        {"FakeBallCount", "Command6", 2, "msg: ボールはやはり、偽物だった。よくできている・・・", Int16::kMax},
        // The cotton candy's 2 stop at 32767, then the strike takes 6.
        {"HeroHP", "Command6", 3, "msg: よく見ると、ワタガシだった。", Int16::kMax - 6},
    };
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.variable);
        Var(c.variable) = Int16::kMax;
        if (c.item >= 0) battle->C("List1").ListIndex = c.item;
        transcript.str("");
        ClickOn("Form7", c.command);
        EXPECT_EQ(FirstMessage(), c.firstMessage);
        EXPECT_EQ(Var(c.variable), c.after);
    }
    EXPECT_FALSE(battle->C("Check1", 1).Enabled);  // piece Ⅱ: no count of exactly 5
    EXPECT_FALSE(battle->C("Check1", 2).Enabled);  // piece Ⅲ: no second use again
}

}  // namespace
}  // namespace pomrin::testing
