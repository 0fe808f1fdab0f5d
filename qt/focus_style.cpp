#include "qt/focus_style.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "qt/look.h"

namespace pomrin::qt {
namespace {

constexpr int kRing = 2;  // pixels, one line for each side of it

// Black or white, whichever stands out more from the face.
QColor RingOn(const QColor& face) {
    const QColor black(Qt::black), white(Qt::white);
    return Contrast(black, face) >= Contrast(white, face) ? black : white;
}

// Two lines of one pixel, each black or white as stands out more from what
// lies beside it: the outer one from what is around the control, the inner
// one from its face.
void DrawRing(QPainter* painter, const QRect& around, const QColor& outside, const QColor& inside) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(RingOn(outside), 1));
    painter->drawRect(around.adjusted(0, 0, -1, -1));
    painter->setPen(QPen(RingOn(inside), 1));
    painter->drawRect(around.adjusted(1, 1, -2, -2));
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
        return DrawRing(painter, option->rect, face, face);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A text box's frame becomes the ring.
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus))
        DrawRing(painter, option->rect, option->palette.color(QPalette::Window), option->palette.color(QPalette::Base));
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus) && !(widget && widget->hasFocus())) return;
    if (element == CE_PushButton)
        DrawRing(painter, option->rect.adjusted(kRing, kRing, -kRing, -kRing), option->palette.color(QPalette::Button),
                 option->palette.color(QPalette::Button));
    if (element == CE_ShapedFrame)  // a list's frame becomes the ring
        DrawRing(painter, option->rect, option->palette.color(QPalette::Window), option->palette.color(QPalette::Base));
}

int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView*>(widget)) return kRing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace pomrin::qt
