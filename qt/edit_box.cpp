/*
 * A hand-drawn text box, either one-line or wrapping, built on an edit buffer (edit_) that holds
 * the text, caret, selection and undo, and a line layout (lines_) that splits and measures that
 * text. Every edit goes through Changed, which patches the layout over the edited span, reports
 * the edit to the screen-reader announcer and then calls Moved. Moved keeps the caret in sight,
 * restarts the blink and repaints. Text is painted in the child view_ from eventFilter, while
 * paintEvent draws only the frame. A one-line box lays its lines end to end and scrolls sideways
 * by scrollX_; a wrapping box scrolls by whole rows from top_.
 */
#include "qt/edit_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <cmath>
#include <tuple>
#include <utility>

#include "shell/typed_text.h"

namespace pomrin::qt {
namespace {

// The room between a one-line box's frame and its text, as the desktop's
// line edits keep it, and a wrapping box's margin.
constexpr qreal kLineMarginX = 2, kLineMarginY = 1, kStoryMargin = 4;
// What an input method is told of the text around the caret, either side.
constexpr int kSurrounding = 256;
// A wheel notch scrolls three lines.
constexpr int kWheelStep = 40;

// Decides whether a key press inserts its text. Format characters are accepted before the modifier
// test, so they count even with Control held. Control or Control+Shift chords never type, so
// shortcuts that Command did not match insert nothing. Otherwise printable characters, private-use
// characters or a whole surrogate pair count. The keypad modifier is masked so that numpad keys
// are judged like the main keys.
bool Typeable(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format) return true;
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

}  // namespace

// lines_ starts with the widget's font and a wrap width of 0; the Relayout calls here and in
// resizeEvent set the real width once the geometry is known.
EditBox::EditBox(bool multiline, QWidget* parent)
    : QWidget(parent), multiline_(multiline), edit_(multiline), lines_(font(), 0), view_(new QWidget(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    view_->setBackgroundRole(QPalette::Base);
    view_->setAutoFillBackground(true);
    // The view only paints; mouse events pass through to the box, in whose coordinates PositionAt
    // works.
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view's paint events are caught by eventFilter, which draws the text.
    view_->installEventFilter(this);
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The caret flips every half of the desktop's flash time, so a 1000 ms flash gives 500 ms on
    // and 500 ms off. A flash time of 0 leaves the interval at 0, and focusInEvent then never
    // starts the timer, so the caret stays lit.
    blink_.setInterval(flash / 2);
    connect(&blink_, &QTimer::timeout, this, [this] {
        caretOn_ = !caretOn_;
        // Repaints only the caret's strip, moved from box to view coordinates and widened by a
        // pixel on each side so that its edges are covered.
        view_->update(CaretRect().toAlignedRect().translated(-view_->pos()).adjusted(-1, 0, 1, 0));
    });
    Relayout();
}

// Replaces the whole text without a Change record. The layout is rebuilt from scratch, composing
// text and scrolling are dropped, and the announcer and the edited callback are told only when the
// text actually differs.
void EditBox::SetText(const QString& text, int caret) {
    const bool same = text == edit_.Text();
    // Copied before Set replaces the text, so the announcer can report the old text as removed.
    const QString before = edit_.Text();
    edit_.Set(text, caret);
    if (!same) announcer_.Edited(0, before, text);
    lines_.Reset(text);
    preedit_.clear();
    scrollX_ = 0;
    top_ = 0;
    Moved();
    if (!same && edited_) edited_();
}

void EditBox::Paste() {
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard inserts nothing and leaves the selection untouched.
    if (!text.isEmpty()) Changed(edit_.Insert(text));
}

// Offset of the first character of the layout line that holds the given position.
int EditBox::LineStart(int position) const { return lines_.Lines()[lines_.LineAt(position)].start; }

void EditBox::Copy() const {
    // With no selection the clipboard is left as it was.
    if (edit_.HasSelection()) QGuiApplication::clipboard()->setText(edit_.Selected());
}

void EditBox::Cut() {
    // Copies first, so the clipboard holds the text before it is removed.
    Copy();
    Changed(edit_.Delete(edit_.Caret()));
}

// Receives the edit buffer's report of one edit, or none when the key or command changed no text.
// The layout is patched in place over the changed span. Moved runs even without a change, because
// a command can still have moved the caret or the selection.
void EditBox::Changed(std::optional<EditText::Change> change) {
    if (change) {
        lines_.Edit(edit_.Text(), change->at, change->removed, change->added);
        // change->added is a length, so the inserted text is cut from the updated text at the same
        // offset; gone is the removed text itself.
        announcer_.Edited(change->at, change->gone, edit_.Text().mid(change->at, change->added));
    }
    Moved();
    // The edited callback fires only for a real change, after the layout, announcer and view are
    // up to date.
    if (change && edited_) edited_();
}

void EditBox::Moved(bool atLineEnd) {
    // At a soft wrap, atLineEnd says whether the caret belongs to the end of the upper line rather
    // than the start of the next one.
    atLineEnd_ = atLineEnd;
    announcer_.Moved(edit_.Caret(), edit_.Anchor());
    KeepCaretInSight();
    caretOn_ = true;
    // Restarting a running timer keeps the caret solid for a full phase after each move instead of
    // blinking mid-typing. A stopped timer, as when the box has no focus, stays stopped.
    if (blink_.isActive()) blink_.start();
    view_->update();
    // Tells an input method that the caret and the text around it changed, so its candidate window
    // can follow.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

void EditBox::Relayout() {
    // A one-line box passes a wrap width of 0. A wrapping box uses the text area's width, at least
    // 1 even when the box has collapsed.
    const qreal width = multiline_ ? std::max<qreal>(1, TextArea().width()) : 0;
    // The layout is rebuilt only when the width or the font differ, so a resize that keeps the
    // width costs nothing.
    if (width != lines_.WrapWidth() || font() != lines_.Font()) lines_.Reset(Text(), font(), width);
    KeepCaretInSight();
    view_->update();
}

void EditBox::resizeEvent(QResizeEvent*) {
    // The view fills the box inside the frame; paintEvent keeps drawing the frame, and text
    // repaints stay inside the view.
    view_->setGeometry(rect().adjusted(FrameWidth(), FrameWidth(), -FrameWidth(), -FrameWidth()));
    Relayout();
}

void EditBox::changeEvent(QEvent* event) {
    // A font or style change can alter both the frame width and the text metrics, so the view's
    // geometry and the layout are both redone.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        view_->setGeometry(rect().adjusted(FrameWidth(), FrameWidth(), -FrameWidth(), -FrameWidth()));
        Relayout();
    }
    QWidget::changeEvent(event);
}

// ---- where things are drawn ----

int EditBox::FrameWidth() const {
    QStyleOptionFrame frame;
    frame.initFrom(this);
    // Asks the current style for its line-edit frame width, so the box matches the desktop's own
    // entries.
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
}

QRectF EditBox::TextArea() const {
    // Box coordinates of the text are the frame plus a 2 by 1 margin for a one-line box, or 4 on
    // every side for a wrapping one. With a frame width of 2, a 200 by 30 one-line box gives x
    // from 4 to 196 and y from 3 to 27.
    const qreal x = FrameWidth() + (multiline_ ? kStoryMargin : kLineMarginX);
    const qreal y = FrameWidth() + (multiline_ ? kStoryMargin : kLineMarginY);
    return QRectF(rect()).adjusted(x, y, -x, -y);
}

// Rounded up to whole pixels so that row arithmetic for scrolling and clicks lands on whole rows.
qreal EditBox::LineHeight() const { return std::ceil(QFontMetricsF(lines_.Font()).height()); }

std::size_t EditBox::CaretLine() const {
    const auto& lines = lines_.Lines();
    std::size_t line = lines_.LineAt(edit_.Caret());
    // A caret offset at a soft wrap is both the end of one line and the start of the next. LineAt
    // gives the later line; when atLineEnd_ is set and the earlier line wrapped rather than ending
    // in a break, the caret is shown on the earlier line.
    if (atLineEnd_ && line > 0 && lines[line].start == edit_.Caret() && !lines[line - 1].broken) --line;
    return line;
}

QPointF EditBox::PlaceOf(std::size_t line) const {
    const QRectF area = TextArea();
    if (lines_.Wraps())
        return {area.left(), area.top() + (static_cast<qreal>(line) - static_cast<qreal>(top_)) * LineHeight()};
    // In a one-line box all lines share one row. x adds up the widths of the earlier lines after
    // the scroll, and y centres the row vertically, rounded to a pixel.
    qreal x = area.left() - scrollX_;
    for (std::size_t i = 0; i < line; ++i) x += lines_.WidthOf(Text(), lines_.Lines()[i]);
    return {x, std::round(area.top() + (area.height() - LineHeight()) / 2)};
}

QRectF EditBox::CaretRect() const {
    const std::size_t line = CaretLine();
    const TextLines::Line& at = lines_.Lines()[line];
    const QPointF place = PlaceOf(line);
    // The caret's x comes from its offset within the line's text layout, then is added to the
    // line's place.
    const qreal x = lines_.LayoutOf(Text(), at).lineAt(0).cursorToX(edit_.Caret() - at.start);
    return {place.x() + x, place.y(), 1, LineHeight()};
}

int EditBox::PositionInLine(std::size_t line, qreal x, bool* atLineEnd) const {
    const TextLines::Line& at = lines_.Lines()[line];
    // shown leaves out the break character of a broken line, so a click past its end never puts
    // the caret after the newline.
    const int shown = at.length - (at.broken ? 1 : 0);
    const int offset = std::clamp(lines_.LayoutOf(Text(), at).lineAt(0).xToCursor(x), 0, shown);
    if (atLineEnd)
        *atLineEnd = lines_.Wraps() && !at.broken && line + 1 < lines_.Lines().size() && offset == shown;
    return at.start + offset;
}

int EditBox::PositionAt(QPointF point, bool* atLineEnd) const {
    const QRectF area = TextArea();
    const auto& lines = lines_.Lines();
    if (lines_.Wraps()) {
        // The row comes from y, offset by top_ and clamped to the existing lines, so clicks above
        // or below the text land on the first or last line.
        const qreal row = std::floor((point.y() - area.top()) / LineHeight()) + static_cast<qreal>(top_);
        const auto line = static_cast<std::size_t>(std::clamp<qreal>(row, 0, static_cast<qreal>(lines.size() - 1)));
        return PositionInLine(line, point.x() - area.left(), atLineEnd);
    }
    // In a one-line box, x is walked through the lines' widths from left to right, and anything
    // past the end goes to the last line.
    qreal x = point.x() - area.left() + scrollX_;
    for (std::size_t i = 0;; ++i) {
        const qreal width = lines_.WidthOf(Text(), lines[i]);
        if (x < width || i + 1 == lines.size()) return PositionInLine(i, x, atLineEnd);
        x -= width;
    }
}

void EditBox::KeepCaretInSight() {
    const QRectF area = TextArea();
    const auto& lines = lines_.Lines();
    if (lines_.Wraps()) {
        const auto rows = static_cast<std::size_t>(std::max<qreal>(1, std::floor(area.height() / LineHeight())));
        const std::size_t line = CaretLine();
        if (line < top_) top_ = line;
        if (line >= top_ + rows) top_ = line - rows + 1;
        top_ = std::min(top_, lines.size() > rows ? lines.size() - rows : 0);
        return;
    }
    qreal width = 0;
    for (const auto& line : lines) width += lines_.WidthOf(Text(), line);
    // The caret's x measured from the start of the text, whatever the current scroll.
    const qreal caret = CaretRect().x() - area.left() + scrollX_;
    // One pixel of the area is kept for the caret itself, so a caret at the very end stays
    // visible.
    if (caret - scrollX_ > area.width() - 1) scrollX_ = caret - area.width() + 1;
    if (caret < scrollX_) scrollX_ = caret;
    // Pulls the scroll back when the text's end would leave empty space on the right, for example
    // after a deletion. A text narrower than the area ends with scrollX_ at 0.
    if (width - scrollX_ < area.width() - 1) scrollX_ = std::max<qreal>(0, width - area.width() + 1);
}

// ---- painting ----

void EditBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = FrameWidth();
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    // Draws only the styled frame and panel, marked sunken; the text is drawn in view_.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
}

// The text is drawn in a view of its own inside the frame, which fills its
// own background: typing and the caret's blinking repaint only that.
bool EditBox::eventFilter(QObject* watched, QEvent* event) {
    // Only the view's paint events are handled here; everything else passes on.
    if (watched != view_ || event->type() != QEvent::Paint) return QWidget::eventFilter(watched, event);
    QPainter painter(view_);
    // Translating by the view's offset lets all drawing use the box coordinates that TextArea,
    // PlaceOf and CaretRect give.
    painter.translate(-view_->pos());
    const QRectF area = TextArea();
    // The clip is the text area widened by a pixel on each side, so a caret at either edge still
    // shows.
    painter.setClipRect(area.adjusted(-1, 0, 1, 0));
    painter.setPen(palette().color(QPalette::Text));
    const auto& lines = lines_.Lines();
    if (lines_.Wraps()) {
        for (std::size_t line = top_; line < lines.size(); ++line) {
            const QPointF place = PlaceOf(line);
            // Drawing stops at the first line that starts below the area.
            if (place.y() >= area.bottom()) break;
            DrawLine(painter, line, place);
        }
        return true;
    }
    QPointF place = PlaceOf(0);
    // Lines are laid end to end, and drawing stops once a line starts past the right edge.
    for (std::size_t line = 0; line < lines.size() && place.x() <= area.right(); ++line) {
        const qreal width = lines_.WidthOf(Text(), lines[line]);
        // Lines wholly left of the area are only measured. The caret's line is always drawn, since
        // composing text can make it wider than its stored width.
        if (place.x() + width >= area.left() || line == CaretLine()) {
            place.rx() += DrawLine(painter, line, place);
        } else {
            place.rx() += width;
        }
    }
    return true;
}

// Draws one line with its part of the selection, the caret and what the
// input method is composing; gives the width drawn.
qreal EditBox::DrawLine(QPainter& painter, std::size_t line, QPointF place) const {
    const TextLines::Line& at = lines_.Lines()[line];
    const bool caretHere = hasFocus() && line == CaretLine();
    const int caret = edit_.Caret() - at.start;
    // While an input method composes, the line is laid out afresh with the preedit inserted at the
    // caret and underlined. The returned width includes the preedit, so later lines in a one-line
    // box shift right.
    if (caretHere && !preedit_.isEmpty()) {
        QTextLayout composing(Text().mid(at.start, at.length - (at.broken ? 1 : 0)), lines_.Font());
        composing.setPreeditArea(caret, preedit_);
        composing.beginLayout();
        composing.createLine();
        composing.endLayout();
        QTextLayout::FormatRange underline;
        underline.start = caret;
        underline.length = static_cast<int>(preedit_.size());
        underline.format.setFontUnderline(true);
        composing.draw(&painter, place, {underline});
        // The composing caret is drawn at the input method's position within the preedit, whatever
        // the blink phase.
        composing.drawCursor(&painter, place, caret + preeditCaret_);
        return composing.lineAt(0).horizontalAdvance();
    }
    const QTextLayout& layout = lines_.LayoutOf(Text(), at);
    QList<QTextLayout::FormatRange> selection;
    // The selection is clipped to this line and made line-relative. A selection wholly on other
    // lines gives to <= from and draws nothing.
    const int from = std::max(edit_.SelectionStart(), at.start) - at.start;
    const int to = std::min(edit_.SelectionEnd(), at.start + at.length) - at.start;
    if (to > from) {
        QTextLayout::FormatRange chosen;
        chosen.start = from;
        chosen.length = to - from;
        chosen.format.setBackground(palette().brush(QPalette::Highlight));
        chosen.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection.push_back(chosen);
    }
    layout.draw(&painter, place, selection);
    // The plain caret is drawn only while the box has focus and the blink is in its on phase.
    if (caretHere && caretOn_) layout.drawCursor(&painter, place, caret);
    return layout.lineAt(0).horizontalAdvance();
}

// ---- keys ----

void EditBox::keyPressEvent(QKeyEvent* event) {
    // Every key clears the remembered column but hands its old value to Move. Only vertical moves
    // set it again, so repeated Up and Down keep the starting x across shorter lines.
    const qreal goal = std::exchange(goalX_, -1);
    // Order matters: shortcuts first, then movement, then typing.
    if (Command(event)) return;
    if (Move(event, goal)) return;
    if (Typeable(*event)) return Changed(edit_.Insert(event->text(), true));
    // Keys the box does not use, such as Enter in a one-line box, go on to the parent.
    event->ignore();
}

// Editing shortcuts by the platform's standard key bindings; returns whether the key was one of
// them.
bool EditBox::Command(QKeyEvent* event) {
    using Key = QKeySequence;
    const int caret = edit_.Caret();
    if (event->matches(Key::Undo)) {
        Changed(edit_.Undo());
    } else if (event->matches(Key::Redo)) {
        Changed(edit_.Redo());
    } else if (event->matches(Key::Copy)) {
        Copy();
    } else if (event->matches(Key::Cut)) {
        Cut();
    } else if (event->matches(Key::Paste)) {
        Paste();
    } else if (event->matches(Key::SelectAll)) {
        edit_.Select(0, edit_.Size());
        Moved();
    } else if (event->matches(Key::Delete)) {
        Changed(edit_.Delete(edit_.NextCharacter(caret)));
    } else if (event->matches(Key::Backspace) ||
               (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))) {
        Changed(edit_.Delete(edit_.PreviousCharacter(caret)));
    } else if (event->matches(Key::DeleteStartOfWord)) {
        Changed(edit_.Delete(edit_.PreviousWord(caret)));
    } else if (event->matches(Key::DeleteEndOfWord)) {
        Changed(edit_.Delete(edit_.NextWord(caret)));
    } else if (multiline_ && (event->matches(Key::InsertParagraphSeparator) || event->matches(Key::InsertLineSeparator))) {
        Changed(edit_.Insert(QStringLiteral("\n"), true));
    } else {
        return false;
    }
    return true;
}

// Caret keys by the platform's standard bindings; returns whether one matched.
bool EditBox::Move(QKeyEvent* event, qreal goal) {
    using Key = QKeySequence;
    const int caret = edit_.Caret();
    const auto go = [&](int to, bool select, bool atLineEnd = false) {
        edit_.MoveTo(to, select);
        Moved(atLineEnd);
        return true;
    };
    const TextLines::Line& line = lines_.Lines()[CaretLine()];
    const int lineEnd = line.start + line.length - (line.broken ? 1 : 0);
    // End on a soft-wrapped line that is not the last flags the caret at that line's end, so it
    // stays drawn there instead of at the next line's start.
    const bool wrappedEnd = lines_.Wraps() && !line.broken && CaretLine() + 1 < lines_.Lines().size();
    // With a selection, Right and Left collapse it to its near edge instead of moving a character.
    if (event->matches(Key::MoveToNextChar))
        return go(edit_.HasSelection() ? edit_.SelectionEnd() : edit_.NextCharacter(caret), false);
    if (event->matches(Key::MoveToPreviousChar))
        return go(edit_.HasSelection() ? edit_.SelectionStart() : edit_.PreviousCharacter(caret), false);
    if (event->matches(Key::SelectNextChar)) return go(edit_.NextCharacter(caret), true);
    if (event->matches(Key::SelectPreviousChar)) return go(edit_.PreviousCharacter(caret), true);
    if (event->matches(Key::MoveToNextWord)) return go(edit_.NextWord(caret), false);
    if (event->matches(Key::MoveToPreviousWord)) return go(edit_.PreviousWord(caret), false);
    if (event->matches(Key::SelectNextWord)) return go(edit_.NextWord(caret), true);
    if (event->matches(Key::SelectPreviousWord)) return go(edit_.PreviousWord(caret), true);
    // A one-line box keeps to no visual lines, so Home and End go to the ends of the whole text.
    if (event->matches(Key::MoveToStartOfLine) || event->matches(Key::MoveToStartOfBlock))
        return go(lines_.Wraps() ? line.start : 0, false);
    if (event->matches(Key::SelectStartOfLine) || event->matches(Key::SelectStartOfBlock))
        return go(lines_.Wraps() ? line.start : 0, true);
    if (event->matches(Key::MoveToEndOfLine) || event->matches(Key::MoveToEndOfBlock))
        return go(lines_.Wraps() ? lineEnd : edit_.Size(), false, wrappedEnd);
    if (event->matches(Key::SelectEndOfLine) || event->matches(Key::SelectEndOfBlock))
        return go(lines_.Wraps() ? lineEnd : edit_.Size(), true, wrappedEnd);
    if (event->matches(Key::MoveToStartOfDocument)) return go(0, false);
    if (event->matches(Key::SelectStartOfDocument)) return go(0, true);
    if (event->matches(Key::MoveToEndOfDocument)) return go(edit_.Size(), false);
    if (event->matches(Key::SelectEndOfDocument)) return go(edit_.Size(), true);
    // Up, Down and the paging keys apply only to a wrapping box.
    if (!lines_.Wraps()) return false;
    const auto rows = static_cast<long>(std::max<qreal>(1, std::floor(TextArea().height() / LineHeight())));
    long step = 0;
    bool select = false;
    // Each entry pairs a key with the rows it moves and whether it extends the selection; a page
    // is the number of visible rows.
    for (const auto& [key, rowsMoved, selects] : {std::tuple{Key::MoveToNextLine, 1L, false},
                                                   {Key::MoveToPreviousLine, -1L, false},
                                                   {Key::SelectNextLine, 1L, true},
                                                   {Key::SelectPreviousLine, -1L, true},
                                                   {Key::MoveToNextPage, rows, false},
                                                   {Key::MoveToPreviousPage, -rows, false},
                                                   {Key::SelectNextPage, rows, true},
                                                   {Key::SelectPreviousPage, -rows, true}}) {
        if (event->matches(key)) step = rowsMoved, select = selects;
    }
    if (step == 0) return false;
    const std::size_t from = CaretLine();
    const long last = static_cast<long>(lines_.Lines().size()) - 1;
    const long target = static_cast<long>(from) + step;
    // Moving past the first or last line goes to the start or end of the text.
    if (target < 0) return go(0, select);
    if (target > last) return go(edit_.Size(), select);
    const qreal x = goal >= 0 ? goal : CaretRect().x() - PlaceOf(from).x();
    bool atLineEnd = false;
    const int to = PositionInLine(static_cast<std::size_t>(target), x, &atLineEnd);
    go(to, select, atLineEnd);
    goalX_ = x;
    return true;
}

// ---- input methods ----

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->replacementLength() > 0) {
        // The replacement range is relative to the caret. Selecting it lets the Insert of the
        // commit string replace it.
        const int from = edit_.Caret() + event->replacementStart();
        edit_.Select(from, from + event->replacementLength());
    }
    // Commits, and deletions made by an empty replacement, go through Changed like typing; a
    // preedit-only event changes no text.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0)
        Changed(edit_.Insert(event->commitString(), true));
    preedit_ = event->preeditString();
    // The composing caret defaults to the end of the preedit unless a Cursor attribute places it.
    preeditCaret_ = static_cast<int>(preedit_.size());
    for (const auto& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor) preeditCaret_ = attribute.start;
    // Only a repaint: the preedit is not part of the text, so the layout and the announcer are
    // left alone.
    view_->update();
    event->accept();
}

QVariant EditBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Surrounding text is a window of at most 256 characters on each side of the caret, and
    // positions are given relative to its start. A caret at 300 gives from = 44 and a cursor
    // position of 256.
    int from = std::max(0, edit_.Caret() - kSurrounding);
    int to = std::min(edit_.Size(), edit_.Caret() + kSurrounding);
    // A surrogate pair at either end is taken whole.
    if (from > 0 && Text().at(from).isLowSurrogate()) --from;
    if (to < edit_.Size() && Text().at(to).isLowSurrogate()) ++to;
    switch (query) {
        case Qt::ImEnabled: return isEnabled();
        case Qt::ImCursorRectangle: return CaretRect();
        case Qt::ImFont: return lines_.Font();
        case Qt::ImCursorPosition: return edit_.Caret() - from;
        // The anchor is clamped into the window, so a selection reaching beyond it still gives an
        // offset inside.
        case Qt::ImAnchorPosition: return std::clamp(edit_.Anchor(), from, to) - from;
        case Qt::ImSurroundingText: return Text().mid(from, to - from);
        case Qt::ImCurrentSelection: return edit_.Selected();
        case Qt::ImAbsolutePosition: return edit_.Caret();
        case Qt::ImTextBeforeCursor: return Text().mid(from, edit_.Caret() - from);
        case Qt::ImTextAfterCursor: return Text().mid(edit_.Caret(), to - edit_.Caret());
        case Qt::ImMaximumTextLength:
            return static_cast<int>(BoxLimitFor(multiline_));
        case Qt::ImHints: return static_cast<int>(multiline_ ? Qt::ImhMultiLine : Qt::ImhNone);
        default: return QWidget::inputMethodQuery(query);
    }
}

// ---- mouse, focus, menu, dropping ----

void EditBox::mousePressEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // The desktop's other clipboard: what was last selected goes in where the middle button presses.
        edit_.MoveTo(PositionAt(event->position()), false);
        return Changed(edit_.Insert(clipboard->text(QClipboard::Selection)));
    }
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    bool atLineEnd = false;
    // Shift extends the selection from the current anchor.
    edit_.MoveTo(PositionAt(event->position(), &atLineEnd), event->modifiers() & Qt::ShiftModifier);
    Moved(atLineEnd);
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the left button extends the selection from the anchor that the press left.
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    bool atLineEnd = false;
    edit_.MoveTo(PositionAt(event->position(), &atLineEnd), true);
    Moved(atLineEnd);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // On release the selection goes to the selection clipboard.
    Offer();
}

void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    // Selects the word under the pointer, then offers it like a dragged selection.
    const auto [from, to] = edit_.WordAt(PositionAt(event->position()));
    edit_.Select(from, to);
    Moved();
    Offer();
}

void EditBox::Offer() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Offers the selection only when it is not empty and the platform has a selection clipboard.
    if (edit_.HasSelection() && clipboard->supportsSelection())
        clipboard->setText(edit_.Selected(), QClipboard::Selection);
}

void EditBox::wheelEvent(QWheelEvent* event) {
    const auto& lines = lines_.Lines();
    const auto rows = static_cast<std::size_t>(std::max<qreal>(1, std::floor(TextArea().height() / LineHeight())));
    const long most = lines.size() > rows ? static_cast<long>(lines.size() - rows) : 0;
    // angleDelta counts eighths of a degree, 120 per notch, so 120 / 40 = 3 rows per notch; a
    // positive delta scrolls toward the start. The result is clamped so the last page stays full.
    const long top = std::clamp(static_cast<long>(top_) - event->angleDelta().y() / kWheelStep, 0L, most);
    // A one-line box, or a scroll already at its limit, passes the wheel on to the parent.
    if (!lines_.Wraps() || top == static_cast<long>(top_)) return event->ignore();
    // The caret is not moved, so it can scroll out of sight until the next edit or move calls
    // KeepCaretInSight.
    top_ = static_cast<std::size_t>(top);
    view_->update();
}

void EditBox::focusInEvent(QFocusEvent* event) {
    const auto reason = event->reason();
    // Tabbing or a shortcut into a one-line box selects all its text; a click keeps the position
    // that the press sets.
    if (!multiline_ && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
        edit_.Select(0, edit_.Size());
    if (blink_.interval() > 0) blink_.start();
    // Moved redraws the caret and, now that the box has focus, updates the input method.
    Moved(atLineEnd_);
    update();  // the frame shows the focus
    QWidget::focusInEvent(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    blink_.stop();
    // Composing text is dropped, not committed.
    preedit_.clear();
    const auto reason = event->reason();
    // Losing focus to another window or to a popup such as the context menu keeps the selection;
    // any other loss collapses it to the caret.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) edit_.MoveTo(edit_.Caret(), false);
    update();
    QWidget::focusOutEvent(event);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // Each action is shown with its standard shortcut and enabled only when it can act.
    const auto add = [&](const char* name, QKeySequence::StandardKey key, bool enabled, auto act) {
        QAction* action = menu.addAction(QString::fromUtf8(name), this, act);
        action->setShortcut(key);
        action->setEnabled(enabled);
    };
    const bool chosen = edit_.HasSelection();
    add("元に戻す(&U)", QKeySequence::Undo, edit_.CanUndo(), [this] { Changed(edit_.Undo()); });
    add("やり直し(&R)", QKeySequence::Redo, edit_.CanRedo(), [this] { Changed(edit_.Redo()); });
    menu.addSeparator();
    add("切り取り(&T)", QKeySequence::Cut, chosen, [this] { Cut(); });
    add("コピー(&C)", QKeySequence::Copy, chosen, [this] { Copy(); });
    add("貼り付け(&P)", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), [this] { Paste(); });
    // Enabled only while there is a selection.
    add("削除(&D)", QKeySequence::Delete, chosen, [this] { Changed(edit_.Delete(edit_.Caret())); });
    menu.addSeparator();
    add("すべて選択(&A)", QKeySequence::SelectAll, edit_.Size() > 0, [this] {
        edit_.Select(0, edit_.Size());
        Moved();
    });
    // exec blocks until the menu closes; the popup's focus change keeps the selection, as
    // focusOutEvent allows.
    menu.exec(event->globalPos());
}

void EditBox::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry text are accepted here; a drag refused on entry gets no move or drop
    // events.
    if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void EditBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasText()) return event->ignore();
    // The caret follows the drag to show where the text will land.
    edit_.MoveTo(PositionAt(event->position()), false);
    Moved();
    event->acceptProposedAction();
}

void EditBox::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) return event->ignore();
    edit_.MoveTo(PositionAt(event->position()), false);
    // Inserted at the drop point through Changed, so it is laid out, announced and undoable like
    // typing.
    Changed(edit_.Insert(event->mimeData()->text()));
    event->acceptProposedAction();
}

}  // namespace pomrin::qt
