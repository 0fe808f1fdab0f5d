/*
 * Keeps the geometry of the window whose event is under way and centres newly shown windows on it,
 * or on the screen's free area when there is none. BeginEvent must run before the event's windows
 * are placed.
 */
#include "qt/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace pomrin::qt {

void WindowPlacement::BeginEvent(const QWidget* source) {
    // A null or hidden source leaves no anchor, so the next window is centred on the screen.
    anchor_ = source && source->isVisible() ? std::optional<QRect>(source->geometry()) : std::nullopt;
}

void WindowPlacement::Place(QWidget& window) const {
    // With no screen under the anchor the primary screen is used; with no screen at all the window
    // is left where it is.
    QScreen* screen = anchor_ ? QGuiApplication::screenAt(anchor_->center()) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(), window.size());
    placed.moveCenter(anchor_ ? anchor_->center() : area.center());
    // The title bar (known once the window has been shown) stays on screen too.
    const int titleBar = window.geometry().top() - window.frameGeometry().top();
    // std::max keeps the clamp range valid when the window is wider than the area, pinning it to
    // the left edge. For example, with an area of 0–1919 and an 800-wide window, left stays within
    // 0..1120.
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top() + titleBar,
                              std::max(area.top() + titleBar, area.bottom() + 1 - placed.height())));
    window.setGeometry(placed);
}

}  // namespace pomrin::qt
