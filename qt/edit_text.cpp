/*
 * Holds an edit box's text with its caret, anchor and undo and redo histories. Insert and Delete
 * each record a Step, holding the caret and anchor as they were, and then go through Apply, which
 * replaces the text, collapses the selection to the end of what went in and trims the undo
 * history. Undo and Redo replay a Step through Apply the other way round. Character and word moves
 * ask a QTextBoundaryFinder that sees only kReach units either side of the position, so one move
 * never goes further than that.
 */
#include "qt/edit_text.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include "shell/typed_text.h"

namespace pomrin::qt {
namespace {

// Undo remembers this many steps.
constexpr std::size_t kUndoSteps = 1000;
// Characters and words are found within this much text either side.
constexpr int kReach = 256;

// Whether typed text goes in just as it is: every character one the box
// keeps (BoxCharacter), and no surrogate, whose pairing the whole rule checks.
bool HeldAsTyped(const QString& typed, bool multiline) {
    // A surrogate always takes the slower path, because only that path checks its pairing.
    for (const QChar c : typed)
        if (c.isSurrogate() || BoxCharacter(c.unicode(), multiline) != c.unicode()) return false;
    return true;
}

// The next or previous boundary of a kind (for words, only where one
// starts), looked for within a stretch of text around the position.
int Boundary(QTextBoundaryFinder::BoundaryType type, const QString& text, int position, bool forward) {
    // Finder positions are relative to `from`. For example, with position 300 in 1000 units the
    // finder sees units 44 to 556 and starts at 256.
    const int from = std::max(0, position - kReach);
    const int to = std::min(static_cast<int>(text.size()), position + kReach);
    QTextBoundaryFinder finder(type, text.constData() + from, to - from);
    finder.setPosition(position - from);
    for (;;) {
        const qsizetype at = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
        // With no boundary inside the stretch, the move stops at the stretch's edge.
        if (at < 0) return forward ? to : from;
        const bool starts = finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem;
        // Word boundaries count only where a word starts, or at either edge of the stretch, so a
        // word move passes over the ends of words.
        if (type != QTextBoundaryFinder::Word || starts || at == 0 || at == to - from) return from + static_cast<int>(at);
    }
}

}  // namespace

QString ExactText(const std::string& text) {
    // With ConvertInitialBom, a leading byte-order mark is kept as a character instead of being
    // dropped.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string Utf8Text(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A well-formed pair is stepped over whole. A lone surrogate is replaced so that
        // toStdString writes valid UTF-8.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text.toStdString();
}

EditText::EditText(bool multiline)
    : multiline_(multiline), limit_(static_cast<int>(BoxLimitFor(multiline))) {}

void EditText::Set(const QString& text, int caret) {
    text_ = text;
    // The caret and anchor are equal, so nothing is selected.
    caret_ = anchor_ = std::clamp(caret, 0, Size());
    undo_.clear();
    redo_.clear();
}

std::optional<EditText::Change> EditText::Insert(const QString& typed, bool typing) {
    QString held = HeldAsTyped(typed, multiline_) ? typed : ExactText(BoxText(Utf8Text(typed), multiline_));
    // The room is what the limit leaves once the selection is gone. With a limit of 10, a size of
    // 8 and 3 selected, room is 5. It is negative when the text already exceeds the limit, hence
    // the max below.
    const int room = limit_ - (Size() - (SelectionEnd() - SelectionStart()));
    if (held.size() > room) {
        held.truncate(std::max(0, room));
        // This drops a high surrogate left at the cut so that a pair is never split.
        if (!held.isEmpty() && held.back().isHighSurrogate()) held.chop(1);
    }
    // Nothing to put in and nothing to take out leaves no undo step.
    if (held.isEmpty() && !HasSelection()) return std::nullopt;
    const int at = SelectionStart();
    redo_.clear();
    // Typing "a" at 5 records a step at 5 adding "a". Typing "b" at 6 then joins it, since 5 + 1
    // == 6.
    const bool joins = typing && !HasSelection() && !undo_.empty() && undo_.back().typing &&
                       undo_.back().at + undo_.back().added.size() == at;
    if (joins) {
        undo_.back().added += held;
    } else {
        undo_.push_back({at, Selected(), held, caret_, anchor_, typing});
    }
    return Apply(at, SelectionEnd() - at, held);
}

std::optional<EditText::Change> EditText::Delete(int to) {
    const int caret = caret_, anchor = anchor_;
    // With no selection, the stretch from the caret to `to` becomes one. If `to` is the caret
    // itself, there is still none.
    if (!HasSelection()) anchor_ = std::clamp(to, 0, Size());
    if (!HasSelection()) return std::nullopt;
    redo_.clear();
    // The caret and anchor recorded are those from before the anchor moved.
    undo_.push_back({SelectionStart(), Selected(), {}, caret, anchor, false});
    return Apply(SelectionStart(), SelectionEnd() - SelectionStart(), {});
}

std::optional<EditText::Change> EditText::Undo() {
    if (undo_.empty()) return std::nullopt;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    // Removes what the step added and puts back what it removed, then restores the selection from
    // before the step.
    const Change change = Apply(step.at, static_cast<int>(step.added.size()), step.removed);
    caret_ = step.caret;
    anchor_ = step.anchor;
    redo_.push_back(std::move(step));
    return change;
}

std::optional<EditText::Change> EditText::Redo() {
    if (redo_.empty()) return std::nullopt;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    const Change change = Apply(step.at, static_cast<int>(step.removed.size()), step.added);
    // A redone step never joins the next keystroke.
    step.typing = false;
    undo_.push_back(std::move(step));
    return change;
}

EditText::Change EditText::Apply(int at, int removed, const QString& added) {
    Change change{at, removed, static_cast<int>(added.size()), text_.mid(at, removed)};
    text_.replace(at, removed, added);
    caret_ = anchor_ = at + static_cast<int>(added.size());
    // Drops the oldest step once the history holds more than kUndoSteps.
    if (undo_.size() > kUndoSteps) undo_.pop_front();
    return change;
}

void EditText::MoveTo(int position, bool select) {
    caret_ = std::clamp(position, 0, Size());
    if (!select) anchor_ = caret_;
}

void EditText::Select(int from, int to) {
    anchor_ = std::clamp(from, 0, Size());
    caret_ = std::clamp(to, 0, Size());
}

int EditText::NextCharacter(int position) const {
    return position >= Size() ? Size() : Boundary(QTextBoundaryFinder::Grapheme, text_, position, true);
}

int EditText::PreviousCharacter(int position) const {
    return position <= 0 ? 0 : Boundary(QTextBoundaryFinder::Grapheme, text_, position, false);
}

int EditText::NextWord(int position) const {
    return position >= Size() ? Size() : Boundary(QTextBoundaryFinder::Word, text_, position, true);
}

int EditText::PreviousWord(int position) const {
    return position <= 0 ? 0 : Boundary(QTextBoundaryFinder::Word, text_, position, false);
}

std::pair<int, int> EditText::WordAt(int position) const {
    // Clamped to the last unit, a position at the very end finds the word before it.
    const int inside = std::clamp(position, 0, std::max(0, Size() - 1));
    const int from = std::max(0, inside - kReach);
    const int to = std::min(Size(), inside + kReach);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text_.constData() + from, to - from);
    words.setPosition(inside - from);
    // The word starts here if this is a boundary, or else at the previous one. A boundary that is
    // not found falls back to the stretch's edge.
    const qsizetype start = words.isAtBoundary() ? inside - from : words.toPreviousBoundary();
    words.setPosition(inside - from);
    const qsizetype end = words.toNextBoundary();
    return {start < 0 ? from : from + static_cast<int>(start), end < 0 ? to : from + static_cast<int>(end)};
}

}  // namespace pomrin::qt
