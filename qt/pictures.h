#pragma once
#include <QRectF>
#include <QString>

class QPainter;

namespace pomrin::qt {

// How a picture meets a box of another shape; either way it keeps its
// proportions.
enum class Fit {
    Fill,   // covers the box, centred, the overflow cut off (picture boxes, backgrounds)
    Whole,  // the whole picture, centred inside the box (images, pictures on buttons)
};

// The place a picture of the given size takes in the box.
QRectF PlacePicture(const QSizeF& picture, const QRectF& box, Fit fit);

// Paints the compiled-in pictures, reading each anew at every paint: a read
// picture keeps some hundred kilobytes of paths, most windows paint their
// pictures once while shown, and reading one takes a fraction of a
// millisecond.
class PicturePainter {
public:
    // Paints a picture such as ":/punimi.svg" into the box, clipped to it.
    void Paint(QPainter& painter, const QString& resource, const QRectF& box, Fit fit);
};

}  // namespace pomrin::qt
