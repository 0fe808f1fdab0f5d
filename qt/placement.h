#pragma once
#include <QRect>
#include <optional>

class QWidget;

namespace pomrin::qt {

// Where windows open. The first one opens centred on the screen; one that
// opens during a click or a close opens centred where that event's window
// stood (the screen it replaces, or the one it comes over), so the player's
// eye stays in place. Windows are kept inside the screen's free area.
class WindowPlacement {
public:
    // An event of the given window begins (null: the program's start).
    void BeginEvent(const QWidget* source);
    // Places a window that is about to be shown.
    void Place(QWidget& window) const;

private:
    std::optional<QRect> anchor_;
};

}  // namespace pomrin::qt
