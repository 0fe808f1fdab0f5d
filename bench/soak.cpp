// Soak benchmark: whole second-year chapters played one after another in one
// process through the real windows (offscreen), each from a fresh game.
// Reports the time per chapter and the resident memory as the chapters add
// up; memory must stay flat.
// Usage: soak CHAPTER_SCRIPT [chapters]
#include <QApplication>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/screens.h"
#include "qt/front.h"

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: soak CHAPTER_SCRIPT [chapters]\n";
        return 2;
    }
    std::ifstream file(argv[1]);
    std::stringstream script;
    script << file.rdbuf();
    const int chapters = argc > 2 ? std::stoi(argv[2]) : 200;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::chrono::duration<double, std::milli> total{};
    std::string firstTranscript;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        pomrin::App app;
        pomrin::RegisterScreens(app);
        std::istringstream in(script.str());
        std::ostringstream transcript;
        const auto start = std::chrono::steady_clock::now();
        pomrin::RunScriptInWindows(argc, argv, app, in, transcript);
        total += std::chrono::steady_clock::now() - start;
        if (chapter == 1) firstTranscript = transcript.str();
        if (transcript.str() != firstTranscript) {
            std::cerr << "chapter " << chapter << " played differently\n";
            return 1;
        }
        if (chapter == 1 || chapter == 10 || chapter % 50 == 0 || chapter == chapters)
            std::cout << "after " << chapter << " chapters: " << total.count() / chapter << " ms per chapter, RSS "
                      << StatusKb("VmRSS") / 1024.0 << " MB, peak " << StatusKb("VmHWM") / 1024.0 << " MB\n";
    }
    return 0;
}
