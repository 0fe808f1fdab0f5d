#pragma once
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace pomrin::qt {

// The lines an edit box draws its text in, kept up to date edit by edit.
// A wrapping box breaks its paragraphs to its width; an edit lays out again
// from the line before it, only until the old breaks take over. A one-line
// box keeps its line in short pieces drawn side by side, and an edit lays
// out only the piece it falls in. So a keystroke costs the same at the end
// of a long text as at its start.
class TextLines {
public:
    struct Line {
        int start = 0;
        int length = 0;         // a paragraph's closing line break included
        bool broken = false;    // ends with the paragraph's line break
        mutable std::shared_ptr<QTextLayout> layout;  // made when first needed
    };

    // wrapWidth > 0: paragraphs wrap to that width; otherwise one row in pieces.
    TextLines(const QFont& font, qreal wrapWidth);

    void Reset(const QString& text);
    void Reset(const QString& text, const QFont& font, qreal wrapWidth);
    // The text now holds `added` units at `at` where `removed` units were.
    void Edit(const QString& text, int at, int removed, int added);

    const std::vector<Line>& Lines() const { return lines_; }
    // The line holding a position: a line's end belongs to the next line,
    // except before a paragraph's line break and at the end of the text.
    std::size_t LineAt(int position) const;
    // The layout of one line, its text without the closing line break.
    const QTextLayout& LayoutOf(const QString& text, const Line& line) const;
    qreal WidthOf(const QString& text, const Line& line) const;
    bool Wraps() const { return wrapWidth_ > 0; }
    const QFont& Font() const { return font_; }
    qreal WrapWidth() const { return wrapWidth_; }

private:
    using LineList = std::vector<Line>;
    void Rewrap(const QString& text, std::size_t first, int at, int removed, int added);
    void Repiece(const QString& text, std::size_t first, std::size_t last, int delta);
    // Puts lines in place of old lines [first, last), the lines after them
    // moved by delta.
    void Splice(std::size_t first, std::size_t last, int delta, LineList lines);
    // The wrapped lines of text[from, to) that are sure to stay as they are
    // whatever follows `to` in the paragraph (all of them when `whole`).
    LineList WrapStretch(const QString& text, int from, int to, bool whole) const;

    QFont font_;
    qreal wrapWidth_;
    LineList lines_;
};

}  // namespace pomrin::qt
