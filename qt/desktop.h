#pragma once
#include <QApplication>
#include <QIcon>
#include <memory>

namespace pomrin::qt {

// The name the desktop knows the game by: its desktop entry, its icon and
// its AppStream file are named after it.
inline constexpr char kDesktopId[] = "io.github.pomrin.gakuen";

// Makes the application object on the first display that answers (the
// Wayland and X11 displays the environment names, in that order), else on
// the offscreen platform: a display that cannot be reached never aborts
// the program, and Qt's warnings while it starts are kept quiet.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

// Whether the windows reach a display the player sees.
bool OnDisplay();

// The game's icon (:/icon.svg), drawn at the sizes desktops ask for.
QIcon GameIcon();

}  // namespace pomrin::qt
