#pragma once
#include <QColor>

namespace pomrin::qt {

// One look on every desktop: the Fusion style with its own palette, so the
// designs' colours come out exactly as written, with a focus ring that
// stands out (qt/focus_style.h), and the game's proportional Japanese face
// for everything the designs leave unset (message boxes).
void UseGameLook();

// The contrast ratio of two colours, 1 to 21 (the usual relative-luminance
// formula for readable text).
double Contrast(const QColor& a, const QColor& b);

// A grey caption for a disabled control on the given face: plainly paler
// than an enabled caption, yet readable (its strokes at least 4.5:1).
QColor DisabledCaption(const QColor& face);

}  // namespace pomrin::qt
