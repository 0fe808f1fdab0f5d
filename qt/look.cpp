/*
 * Sets the application's style, palette and font, and converts colours between Qt and the
 * presentation layer so that its rules, such as the disabled caption colour and contrast, apply to
 * Qt colours.
 */
#include "qt/look.h"

#include <QApplication>
#include <QStyle>

#include "qt/focus_style.h"
#include "qt/widgets.h"
#include "shell/fonts.h"

namespace pomrin::qt {

QColor ToQColor(const presentation::Rgb& colour) { return QColor(colour.red, colour.green, colour.blue); }

presentation::Rgb ToRgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

void UseGameLook() {
    // Installs the focus style only if it is not already in place, so a second call keeps the
    // existing style.
    if (!dynamic_cast<FocusStyle*>(QApplication::style())) QApplication::setStyle(new FocusStyle);
    // Disabled text of every kind reads as plainly as a disabled caption.
    QPalette palette = QApplication::style()->standardPalette();
    // The disabled colour is derived from the style's active window background, so it follows
    // whatever standard palette the style supplies.
    const QColor disabled = ToQColor(presentation::DisabledCaption(ToRgb(palette.color(QPalette::Active, QPalette::Window))));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    QApplication::setPalette(palette);
    QApplication::setFont(FontFor(fonts::kPGothic10_5, {}));
}

double Contrast(const QColor& a, const QColor& b) { return presentation::Contrast(ToRgb(a), ToRgb(b)); }

}  // namespace pomrin::qt
