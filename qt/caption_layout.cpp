/*
 * Connects Qt strings and fonts to the presentation layer's caption wrapping, then paints the
 * wrapped lines. WrapCaption passes the caption's UTF-16 units to presentation::WrapCaption, with
 * a callback that measures pieces in the given font metrics, and turns each returned line back
 * into a QString. DrawLines paints such a list from the top down, one font line spacing apart.
 */
#include "qt/caption_layout.h"

#include <QPainter>

#include "presentation/caption_lines.h"

namespace pomrin::qt {

QStringList WrapCaption(const QString& caption, const QFontMetricsF& metrics, qreal width) {
    const auto measure = [&metrics](std::u16string_view piece) {
        return metrics.horizontalAdvance(QString::fromUtf16(piece.data(), static_cast<qsizetype>(piece.size())));
    };
    QStringList lines;
    for (const std::u16string& line : presentation::WrapCaption(
             std::u16string_view(reinterpret_cast<const char16_t*>(caption.utf16()), static_cast<std::size_t>(caption.size())),
             measure, width))
        lines << QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size()));
    return lines;
}

void DrawLines(QPainter& painter, const QRectF& box, const QStringList& lines, Qt::Alignment horizontal) {
    const QFontMetricsF metrics(painter.font());
    qreal top = box.top();
    for (const QString& line : lines) {
        painter.drawText(QRectF(box.left(), top, box.width(), metrics.height()),
                         int(horizontal | Qt::AlignTop | Qt::TextSingleLine), line);
        // Lines step by lineSpacing, while each is drawn in a rectangle only one font height tall,
        // so any leading falls between lines.
        top += metrics.lineSpacing();
    }
}

}  // namespace pomrin::qt
