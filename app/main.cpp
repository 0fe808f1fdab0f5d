#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/screens.h"
#include "qt/front.h"
#include "script/recorder.h"
#include "script/runner.h"

namespace {

constexpr const char* kUsage =
    "usage: pomrin [--record FILE]\n"
    "       pomrin --script FILE [--gui [--record FILE]] [--seed N]\n"
    "       pomrin --help | --version\n"
    "\n"
    "Plays ポムリン学園 in windows, or replays a script and prints its transcript.\n"
    "  --script FILE   replay FILE (\"-\": standard input) without windows\n"
    "  --gui           replay through the real windows (offscreen without a display)\n"
    "  --seed N        draw the same random values on every run\n"
    "  --record FILE   write the session played in the windows to FILE as a replay\n"
    "  --help          print this help\n"
    "  --version       print the version\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Standard input and output go through the C++ streams alone, which
    // then report read and write errors.
    std::ios::sync_with_stdio(false);

    std::optional<std::string> script;
    std::optional<std::string> record;
    std::optional<std::uint64_t> seed;
    bool gui = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "pomrin " POMRIN_VERSION "\n";
            return 0;
        } else if (arg == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else if (arg == "--record" && i + 1 < argc) {
            record = argv[++i];
        } else if (arg == "--gui") {
            gui = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            const char* text = argv[++i];
            std::uint64_t value = 0;
            const auto [end, ec] = std::from_chars(text, text + std::strlen(text), value);
            if (ec != std::errc() || *end != '\0') return Usage();
            seed = value;
        } else {
            return Usage();
        }
    }
    if (!script && (gui || seed)) return Usage();
    if (script && record && !gui) return Usage();  // recording needs the windows

    pomrin::App app;
    pomrin::RegisterScreens(app);
    if (seed) app.Rnd().FixSeed(*seed);

    std::ofstream recordFile;
    std::optional<pomrin::Recorder> recorder;
    if (record) {
        recordFile.open(*record, std::ios::binary | std::ios::trunc);
        if (!recordFile) {
            std::cerr << "pomrin: cannot write " << *record << '\n';
            return 2;
        }
        recorder.emplace(app, recordFile);
    }
    const auto recorded = [&](int status) {
        if (recorder && !recorder->Finish()) {
            std::cerr << "pomrin: cannot write the replay to " << *record << '\n';
            return status == 0 ? pomrin::kTranscriptUnwritable : status;
        }
        return status;
    };
    if (!script) return recorded(pomrin::PlayInWindows(argc, argv, app, recorder ? &*recorder : nullptr));

    if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::cerr << "pomrin: cannot write the transcript: standard output is closed\n";
        return pomrin::kTranscriptUnwritable;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (*script != "-") {
        std::error_code error;
        if (std::filesystem::is_directory(*script, error)) {
            std::cerr << "pomrin: cannot read " << *script << ": it is a directory\n";
            return pomrin::kScriptUnreadable;
        }
        file.open(*script, std::ios::binary);
        if (!file) {
            std::cerr << "pomrin: cannot read " << *script << ": " << std::strerror(errno) << '\n';
            return pomrin::kScriptUnreadable;
        }
        in = &file;
    }
    if (gui) return recorded(pomrin::RunScriptInWindows(argc, argv, app, *in, std::cout, recorder ? &*recorder : nullptr));
    pomrin::Driver driver(app);
    return pomrin::RunScript(*in, std::cout, driver);
}
