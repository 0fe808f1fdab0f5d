#pragma once
// A small screen that only the window tests use: one of each thing the
// minigame screens need from the run time and the window front.
#include "shell/app.h"

namespace pomrin::testing {

// Registers `Probe` (the entry screen) and `Probe2` (the screen that
// replaces it) with the game.
void RegisterProbeScreens(App& app);

}  // namespace pomrin::testing
