#include "qt/text_lines.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace pomrin::qt {
namespace {

// A one-line box's pieces: split once longer than twice this.
constexpr int kPiece = 128;
// How much of a paragraph one pass of wrapping looks at, to begin with.
constexpr int kStretch = 256;

// text[from, to) in pieces of about kPiece units, cut between characters
// as they are drawn (a letter and its marks stay together).
std::vector<TextLines::Line> Pieces(const QString& text, int from, int to) {
    std::vector<TextLines::Line> pieces;
    if (to - from <= 2 * kPiece) {
        pieces.push_back({.start = from, .length = to - from});
        return pieces;
    }
    const QString stretch = text.mid(from, to - from);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, stretch);
    int start = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at != -1; at = graphemes.toNextBoundary()) {
        if (at - start >= kPiece || at == stretch.size()) {
            pieces.push_back({.start = from + start, .length = static_cast<int>(at) - start});
            start = static_cast<int>(at);
        }
    }
    return pieces;
}

}  // namespace

TextLines::TextLines(const QFont& font, qreal wrapWidth) : font_(font), wrapWidth_(wrapWidth) { Reset({}); }

void TextLines::Reset(const QString& text) {
    lines_.clear();
    if (Wraps()) {
        Rewrap(text, 0, 0, 0, static_cast<int>(text.size()));
    } else {
        Repiece(text, 0, 0, static_cast<int>(text.size()));
    }
}

void TextLines::Reset(const QString& text, const QFont& font, qreal wrapWidth) {
    font_ = font;
    wrapWidth_ = wrapWidth;
    Reset(text);
}

void TextLines::Edit(const QString& text, int at, int removed, int added) {
    const std::size_t first = LineAt(at);
    if (Wraps()) {
        // Taking a word away may let the next one up onto the line before.
        const bool joined = first > 0 && !lines_[first - 1].broken;
        Rewrap(text, joined ? first - 1 : first, at, removed, added);
    } else {
        // A mark typed at a piece's start belongs with the letter before it.
        const bool joined = first > 0 && lines_[first].start == at;
        Repiece(text, joined ? first - 1 : first, LineAt(at + removed), added - removed);
    }
}

std::size_t TextLines::LineAt(int position) const {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                        [](int p, const Line& line) { return p < line.start; });
    return after == lines_.begin() ? 0 : static_cast<std::size_t>(after - lines_.begin() - 1);
}

const QTextLayout& TextLines::LayoutOf(const QString& text, const Line& line) const {
    if (!line.layout) {
        auto layout = std::make_shared<QTextLayout>(text.mid(line.start, line.length - (line.broken ? 1 : 0)), font_);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
        line.layout = std::move(layout);
    }
    return *line.layout;
}

qreal TextLines::WidthOf(const QString& text, const Line& line) const {
    return LayoutOf(text, line).lineAt(0).horizontalAdvance();
}

// Lays out from line `first` on; stops at the first line that starts after
// the edit where an old line started, and keeps the old lines from there.
void TextLines::Rewrap(const QString& text, std::size_t first, int at, int removed, int added) {
    const int delta = added - removed;
    const int size = static_cast<int>(text.size());
    std::size_t old = first + 1;
    // Whether the old lines take over from a line that starts here.
    const auto takesOver = [&](int start) {
        while (old < lines_.size() && lines_[old].start + delta < start) ++old;
        return start >= at + added && old < lines_.size() && lines_[old].start >= at + removed &&
               lines_[old].start + delta == start;
    };
    LineList fresh;
    int position = first < lines_.size() ? lines_[first].start : 0;
    for (;;) {
        const qsizetype found = text.indexOf(QLatin1Char('\n'), position);
        const int paragraphEnd = found < 0 ? size : static_cast<int>(found);
        int span = kStretch;
        do {
            const int to = std::min(paragraphEnd, position + span);
            LineList lines = WrapStretch(text, position, to, to == paragraphEnd);
            span *= 2;
            for (Line& line : lines) {
                if (takesOver(line.start)) return Splice(first, old, delta, std::move(fresh));
                fresh.push_back(std::move(line));
            }
            if (!lines.empty()) position = fresh.back().start + fresh.back().length;
        } while (position < paragraphEnd);
        if (paragraphEnd == size) break;
        fresh.back().length += 1;  // the line break closes the paragraph's last line
        fresh.back().broken = true;
        position = paragraphEnd + 1;
        if (position == size) {  // the empty line after a closing line break
            if (takesOver(size)) return Splice(first, old, delta, std::move(fresh));
            fresh.push_back({.start = size});
            break;
        }
    }
    Splice(first, lines_.size(), delta, std::move(fresh));
}

void TextLines::Splice(std::size_t first, std::size_t last, int delta, LineList lines) {
    first = std::min(first, lines_.size());
    for (std::size_t i = last; i < lines_.size(); ++i) lines_[i].start += delta;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.begin() + static_cast<std::ptrdiff_t>(last));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
}

TextLines::LineList TextLines::WrapStretch(const QString& text, int from, int to, bool whole) const {
    QTextLayout layout(text.mid(from, to - from), font_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    LineList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth_);
        lines.push_back({.start = from + line.textStart(), .length = line.textLength()});
    }
    layout.endLayout();
    // The last line might take more of the paragraph than this stretch holds.
    if (!whole && !lines.empty()) lines.pop_back();
    if (whole && lines.empty()) lines.push_back({.start = from, .length = to - from});
    return lines;
}

// Pieces `first` to `last` hold the edit; they are cut again.
void TextLines::Repiece(const QString& text, std::size_t first, std::size_t last, int delta) {
    if (lines_.empty()) {
        lines_ = Pieces(text, 0, static_cast<int>(text.size()));
        return;
    }
    const int to = lines_[last].start + lines_[last].length + delta;
    LineList pieces = Pieces(text, lines_[first].start, to);
    // An emptied piece goes, unless it is all there is.
    if (pieces.front().length == 0 && lines_.size() > last - first + 1) pieces.clear();
    Splice(first, last + 1, delta, std::move(pieces));
}

}  // namespace pomrin::qt
