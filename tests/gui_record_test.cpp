// A session recorded while it is played through the windows plays again,
// headless, to the same transcript: the same message boxes, the same end.
// Replays of the suite stand for the player (clicks, typing, selections,
// close boxes and forced draws); their prints and refusals are no steps of
// the player's and are left out of the comparison.
#include <gtest/gtest.h>

#include <QApplication>
#include <sstream>

#include "script/recorder.h"
#include "tests/window_harness.h"

namespace pomrin::testing {
namespace {

std::string Steps(const std::string& transcript) {
    std::istringstream lines(transcript);
    std::string steps;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("msg: ") || line == "end") steps += line + "\n";
    return steps;
}

class RecordedSession : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedSession, PlaysAgainToTheSameTranscript) {
    App app;
    RegisterScreens(app);
    std::ostringstream recording;
    std::string transcript;
    {
        Recorder recorder(app, recording);
        transcript = RunInWindows(app, ReadFile(ScriptPath(GetParam(), ".script")), &recorder);
        ASSERT_TRUE(recorder.Finish());
    }
    EXPECT_EQ(RunHeadless(recording.str()), Steps(transcript)) << recording.str();
}

// Selections in both list boxes, typed amounts, close boxes and a story box.
INSTANTIATE_TEST_SUITE_P(Scripts, RecordedSession,
                         ::testing::Values("ball_items", "quest_items", "delinquent_amounts_and_game_over",
                                           "chapter2_prize_novel"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pomrin::testing
