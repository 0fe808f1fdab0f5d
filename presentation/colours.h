#pragma once
#include <string>

#include "shell/design.h"

namespace pomrin::presentation {

// A colour as the screen paints it, 0 to 255 a channel.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The face of a window, a frame or a plain button that the design leaves
// uncoloured.
inline constexpr Rgb kWindowFace{239, 239, 239};

Rgb RgbOf(Colour bgr);
// "#rrggbb", as the page writes colours.
std::string Css(const Rgb& colour);

// The contrast ratio of two colours, 1 to 21 (the usual relative-luminance
// formula for readable text).
double Contrast(const Rgb& a, const Rgb& b);

// A grey caption for a disabled control on the given face: plainly paler
// than an enabled caption, yet readable (its strokes at least 4.5:1).
Rgb DisabledCaption(const Rgb& face);

// The colour lighter (percent above 100) or darker (below) in value, with
// the hue kept: past full value it loses saturation instead. Worked out in
// the 16-bit hue, saturation and value of the desktop's colours, so both
// fronts give the very shades the desktop always gave.
Rgb Lighter(const Rgb& colour, int percent);
Rgb Darker(const Rgb& colour, int percent);

// The one-pixel bevel of a graphical button: its lit and shaded edges.
struct Bevel {
    Rgb light, shadow;
};
Bevel BevelOf(const Rgb& face);

}  // namespace pomrin::presentation
