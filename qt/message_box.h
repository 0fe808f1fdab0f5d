#pragma once
#include <QString>

class QWidget;

namespace pomrin::qt {

// The game's message box: modal, one OK button, in the game's proportional
// Japanese face, never narrower than a comfortable reading width; Enter,
// Space and Escape close it. With autoAnswer it closes itself as soon as it
// is shown (replays).
void ShowMessage(QWidget* parent, const QString& text, bool autoAnswer);

}  // namespace pomrin::qt
