#pragma once
#include "shell/design.h"

namespace pomrin::presentation {

// A control's font as it is drawn: the screen's default filled in where
// the design leaves the face or the size unset (9 points where the screen
// sets none; the proportional Gothic where neither names a face), bold or
// italic where either asks for it.
struct ShownFont {
    Face face = Face::PGothic;
    double points = 9;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const ShownFont&, const ShownFont&) = default;
};
ShownFont FontOf(const FontSpec& wanted, const FontSpec& screen);

// The size in whole pixels at 96 dpi that the face is drawn at.
int PixelSize(double points);
// The distance from one line of text to the next, in pixels, from the
// face's own ascent, descent and line gap at that size, each rounded as
// the desktop's text engine rounds it.
int LineHeight(const ShownFont& font);

}  // namespace pomrin::presentation
