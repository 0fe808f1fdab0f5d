#include "qt/caption_layout.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <vector>

namespace pomrin::qt {
namespace {

constexpr char16_t kIdeographicSpace = 0x3000;

bool IsBlank(QChar c) { return c == u' ' || c == kIdeographicSpace; }

QString WithoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && IsBlank(line.back())) line.chop(1);
    return line;
}

void WrapParagraph(const QString& text, const QFontMetricsF& metrics, qreal width, QStringList& lines) {
    if (metrics.horizontalAdvance(WithoutTrailingBlanks(text)) <= width + 0.5) {
        lines << WithoutTrailingBlanks(text);
        return;
    }
    // The pieces between break opportunities, each measured once.
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) breaks.push_back(at);
    std::vector<qreal> piece(breaks.size());    // the piece's whole width
    std::vector<qreal> inked(breaks.size());    // without its trailing blanks
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const QString part = text.mid(i == 0 ? 0 : breaks[i - 1], breaks[i] - (i == 0 ? 0 : breaks[i - 1]));
        piece[i] = metrics.horizontalAdvance(part);
        inked[i] = metrics.horizontalAdvance(WithoutTrailingBlanks(part));
    }
    const auto fits = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(WithoutTrailingBlanks(text.mid(from, to - from))) <= width + 0.5;
    };
    std::size_t first = 0;  // the first piece of the line
    qsizetype start = 0;
    while (start < text.size()) {
        std::size_t any = breaks.size();
        std::size_t afterBlank = breaks.size();
        qreal before = 0;  // the line's pieces before piece i
        for (std::size_t i = first; i < breaks.size(); ++i) {
            if (before + inked[i] > width + 0.5) break;
            any = i;
            if (IsBlank(text[breaks[i] - 1])) afterBlank = i;
            before += piece[i];
        }
        std::size_t last = any + 1 == breaks.size() ? any : (afterBlank != breaks.size() ? afterBlank : any);
        qsizetype end = last != breaks.size() ? breaks[last] : -1;
        if (end == -1) {
            // Not even the first piece fits: cut it where the box ends.
            end = start + (text[start].isHighSurrogate() ? 2 : 1);
            while (end < text.size()) {
                const qsizetype next = end + (text[end].isHighSurrogate() ? 2 : 1);
                if (!fits(start, next)) break;
                end = next;
            }
            if (end < breaks[first]) {
                // The rest of the cut piece begins the next line.
                const QString rest = text.mid(end, breaks[first] - end);
                piece[first] = metrics.horizontalAdvance(rest);
                inked[first] = metrics.horizontalAdvance(WithoutTrailingBlanks(rest));
            } else {
                ++first;
            }
        } else {
            first = last + 1;
        }
        lines << WithoutTrailingBlanks(text.mid(start, end - start));
        start = end;
    }
}

}  // namespace

QStringList WrapCaption(const QString& caption, const QFontMetricsF& metrics, qreal width) {
    QStringList lines;
    QString text = caption;
    text.remove(u'\r');
    for (const QString& paragraph : text.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        WrapParagraph(paragraph, metrics, width, lines);
    }
    return lines;
}

void DrawLines(QPainter& painter, const QRectF& box, const QStringList& lines, Qt::Alignment horizontal) {
    const QFontMetricsF metrics(painter.font());
    qreal top = box.top();
    for (const QString& line : lines) {
        painter.drawText(QRectF(box.left(), top, box.width(), metrics.height()),
                         int(horizontal | Qt::AlignTop | Qt::TextSingleLine), line);
        top += metrics.lineSpacing();
    }
}

}  // namespace pomrin::qt
