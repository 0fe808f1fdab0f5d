// The layers of the house, as the README lists them: a source includes its
// own folder and the layers below it, never one above, and the screens'
// folders, which share a layer, never include each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace pomrin {
namespace {

namespace fs = std::filesystem;

// Each folder's layer, lowest first.
const std::map<std::string, int>& Layers() {
    static const std::map<std::string, int> layers = {
        {"shell", 0},                                      // the forms run time
        {"links", 1},                                      // how screens talk to each other
        {"campaign", 1},                                   // the calendar both chapters run on
        {"presentation", 1},                               // what both fronts draw by
        {"title", 2}, {"chapter1", 2}, {"chapter2", 2},    // the screens
        {"story", 2}, {"minigames", 2},
        {"script", 2},                                     // the replay runner, on the run time alone
        {"game", 3},                                       // every screen, registered
        {"qt", 4}, {"web", 4},                             // the fronts
        {"app", 5},                                        // the program
    };
    return layers;
}

TEST(Layers, NoIncludeRunsUpOrAcrossTheScreens) {
    const std::regex include(R"re(^\s*#\s*include\s*"(\w+)/)re");
    int includes = 0;
    for (const auto& [folder, layer] : Layers()) {
        for (const auto& entry : fs::directory_iterator(fs::path(POMRIN_SOURCE_DIR) / folder)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".cpp" && file.extension() != ".h") continue;
            std::ifstream in(file);
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                ++includes;
                const std::string target = m[1];
                const std::string where = folder + "/" + file.filename().string() + ":" + std::to_string(number);
                const auto found = Layers().find(target);
                if (found == Layers().end()) {
                    ADD_FAILURE() << where << " includes " << target << "/, a folder with no layer here";
                    continue;
                }
                if (target == folder) continue;
                EXPECT_LT(found->second, layer) << where << " includes " << target << "/, which is not below "
                                                << folder << "/";
            }
        }
    }
    EXPECT_GT(includes, 100);  // the sources were found and read
}

}  // namespace
}  // namespace pomrin
