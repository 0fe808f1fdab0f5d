/*
 * Fills a control's font in from the screen's default and turns it into pixel sizes at 96 dpi,
 * with the line height summed from the face metrics, each part rounded on its own.
 */
#include "presentation/fonts.h"

#include <cmath>

#include "presentation/face_metrics.h"

namespace pomrin::presentation {
namespace {

const FaceMetrics& MetricsOf(Face face) {
    switch (face) {
        case Face::Mincho: return kMinchoMetrics;
        case Face::Gothic: return kGothicMetrics;
        // The default face and the proportional Gothic share one set of metrics.
        case Face::Default:
        case Face::PGothic: break;
    }
    return kPGothicMetrics;
}

// Font units to whole pixels: first to 1/64 pixel, as the font engine
// keeps them, then to the nearest pixel.
int Pixels(int units, int unitsPerEm, int pixelSize) {
    // At 9 points (12 px) an ascent of 1802 in 2048 gives 675.75, kept as 676/64, then 11 px; a
    // descent of 401 gives 150/64, then 2 px.
    const double sixtyFourths = std::round(64.0 * units * pixelSize / unitsPerEm);
    return static_cast<int>(std::floor(sixtyFourths / 64 + 0.5));
}

}  // namespace

ShownFont FontOf(const FontSpec& wanted, const FontSpec& screen) {
    ShownFont font;
    const Face face = wanted.face != Face::Default ? wanted.face : screen.face;
    font.face = face == Face::Default ? Face::PGothic : face;
    font.points = wanted.points > 0 ? wanted.points : (screen.points > 0 ? screen.points : 9);
    font.bold = wanted.bold || screen.bold;
    font.italic = wanted.italic || screen.italic;
    return font;
}

// Points to pixels at 72 to 96: 9 points gives 12, 10.5 gives 14.
int PixelSize(double points) { return static_cast<int>(std::floor(points * 4 / 3 + 0.5)); }

int LineHeight(const ShownFont& font) {
    const FaceMetrics& m = MetricsOf(font.face);
    const int size = PixelSize(font.points);
    return Pixels(m.ascent, m.unitsPerEm, size) + Pixels(m.descent, m.unitsPerEm, size) +
           Pixels(m.lineGap, m.unitsPerEm, size);
}

}  // namespace pomrin::presentation
