#pragma once
#include <QColor>

#include "presentation/colours.h"

namespace pomrin::qt {

// One look on every desktop: the Fusion style with its own palette, so the
// designs' colours come out exactly as written, with a focus ring that
// stands out (qt/focus_style.h), and the game's proportional Japanese face
// for everything the designs leave unset (message boxes).
void UseGameLook();

QColor ToQColor(const presentation::Rgb& colour);
presentation::Rgb ToRgb(const QColor& colour);

// The contrast ratio of two colours, 1 to 21, by the presentation's rule.
double Contrast(const QColor& a, const QColor& b);

}  // namespace pomrin::qt
