#pragma once
#include <QProxyStyle>

namespace pomrin::qt {

// The game's style: Fusion, with a focus mark no player can miss. Around
// the control in focus (a box, a list, a check box's caption, a plain
// button) it draws a ring of two one-pixel lines, each black on a light
// colour and white on a dark one: the outer line against what is around
// the control, the inner against its face. Whatever colours the design
// gives, the ring stands out at least 3:1 from what it lies on.
class FocusStyle : public QProxyStyle {
public:
    FocusStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // A list's frame is as wide as the ring, which would otherwise lie half
    // under the list's rows.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace pomrin::qt
