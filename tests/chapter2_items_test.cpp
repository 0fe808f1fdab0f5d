// The second-year chapter where a replay cannot reach: the items that only
// the minigames hand out (the ticket Label11, the bowl Label14) and
// abilities far beyond what the calendar allows. The game runs from the
// title screen; the test sets those labels directly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "chapter2/stories.h"
#include "tests/game_test.h"

namespace pomrin::testing {
namespace {

// Reads the hub's state: Shown and Day go through hub, which SecondYearTest's SetUp points at
// Form3.
class SecondYear : public SecondYearTest {
protected:
    bool Shown(std::string_view control, int index = -1) { return hub->C(control, index).Visible; }
    int Day() { return *hub->Variable("DayCount"); }
};

TEST_F(SecondYear, TicketAtDay112OpensTheAmusementParkAndAtDay140WakasDate) {
    PlayWeeks(15);
    Train();
    Skate();
    hub->C("Label11").Visible = true;  // the roulette quest was won
    Skate();
    // By this test's counts each Train is five days and each weekend click one, so sixteen
    // seven-day weeks make 112.
    ASSERT_EQ(Day(), 112);
    EXPECT_TRUE(Shown("Command3", 9));
    // Before the week's training the ticket button shows but is disabled; ClickOn asserts the
    // control is usable, so Train comes first.
    EXPECT_FALSE(hub->C("Command3", 9).Enabled);

    Train();
    // Cleared so the transcript holds only this click's messages.
    transcript.str("");
    ClickOn("Form3", "Command3", 9);
    EXPECT_EQ(transcript.str(), "msg: 遊園地へ来るようにラツミから、連絡があった。\n");
    // The date opens over the hub, which stays visible, and only the listed portraits 2 and 4
    // show.
    Form& park = app.Screen("Form5");
    EXPECT_TRUE(park.IsVisible());
    EXPECT_TRUE(hub->IsVisible());
    EXPECT_FALSE(park.C("Picture1", 1).Visible);
    EXPECT_TRUE(park.C("Picture1", 2).Visible);
    EXPECT_FALSE(park.C("Picture1", 3).Visible);
    EXPECT_TRUE(park.C("Picture1", 4).Visible);
    EXPECT_EQ(park.C("Text1").Text, Joined(chapter2::kParkStory));
    ClickOn("Form5", "Command1");

    Skate();
    PlayWeeks(3);
    // The sums need the park click to count one day: 112 + 5 + 1 + 1 + 21 = 140.
    ASSERT_EQ(Day(), 140);
    EXPECT_FALSE(Shown("Command3", 9));
    EXPECT_TRUE(Shown("Command2", 0));
    EXPECT_FALSE(Shown("Command2", 6));

    Train();
    transcript.str("");
    ClickOn("Form3", "Command2", 0);
    EXPECT_EQ(transcript.str(), "msg: 和歌さんとデートだ\n");
    Form& date = app.Screen("Form6");
    EXPECT_TRUE(date.IsVisible());
    EXPECT_TRUE(hub->IsVisible());
    EXPECT_FALSE(date.C("Picture1", 1).Visible);
    EXPECT_FALSE(date.C("Picture1", 2).Visible);
    EXPECT_TRUE(date.C("Picture1", 3).Visible);
    EXPECT_EQ(date.C("Text1").Text, Joined(chapter2::kMomijiStory));
}

TEST_F(SecondYear, BowlAtDay140OpensRatsumisWeekendDateToTheEnd) {
    PlayWeeks(12);
    // Set well before day 140, so the bowl and no ticket decide the date; 12 + 8 weeks of seven
    // days reach 140.
    hub->C("Label14").Visible = true;  // every ball piece collected
    PlayWeeks(8);
    ASSERT_EQ(Day(), 140);
    EXPECT_FALSE(Shown("Command3", 9));  // no ticket at day 112
    EXPECT_TRUE(Shown("Command2", 6));
    EXPECT_FALSE(Shown("Command2", 0));
    EXPECT_FALSE(hub->C("Command2", 6).Enabled);

    Train();
    // Kept to show that the date leaves Label4(2) unchanged.
    const std::string before = hub->C("Label4", 2).Caption;
    transcript.str("");
    ClickOn("Form3", "Command2", 6);
    EXPECT_EQ(transcript.str(), "msg: ラツミさんとデートだ\n");
    Form& date = app.Screen("Form6");
    EXPECT_FALSE(date.C("Picture1", 1).Visible);
    EXPECT_TRUE(date.C("Picture1", 2).Visible);
    EXPECT_FALSE(date.C("Picture1", 3).Visible);
    EXPECT_EQ(date.C("Text1").Text, Joined(chapter2::kLighthouseStory));
    EXPECT_EQ(hub->C("Label4", 2).Caption, before);

    Skate();
    PlayWeeks(2);
    Train();
    // Training gives 145, then one day for the date, one skate, two weeks and a training: 145 + 1
    // + 1 + 14 + 5 = 166.
    ASSERT_EQ(Day(), 166);
    EXPECT_TRUE(Shown("Command2", 6));
    ClickOn("Form3", "Command2", 6);  // a second date: the text starts afresh
    // Tell assigns the first piece before appending, so the reopened date shows the story once.
    EXPECT_EQ(date.C("Text1").Text, Joined(chapter2::kLighthouseStory));
}

// One exam case: the value set on the three abilities, the score each subject's message shows, and
// whether the rank message follows.
struct ExamCase {
    int ability;
    const char* score;
    bool passes;
};

// Lets gtest print a case readably in failure messages.
void PrintTo(const ExamCase& c, std::ostream* out) {
    *out << "ability " << c.ability << " scores " << c.score << (c.passes ? ", passes" : ", fails");
}

class SecondYearExam : public SecondYear, public ::testing::WithParamInterface<ExamCase> {};

// Half scores of 171 and 173 round to 86 and pass; 170 scores 85 and fails.
TEST_P(SecondYearExam, HalfScoresRoundToEvenAndMustExceed85) {
    const ExamCase& c = GetParam();
    PlayWeeks(12);
    Train();
    // Sets the three abilities directly to the case's value after the week's training.
    for (int i : {1, 2, 7}) hub->C("Label1", i).SetNumber(c.ability);
    // One forced draw for each of the three subjects.
    for (int s = 0; s < 3; ++s) app.Rnd().Force(0.01);
    transcript.str("");
    ClickOn("Form3", "Command3", 0);
    std::string expected;
    for (const char* subject : {"英語", "数学", "美術"})
        expected += std::string("msg: ") + subject + c.score + "点\n";
    if (c.passes) expected += "msg: 学年3位になった。\n";
    EXPECT_EQ(transcript.str(), expected);
    // On a fail all three Label4 captions read 1.
    EXPECT_EQ(hub->C("Label4", 1).Caption, c.passes ? "7" : "1");
    EXPECT_EQ(hub->C("Label4", 2).Caption, c.passes ? "9" : "1");
    EXPECT_EQ(hub->C("Label4", 3).Caption, c.passes ? "11" : "1");
}

// Names each case by its ability, as Ability171.
INSTANTIATE_TEST_SUITE_P(Boundary, SecondYearExam,
                         ::testing::Values(ExamCase{171, "86", true}, ExamCase{173, "86", true},
                                           ExamCase{170, "85", false}),
                         [](const auto& info) { return "Ability" + std::to_string(info.param.ability); });

}  // namespace
}  // namespace pomrin::testing
