#pragma once
// What the window tests share: a script replayed through the real windows.
#include <sstream>
#include <string>

#include "qt/front.h"
#include "tests/script_harness.h"

namespace pomrin::testing {

// Runs a script through the real windows against the given game and returns
// its transcript; a recorder, if given, writes the session down.
inline std::string RunInWindows(App& app, const std::string& script, Recorder* recorder = nullptr) {
    static int argc = 1;
    static char name[] = "pomrin";
    static char* argv[] = {name, nullptr};
    std::istringstream in(script);
    std::ostringstream out;
    RunScriptInWindows(argc, argv, app, in, out, recorder);
    return out.str();
}

// The same against a fresh game.
inline std::string RunInWindows(const std::string& script) {
    App app;
    RegisterScreens(app);
    return RunInWindows(app, script);
}

}  // namespace pomrin::testing
