#pragma once
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "qt/accessible_box.h"
#include "qt/edit_text.h"
#include "qt/text_lines.h"

namespace pomrin::qt {

// The windows' text box: one line that scrolls sideways, or a wrapping box
// without scroll bars, as the old forms drew them. Typing, the caret and
// the selection by keys and mouse, the clipboard, dragging text in, undo and
// an input method work as in any box of the desktop. Each edit lays out
// only the lines it touches and paints only the lines in sight.
class EditBox : public QWidget {
public:
    EditBox(bool multiline, QWidget* parent);

    bool Multiline() const { return multiline_; }
    const QString& Text() const { return edit_.Text(); }
    // The game's own text (or a replay's) in place of everything, the caret
    // at `caret`, the view at its beginning.
    void SetText(const QString& text, int caret);
    // Pastes the clipboard as the player's Ctrl+V does.
    void Paste();
    // Called after every change to the text.
    void OnEdited(std::function<void()> edited) { edited_ = std::move(edited); }
    // Where the drawn line that holds a position starts.
    int LineStart(int position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class AccessibleEditBox;  // a screen reader reads and edits the box as the player does

    bool Command(QKeyEvent* event);
    bool Move(QKeyEvent* event, qreal goal);
    void Changed(std::optional<EditText::Change> change);
    void Moved(bool atLineEnd = false);
    void Copy() const;
    // A selection made with the mouse is offered to the desktop's selection
    // clipboard, where it has one.
    void Offer() const;
    void Cut();
    void Relayout();

    int FrameWidth() const;
    QRectF TextArea() const;
    qreal LineHeight() const;
    std::size_t CaretLine() const;
    QPointF PlaceOf(std::size_t line) const;  // where a line is drawn
    QRectF CaretRect() const;
    int PositionAt(QPointF point, bool* atLineEnd = nullptr) const;
    int PositionInLine(std::size_t line, qreal x, bool* atLineEnd) const;
    void KeepCaretInSight();
    qreal DrawLine(QPainter& painter, std::size_t line, QPointF place) const;

    bool multiline_;
    EditText edit_;
    TextLines lines_;
    QWidget* view_;  // the text's own background, inside the frame
    qreal scrollX_ = 0;       // a one-line box's view
    std::size_t top_ = 0;     // a wrapping box's first line in sight
    qreal goalX_ = -1;        // where Up and Down keep the caret
    bool atLineEnd_ = false;  // the caret at a wrapped line's end, not the next one's start
    QString preedit_;
    int preeditCaret_ = 0;
    QTimer blink_;
    bool caretOn_ = true;
    std::function<void()> edited_;
    TextAnnouncer announcer_{this};
};

}  // namespace pomrin::qt
