#pragma once
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace pomrin::qt {

// The lines a caption shows in a box of the given width, by the
// presentation's rule (presentation/caption_lines.h), measured in the font.
QStringList WrapCaption(const QString& caption, const QFontMetricsF& metrics, qreal width);

// Draws lines one under the other from the top of the box, each aligned
// horizontally as given.
void DrawLines(QPainter& painter, const QRectF& box, const QStringList& lines, Qt::Alignment horizontal);

}  // namespace pomrin::qt
