#include "qt/focus_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "qt/look.h"

namespace pomrin::qt {
namespace {

constexpr int kRing = 2;  // pixels

// Black or white, whichever stands out more from the face.
QColor RingOn(const QColor& face) {
    const QColor black(Qt::black), white(Qt::white);
    return Contrast(black, face) >= Contrast(white, face) ? black : white;
}

void DrawRing(QPainter* painter, const QRect& around, const QColor& face) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(RingOn(face), kRing, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(around).adjusted(kRing / 2.0, kRing / 2.0, -kRing / 2.0, -kRing / 2.0));
    painter->restore();
}

}  // namespace

FocusStyle::FocusStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        const QColor face = focus && focus->backgroundColor.isValid() ? focus->backgroundColor
                                                                      : option->palette.color(QPalette::Window);
        return DrawRing(painter, option->rect, face);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A text box's frame becomes the ring.
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus))
        DrawRing(painter, option->rect, option->palette.color(QPalette::Base));
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus) && !(widget && widget->hasFocus())) return;
    if (element == CE_PushButton)
        DrawRing(painter, option->rect.adjusted(kRing, kRing, -kRing, -kRing), option->palette.color(QPalette::Button));
    if (element == CE_ShapedFrame)  // a list's frame becomes the ring
        DrawRing(painter, option->rect, option->palette.color(QPalette::Base));
}

}  // namespace pomrin::qt
