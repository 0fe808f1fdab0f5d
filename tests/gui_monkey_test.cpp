// A sample of the monkey's sessions, played again through the real windows:
// the transcripts must be byte for byte the headless ones. Each session is
// left in the build's monkey/ folder as a replay with its transcript
// (monkey_REPLAY_SEED.script, .expected), for the page to play with the
// same seed.
#include <filesystem>
#include <fstream>

#include "tests/monkey.h"
#include "tests/window_harness.h"

namespace pomrin::testing {
namespace {

void Keep(const std::string& name, unsigned seed, const MonkeyRun& run) {
    const std::filesystem::path folder(POMRIN_MONKEY_DIR);
    std::filesystem::create_directories(folder);
    const std::string stem = "monkey_" + name + "_" + std::to_string(seed);
    std::ofstream(folder / (stem + ".script"), std::ios::binary) << run.script;
    std::ofstream(folder / (stem + ".expected"), std::ios::binary) << run.transcript;
}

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
        Keep(name, seed, run);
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
