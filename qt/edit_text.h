#pragma once
#include <QString>
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace pomrin::qt {

// A box's own text from UTF-8, an opening byte-order mark kept.
QString ExactText(const std::string& text);
// UTF-8 of a box's text, an unpaired surrogate written as U+FFFD.
std::string Utf8Text(QString text);

// What an edit box holds and what the player does to it: the caret and the
// selection, typing, deleting, undo and redo. Whatever is typed, pasted or
// dropped is brought under the text boxes' rules (shell/typed_text.h) and
// cut to the room left in the box, where it goes in; the rest of the text
// is not looked at again.
class EditText {
public:
    // `at`: where `removed` units (the text `gone`) gave way to `added` ones.
    struct Change {
        int at = 0, removed = 0, added = 0;
        QString gone;
    };

    explicit EditText(bool multiline);

    const QString& Text() const { return text_; }
    int Size() const { return static_cast<int>(text_.size()); }
    int Caret() const { return caret_; }
    int Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    int SelectionStart() const { return std::min(caret_, anchor_); }
    int SelectionEnd() const { return std::max(caret_, anchor_); }
    QString Selected() const { return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart()); }

    // The game's own text, in place of everything; nothing to undo.
    void Set(const QString& text, int caret);
    // The player's edit in place of the selection; `typing` joins it to the
    // keystroke before for undo. Nothing when nothing changes.
    std::optional<Change> Insert(const QString& typed, bool typing = false);
    // Deletes the selection, or else the text from the caret to `to`.
    std::optional<Change> Delete(int to);
    std::optional<Change> Undo();
    std::optional<Change> Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    void MoveTo(int position, bool select);
    void Select(int from, int to);

    // Where the caret goes one character or one word on, or back.
    int NextCharacter(int position) const;
    int PreviousCharacter(int position) const;
    int NextWord(int position) const;
    int PreviousWord(int position) const;
    // The word (or the blanks) around a position.
    std::pair<int, int> WordAt(int position) const;

private:
    struct Step {
        int at;
        QString removed, added;
        int caret, anchor;  // before the step
        bool typing;
    };
    Change Apply(int at, int removed, const QString& added);

    bool multiline_;
    int limit_;
    QString text_;
    int caret_ = 0, anchor_ = 0;
    std::deque<Step> undo_, redo_;
};

}  // namespace pomrin::qt
