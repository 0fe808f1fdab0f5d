// The first-year chapter where a replay transcript cannot look: what the
// screen shows while a message box is up, and the money's floor after
// hundreds of dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_test.h"

namespace pomrin::testing {
namespace {

// Notes, for each message box, its text with the day and the calendar line
// shown behind it.
class Recorder : public Host {
public:
    explicit Recorder(App& app) : app_(app) {}
    void MessageBox(std::string_view text) override {
        Form& chapter = *app_.Find("Form2");
        seen.push_back(std::string(text) + " | " + chapter.Peek("Label2", 3)->Caption + " | " +
                       chapter.Peek("Label2", 2)->Caption);
    }
    std::vector<std::string> seen;

private:
    App& app_;
};

class Chapter1 : public GameTest {
protected:
    Chapter1() {
        app.SetHost(&recorder);
        app.Start();
        ClickOn("Form1", "Command1");
    }

    Form& chapter() { return *app.Find("Form2"); }
    void Click(const char* name, int index) { ClickOn("Form2", name, index); }
    // One week of training (gains of 1) and, unless told otherwise, its
    // weekend (？ twice).
    void Week(bool withWeekend = true) {
        for (int d = 0; d < 5; ++d) app.Rnd().Force(0);
        Click("Command1", 1);
        if (!withWeekend) return;
        Click("Command2", 6);
        Click("Command2", 6);
    }

    Recorder recorder{app};
};

TEST_F(Chapter1, EachGainIsShownOnItsOwnDay) {
    for (double v : {0.0, 0.01, 0.02, 0.03, 0.0}) app.Rnd().Force(v);
    Click("Command1", 5);
    const std::vector<std::string> expected = {
        "能力値1アップ | 火 | 4月1週目/残り168日", "能力値2アップ | 水 | 4月1週目/残り167日",
        "能力値3アップ | 木 | 4月1週目/残り166日", "能力値4アップ | 金 | 4月1週目/残り165日",
        "能力値1アップ | 土 | 4月1週目/残り164日", "ぷにみ：「たくましくなったね」 | 土 | 4月1週目/残り163日",
    };
    EXPECT_EQ(recorder.seen, expected);
}

TEST_F(Chapter1, GameOverShowsTheLastDayThenTheProgramEnds) {
    for (int w = 0; w < 23; ++w) Week();
    Week(false);
    Click("Command2", 6);
    recorder.seen.clear();
    app.Rnd().Force(0.02);
    Click("Command2", 1);
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"GameOver! 次回作にご期待ください。 | 月 | 9月5週目/残り0日"});
    EXPECT_FALSE(chapter().IsLoaded());
    EXPECT_TRUE(app.Ended());
    // The shopping roll was never drawn.
    EXPECT_EQ(app.Rnd().PercentRoll(3), 2);
}

TEST_F(Chapter1, MoneyStopsAtItsFloorWhileTheDatesGoOn) {
    chapter().C("Label4", 3).Caption = "8";
    Week(false);
    Form& form = chapter();
    recorder.seen.clear();
    for (int date = 1; date <= 330; ++date) {
        Click("Command3", 3);
        const int expected = date <= 327 ? -100 * date : -32768;
        ASSERT_EQ(*form.Variable("Money"), expected) << "date " << date;
        ASSERT_EQ(form.C("Label3").Caption, std::to_string(expected)) << "date " << date;
    }
    EXPECT_EQ(form.C("Label4", 3).Caption, "3308");
    EXPECT_TRUE(form.C("Command3", 3).Enabled);
    EXPECT_EQ(recorder.seen.size(), 660u);
    EXPECT_EQ(recorder.seen.back(), "金使いの荒い人だ・・・ | 土 | 4月1週目/残り163日");
}

}  // namespace
}  // namespace pomrin::testing
