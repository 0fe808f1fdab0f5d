#pragma once
#include "shell/app.h"

namespace pomrin {

// Makes every screen of the game known to the run time by its name.
void RegisterScreens(App& app);

}  // namespace pomrin
