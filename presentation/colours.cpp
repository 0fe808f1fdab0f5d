/*
 * Turns the design's packed colours into 8-bit channels, writes them as CSS hex, rates contrast by
 * relative luminance and derives shades. Lighter and Darker scale only the value of a 16-bit hue,
 * saturation and value form, going out through ToHsv and back through ToRgb.
 */
#include "presentation/colours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pomrin::presentation {
namespace {

double Luminance(const Rgb& colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Each channel is linearised before weighting: values up to 0.03928 scale linearly, the
        // rest follow the 2.4 power curve.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) + 0.0722 * channel(colour.blue);
}

// Hue in hundredths of a degree (-1: grey), saturation and value 0 to kFull.
constexpr long kFull = 65535;
struct Hsv {
    long hue, saturation, value;
};

// Single precision, as the desktop's colours convert.
Hsv ToHsv(const Rgb& colour) {
    // Multiplying by 257 spreads 0–255 over 0–65535, so 255 becomes exactly 1.0.
    const float r = colour.red * 257 / float(kFull), g = colour.green * 257 / float(kFull),
                b = colour.blue * 257 / float(kFull);
    const float max = std::max({r, g, b});
    const float delta = max - std::min({r, g, b});
    Hsv hsv{-1, 0, std::lround(max * kFull)};
    if (delta == 0) return hsv;
    hsv.saturation = std::lround(delta / max * kFull);
    // The largest channel picks the sector: pure red gives 0, pure green 2 (12000 hundredths),
    // pure blue 4 (24000).
    float hue = r == max ? (g - b) / delta : g == max ? 2 + (b - r) / delta : 4 + (r - g) / delta;
    hue *= 60;
    if (hue < 0) hue += 360;
    hsv.hue = std::lround(hue * 100);
    return hsv;
}

Rgb ToRgb(const Hsv& hsv) {
    const float v = hsv.value / float(kFull);
    const float s = hsv.saturation / float(kFull);
    float r = v, g = v, b = v;
    if (hsv.hue >= 0) {
        // 36000 is the same hue as 0, so h stays below 6 and the sector below 6.
        const float h = hsv.hue == 36000 ? 0 : hsv.hue / 6000.0f;
        const int sector = static_cast<int>(h);
        const float f = h - sector;
        const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (sector) {
            case 0: r = v, g = t, b = p; break;
            case 1: r = q, g = v, b = p; break;
            case 2: r = p, g = v, b = t; break;
            case 3: r = p, g = q, b = v; break;
            case 4: r = t, g = p, b = v; break;
            default: r = v, g = p, b = q; break;
        }
    }
    // 16 bits to 8, rounded as the desktop does.
    const auto eight = [](float channel) {
        const long wide = std::lround(channel * kFull);
        // Divides by 257 with rounding: 65535 gives (65663 − 256) >> 8 = 255, and 32768 gives 128.
        return static_cast<int>((wide + 0x80 - ((wide + 0x80) >> 8)) >> 8);
    };
    return {eight(r), eight(g), eight(b)};
}

}  // namespace

Rgb RgbOf(Colour bgr) {
    return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF)};
}

std::string Css(const Rgb& colour) {
    // Masking each channel to 0xFF keeps it to two hex digits, so seven characters and the
    // terminator always fit.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(colour.red) & 0xFF,
                  static_cast<unsigned>(colour.green) & 0xFF, static_cast<unsigned>(colour.blue) & 0xFF);
    return text;
}

double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // White on black gives 1.05 / 0.05 = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb DisabledCaption(const Rgb& face) {
    // Start from a mid grey and move away from the face until the caption
    // reads clearly: at least 4.5:1 where the strokes are painted, and thin
    // strokes paint lighter than their colour.
    constexpr double kStrokeReach = 5.4;
    const bool lightFace = Luminance(face) > 0.18;
    // Steps four levels at a time, darker on a light face and lighter on a dark one, until the
    // contrast reaches 5.4 or the grey reaches an end of its range.
    int grey = lightFace ? 160 : 96;
    while (Contrast({grey, grey, grey}, face) < kStrokeReach && grey > 0 && grey < 255) grey += lightFace ? -4 : 4;
    return {grey, grey, grey};
}

Rgb Lighter(const Rgb& colour, int percent) {
    // Lighter(c, 50) is Darker(c, 200); zero or less becomes Darker(c, 100), which keeps the
    // colour.
    if (percent < 100) return Darker(colour, percent > 0 ? 10000 / percent : 100);
    Hsv hsv = ToHsv(colour);
    hsv.value = hsv.value * percent / 100;
    if (hsv.value > kFull) {
        // Value 60000 at 135 % gives 81000: the value caps at 65535 and the saturation drops by
        // 15465, never below 0.
        hsv.saturation = std::max(0L, hsv.saturation - (hsv.value - kFull));
        hsv.value = kFull;
    }
    return ToRgb(hsv);
}

Rgb Darker(const Rgb& colour, int percent) {
    if (percent < 100) return Lighter(colour, percent > 0 ? 10000 / percent : 100);
    Hsv hsv = ToHsv(colour);
    hsv.value = hsv.value * 100 / percent;
    return ToRgb(hsv);
}

Bevel BevelOf(const Rgb& face) { return {Lighter(face, 135), Darker(face, 150)}; }

}  // namespace pomrin::presentation
