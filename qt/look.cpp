#include "qt/look.h"

#include <QApplication>
#include <QStyle>
#include <cmath>

#include "qt/focus_style.h"
#include "qt/widgets.h"
#include "shell/fonts.h"

namespace pomrin::qt {
namespace {

double Luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

}  // namespace

void UseGameLook() {
    if (!dynamic_cast<FocusStyle*>(QApplication::style())) QApplication::setStyle(new FocusStyle);
    // Disabled text of every kind reads as plainly as a disabled caption.
    QPalette palette = QApplication::style()->standardPalette();
    const QColor disabled = DisabledCaption(palette.color(QPalette::Active, QPalette::Window));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    QApplication::setPalette(palette);
    QApplication::setFont(FontFor(fonts::kPGothic10_5, {}));
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DisabledCaption(const QColor& face) {
    // Start from a mid grey and move away from the face until the caption
    // reads clearly: at least 4.5:1 where the strokes are painted, and thin
    // strokes paint lighter than their colour.
    constexpr double kStrokeReach = 5.4;
    const bool lightFace = Luminance(face) > 0.18;
    int grey = lightFace ? 160 : 96;
    QColor caption(grey, grey, grey);
    while (Contrast(caption, face) < kStrokeReach && grey > 0 && grey < 255) {
        grey += lightFace ? -4 : 4;
        caption = QColor(grey, grey, grey);
    }
    return caption;
}

}  // namespace pomrin::qt
