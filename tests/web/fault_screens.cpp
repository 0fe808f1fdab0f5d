// The screens of the page built for the fault test: the one screen whose
// first button meets a fault of the program. It stands in for the game's
// screens in that page only.
#include "game/screens.h"
#include "tests/broken_screen.h"

namespace pomrin {

void RegisterScreens(App& app) { testing::AddBroken(app); }

}  // namespace pomrin
