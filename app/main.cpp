/*
 * Starts the game: reads the command line, then either plays in windows, optionally recording the
 * session as a replay, or replays a script from a file or standard input and writes its transcript
 * to standard output, headless or through the windows. Every check runs before the game exists: a
 * bad command line prints the mistake and the usage and exits 2, help and version print and exit
 * 0, and a record file that is the script itself is refused. The App gets its screens and any
 * fixed seed before a Recorder is attached to it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "game/screens.h"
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
    "  --record FILE   write the session played in the windows to FILE (\"-\": standard\n"
    "                  output) as a replay\n"
    "  --help          print this help\n"
    "  --version       print the version\n";

// Every command-line mistake goes to standard error with the usage after it; 2 is the status for
// these and also for a record file that cannot be opened.
int Usage(const std::string& mistake) {
    std::cerr << "pomrin: " << mistake << '\n' << kUsage;
    return 2;
}

// Whether the record file is the script (the same file under any name,
// standard input for "-"): recording would wipe the replay being read.
bool SameFile(const std::string& script, const std::string& record) {
    // Files are compared by device and inode, so a hard link or another path to the script still
    // matches: `--script a --record ./a` is caught though the two strings differ.
    struct stat recorded {};
    if (stat(record.c_str(), &recorded) != 0) return false;  // not there yet
    struct stat replayed {};
    // With "-" as the script, standard input's own file is compared, so `--script - --record f <
    // f` is refused too.
    const int found = script == "-" ? fstat(STDIN_FILENO, &replayed) : stat(script.c_str(), &replayed);
    return found == 0 && recorded.st_dev == replayed.st_dev && recorded.st_ino == replayed.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
    // Standard input and output go through the C++ streams alone, which
    // then report read and write errors.
    std::ios::sync_with_stdio(false);

    const pomrin::CommandLine line = pomrin::ReadCommandLine(argc, argv);
    if (!line.error.empty()) return Usage(line.error);
    if (line.help) {
        std::cout << kUsage;
        return 0;
    }
    if (line.version) {
        std::cout << "pomrin " POMRIN_VERSION "\n";
        return 0;
    }
    const auto& script = line.script;
    const auto& record = line.record;
    // This runs before the record file is opened with truncation below, which would empty the
    // script before any of it was read.
    if (script && record && *record != "-" && SameFile(*script, *record)) {
        std::cerr << "pomrin: cannot record onto the replayed script " << *record << '\n';
        return pomrin::kScriptUnreadable;
    }

    pomrin::App app;
    pomrin::RegisterScreens(app);
    if (line.seed) app.Rnd().FixSeed(*line.seed);

    // recordFile is declared before the recorder, so it is destroyed after it and outlives every
    // write; with "-" the recorder writes to standard output instead.
    std::ofstream recordFile;
    std::optional<pomrin::Recorder> recorder;
    if (record == "-") {
        recorder.emplace(app, std::cout);
    } else if (record) {
        recordFile.open(*record, std::ios::binary | std::ios::trunc);
        if (!recordFile) {
            std::cerr << "pomrin: cannot write " << *record << '\n';
            return 2;
        }
        recorder.emplace(app, recordFile);
    }
    // Finishes the replay after a windowed run. A failed write turns a status of 0 into
    // kTranscriptUnwritable but leaves any other status as it was, so the run's own failure is the
    // one reported.
    const auto recorded = [&](int status) {
        if (recorder && !recorder->Finish()) {
            std::cerr << "pomrin: cannot write the replay to " << (*record == "-" ? "standard output" : *record) << '\n';
            return status == 0 ? pomrin::kTranscriptUnwritable : status;
        }
        return status;
    };
    if (!script) return recorded(pomrin::PlayInWindows(argc, argv, app, recorder ? &*recorder : nullptr));

    // F_GETFD fails only on a descriptor that is not open, so a closed standard output is reported
    // before any of the script is read or played.
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::cerr << "pomrin: cannot write the transcript: standard output is closed\n";
        return pomrin::kTranscriptUnwritable;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (*script != "-") {
        std::error_code error;
        // The error_code overload makes a missing path give false instead of throwing; the open
        // below then reports why it cannot be read.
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
    // Only the --gui path goes through recorded: ReadCommandLine rejects --record with --script
    // unless --gui is given, so the headless Driver run never has a recorder to finish.
    if (line.gui) return recorded(pomrin::RunScriptInWindows(argc, argv, app, *in, std::cout, recorder ? &*recorder : nullptr));
    pomrin::Driver driver(app);
    return pomrin::RunScript(*in, std::cout, driver);
}
