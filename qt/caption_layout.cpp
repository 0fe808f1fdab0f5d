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
    std::vector<qsizetype> breaks;  // where a line may end, in order
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) breaks.push_back(at);
    const auto fits = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(WithoutTrailingBlanks(text.mid(from, to - from))) <= width + 0.5;
    };
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype any = -1;
        qsizetype afterBlank = -1;
        for (const qsizetype at : breaks) {
            if (at <= start) continue;
            if (!fits(start, at)) break;
            any = at;
            if (IsBlank(text[at - 1])) afterBlank = at;
        }
        qsizetype end = any == text.size() ? any : (afterBlank != -1 ? afterBlank : any);
        if (end == -1) {
            // Not even the first piece fits: cut it where the box ends.
            end = start + (text[start].isHighSurrogate() ? 2 : 1);
            while (end < text.size()) {
                const qsizetype next = end + (text[end].isHighSurrogate() ? 2 : 1);
                if (!fits(start, next)) break;
                end = next;
            }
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
