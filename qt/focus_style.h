#pragma once
#include <QProxyStyle>

namespace pomrin::qt {

// The game's style: Fusion, with a focus mark no player can miss. Around
// the control in focus (a box, a list, a check box's caption, a plain
// button) it draws a solid ring two pixels wide, black on a light face and
// white on a dark one, so that it stands out at least 3:1 from the face,
// whatever colours the design gives.
class FocusStyle : public QProxyStyle {
public:
    FocusStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace pomrin::qt
