#pragma once
#include <istream>
#include <ostream>

#include "shell/app.h"

namespace pomrin {

// Plays the game in real windows until no screen is left.
int PlayInWindows(int& argc, char** argv, App& app);

// Plays a replay script through the real windows (offscreen when there is
// no display); prints the same transcript as a headless run.
int RunScriptInWindows(int& argc, char** argv, App& app, std::istream& in, std::ostream& out);

}  // namespace pomrin
