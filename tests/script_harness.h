#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/screens.h"
#include "script/runner.h"

namespace pomrin::testing {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every replay script of the suite, sorted by name.
inline std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(POMRIN_SCRIPTS_DIR))
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::filesystem::path ScriptPath(const std::string& name, const char* extension) {
    return std::filesystem::path(POMRIN_SCRIPTS_DIR) / (name + extension);
}

// Runs a script headless against the given game and returns its transcript.
inline std::string RunHeadless(App& app, const std::string& script) {
    Driver driver(app);
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(in, out, driver);
    return out.str();
}

// The same against a fresh game.
inline std::string RunHeadless(const std::string& script) {
    App app;
    RegisterScreens(app);
    return RunHeadless(app, script);
}

}  // namespace pomrin::testing
