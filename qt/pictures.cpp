/*
 * Fits compiled-in SVG pictures into boxes. PlacePicture works out the scaled, centred rectangle,
 * and Paint renders the picture there, clipped to the box.
 */
#include "qt/pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace pomrin::qt {

QRectF PlacePicture(const QSizeF& picture, const QRectF& box, Fit fit) {
    // An empty size on either side would divide by zero, so the box is returned as it is.
    if (picture.isEmpty() || box.isEmpty()) return box;
    const double sx = box.width() / picture.width();
    const double sy = box.height() / picture.height();
    // For example, a 100×50 picture in a 200×200 box gives sx 2 and sy 4: Fill scales by 4 to
    // 400×200, Whole by 2 to 200×100.
    const double scale = fit == Fit::Fill ? std::max(sx, sy) : std::min(sx, sy);
    QRectF placed(QPointF(), picture * scale);
    placed.moveCenter(box.center());
    return placed;
}

void PicturePainter::Paint(QPainter& painter, const QString& resource, const QRectF& box, Fit fit) {
    QSvgRenderer renderer(resource);
    // An unreadable resource paints nothing.
    if (!renderer.isValid()) return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    renderer.render(&painter, PlacePicture(renderer.viewBoxF().size(), box, fit));
    painter.restore();
}

}  // namespace pomrin::qt
