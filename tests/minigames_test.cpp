// The ghost test and the delinquent battle where a replay cannot reach:
// point counts with a fraction or beyond 16 bits, which only a test can
// write into the labels; every kind of text in the amount box; and the
// battle opened a second time by a restarted chapter.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/game_test.h"

namespace pomrin::testing {
namespace {

class Minigames : public SecondYearTest {
protected:
    // Month 8's first weekend, and month 9's; skating raises only 鯛子's
    // affection.
    void ToCamp() {
        PlayWeeks(16, 7, 0.01);
        Train();
    }
    void ToSalon() {
        PlayWeeks(20, 7, 0.01);
        Train();
    }

    // A walk of five safe presses (the ghost waits at button 3, or at 1
    // when 3 is pressed), then the return button.
    void WinWalk() {
        ClickOn("Form3", "Command3", 6);
        for (int i = 1; i <= 5; ++i) {
            app.Rnd().Force(i == 3 ? 0.0 : 0.01);
            ClickOn("Mocoque2", "Command1", i);
        }
        ClickOn("Mocoque2", "Command2");
    }

    // One press of an attack button; the counterattack aimed elsewhere.
    void Attack(int button, const std::string& amount) {
        app.Rnd().Force(button == 1 ? 0.01 : 0.0);
        battle().C("Text1").Text = amount;
        ClickOn("Form9", "Command1", button);
    }

    Form& battle() { return app.Screen("Form9"); }
    int Day() { return *hub->Variable("DayCount"); }
};

// The prize rounds the point count down to a whole 16-bit number first and
// saturates the sum; MocoPoint is 100 after every win.
TEST_F(Minigames, GhostPrizeDropsTheFractionAndStaysIn16Bits) {
    const std::pair<std::string, const char*> cases[] = {
        {"12.5", "112"},    {"32700", "32767"}, {"-0.5", "99"},
        {"-40000", "-32668"}, {"1" + std::string(300, '0'), "32767"},
    };
    ToCamp();
    for (std::size_t walk = 0; walk < std::size(cases); ++walk) {
        if (walk > 0 && walk % 2 == 0) Train();  // two walks a weekend
        const auto& [before, after] = cases[walk];
        hub->C("Label3").Caption = before;
        app.Shared().MocoPoint = -7;
        WinWalk();
        EXPECT_EQ(hub->C("Label3").Caption, after) << before.substr(0, 12);
        EXPECT_EQ(app.Shared().MocoPoint, 100) << before.substr(0, 12);
    }
}

// Half, Whole and Luck are 16-bit and saturate; the point count drops its
// fraction and is written as a double; MocoPoint saturates as it takes it.
TEST_F(Minigames, SalonSumsSaturateAndMocoPointStaysIn16Bits) {
    ToSalon();
    const std::pair<int, const char*> abilities[] = {
        {1, "70001"}, {2, "21"}, {3, "21.9"}, {4, "30000"}, {5, "10"}, {6, "20000"}, {7, "10.5"},
    };
    for (const auto& [i, value] : abilities) hub->C("Label1", i).Caption = value;
    hub->C("Label3").Caption = "12.5";
    transcript.str("");
    ClickOn("Form3", "Command3", 7);
    EXPECT_EQ(transcript.str(),
              "msg: なんと、学校の不良が日焼けサロンに来ていて、ガンを飛ばされた！バトルに突入です！\n"
              "msg: 文系値と理系値と雑学値のレートは1/2倍なので32767 です(この値を加算）\n"
              "msg: 雑学値と筋トレ値と美術値のレートは1倍なので30020です（この値を加算）\n"
              "msg: 運の値のレートは3倍なので32767です（この値を加算）\n"
              "msg: 不良とのバトルです！！！\n");
    EXPECT_EQ(hub->C("Label3").Caption, "95566");  // 12 + 32767 + 30020 + 32767
    EXPECT_EQ(app.Shared().MocoPoint, 32767);
    EXPECT_EQ(battle().C("Label5").Caption, "32767");
    EXPECT_FALSE(hub->IsVisible());
    EXPECT_TRUE(battle().IsVisible());
}

// Whatever the box holds, a refused press shows its message and changes
// nothing: not the battle, not the chapter, not MocoPoint; the buttons are
// enabled again and a hidden one stays hidden.
TEST_F(Minigames, RefusedAmountsChangeNothing) {
    ToSalon();
    ClickOn("Form3", "Command3", 7);
    Attack(2, "40");
    ASSERT_FALSE(battle().C("Command1", 2).Visible);
    const Int16 salonTotal = app.Shared().MocoPoint;

    const std::string notANumber = "msg: モコーポイントは数字で入力してください！\n";
    const std::string notEnough = "msg: モコーポイントが足りません！！！\n";
    const std::string manyDigits(10000, '7');
    const std::pair<std::string, std::string> cases[] = {
        {"", notANumber},
        {"abc", notANumber},
        {"1e2", notANumber},
        {"0x10", notANumber},
        {"∞", notANumber},
        {"😀", notANumber},
        {"1.2.3", notANumber},
        {"\t5", notANumber},
        {"5\r\n", notANumber},
        {std::string("5\0", 2), notANumber},
        {"\xff\xfe", notANumber},
        {manyDigits, notANumber},
        {"-" + manyDigits, notANumber},
        {"102", notEnough},
        {"１０２", notEnough},
        {"101.5", notEnough},
        {"9" + std::string(300, '0'), notEnough},
    };
    for (const auto& [typed, message] : cases) {
        battle().C("Text1").Text = typed;
        const auto before = Snapshot(battle());
        const auto hubBefore = Snapshot(*hub);
        transcript.str("");
        ClickOn("Form9", "Command1", 1);
        EXPECT_EQ(transcript.str(), message) << typed.substr(0, 12);
        EXPECT_EQ(Snapshot(battle()), before) << typed.substr(0, 12);
        EXPECT_EQ(Snapshot(*hub), hubBefore);
        EXPECT_EQ(*battle().Variable("PressCount"), 1);
        EXPECT_EQ(app.Shared().MocoPoint, salonTotal);
    }
}

// Only a restarted chapter reaches the salon twice in one run: the battle
// then loads in its design state, and is set up afresh instead.
TEST_F(Minigames, SecondBattleInOneRunIsSetUpAfresh) {
    ToSalon();
    ClickOn("Form3", "Command3", 7);
    Attack(1, "10");
    Attack(2, "10");
    app.CloseBox(battle());
    ASSERT_TRUE(hub->IsVisible());

    // A long date left open while the chapter runs out.
    ClickOn("Form3", "Command3", 1);
    ASSERT_TRUE(app.Screen("Form5").IsVisible());
    PlayWeeks(3, 7, 0.01);
    ASSERT_FALSE(hub->IsLoaded());
    ClickOn("Form5", "Command1");
    ASSERT_TRUE(hub->IsVisible());
    ASSERT_EQ(Day(), 0);

    ToSalon();
    transcript.str("");
    ClickOn("Form3", "Command3", 7);
    EXPECT_NE(transcript.str().find("msg: 不良とのバトルです！！！\n"), std::string::npos) << transcript.str();
    Form& form = battle();
    EXPECT_EQ(*form.Variable("PressCount"), 0);
    EXPECT_EQ(form.C("Label5").Caption, std::to_string(app.Shared().MocoPoint));
    for (const char* hidden : {"Command2", "Command3", "Image1", "Label4"}) EXPECT_FALSE(form.C(hidden).Visible) << hidden;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FALSE(form.C("Label3", k).Visible) << k;
        EXPECT_FALSE(form.C("Label6", k + 4).Visible) << k;
        EXPECT_TRUE(form.C("Command1", k).Visible) << k;
    }
}

}  // namespace
}  // namespace pomrin::testing
