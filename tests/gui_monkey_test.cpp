// A sample of the monkey's sessions, played again through the real windows:
// the transcripts must be byte for byte the headless ones.
#include "tests/monkey.h"
#include "tests/window_harness.h"

namespace pomrin::testing {
namespace {

TEST(MonkeyInWindows, SessionsPrintTheHeadlessTranscript) {
    unsigned seed = 1000;
    const std::vector<std::string> scripts = ScriptNames();
    for (const char* name : {"chapter2_whole_chapter", "ball_bowl", "quest_won", "delinquent_win_and_date",
                             "ghost_walks", "chapter2_prize_novel"}) {
        if (std::find(scripts.begin(), scripts.end(), name) == scripts.end()) {
            ADD_FAILURE() << "no replay " << name;
            continue;
        }
        const MonkeyRun run = PlayMonkey(Prefix(name, 0.7), ++seed, 150);
        App app;
        RegisterScreens(app);
        app.Rnd().FixSeed(seed);
        const std::string transcript = RunInWindows(app, run.script);
        if (transcript == run.transcript) continue;
        // Name the first line that differs, with the lines that led to it.
        std::istringstream windows(transcript), headless(run.transcript);
        std::string inWindows, alone, before;
        while (std::getline(windows, inWindows) && std::getline(headless, alone) && inWindows == alone) before = alone;
        ADD_FAILURE() << name << " seed " << seed << ": after \"" << before << "\" the windows print \"" << inWindows
                      << "\" where the headless run prints \"" << alone << "\"\n"
                      << run.script;
    }
}

}  // namespace
}  // namespace pomrin::testing
