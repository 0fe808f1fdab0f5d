#pragma once
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace pomrin::qt {

// The lines a caption shows in a box of the given width. A line breaks after
// an ideographic space or a blank where it has one ("モコー　ポイント" gives
// "モコー" and "ポイント"); only a run without blanks that is wider than the
// box breaks elsewhere, where Japanese text may break (never before 。 or 」).
// Explicit line breaks are kept; lines lose their trailing blanks.
QStringList WrapCaption(const QString& caption, const QFontMetricsF& metrics, qreal width);

// Draws lines one under the other from the top of the box, each aligned
// horizontally as given.
void DrawLines(QPainter& painter, const QRectF& box, const QStringList& lines, Qt::Alignment horizontal);

}  // namespace pomrin::qt
