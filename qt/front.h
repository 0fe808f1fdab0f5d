#pragma once
#include <istream>
#include <ostream>

#include "shell/app.h"

namespace pomrin {

class Recorder;

// Plays the game in real windows until no screen is left; 1 with a
// message when no display can be reached. A recorder writes the session
// down as a replay script.
int PlayInWindows(int& argc, char** argv, App& app, Recorder* recorder = nullptr);

// The same on the application already running, whatever its platform.
int PlayOn(App& app, Recorder* recorder = nullptr);

// Plays a replay script through the real windows (offscreen when no
// display can be reached); prints the same transcript as a headless run.
int RunScriptInWindows(int& argc, char** argv, App& app, std::istream& in, std::ostream& out,
                       Recorder* recorder = nullptr);

}  // namespace pomrin
