#pragma once
#include <QRectF>
#include <QString>
#include <map>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace pomrin::qt {

// How a picture meets a box of another shape; either way it keeps its
// proportions.
enum class Fit {
    Fill,   // covers the box, centred, the overflow cut off (picture boxes, backgrounds)
    Whole,  // the whole picture, centred inside the box (images, pictures on buttons)
};

// The place a picture of the given size takes in the box.
QRectF PlacePicture(const QSizeF& picture, const QRectF& box, Fit fit);

// The compiled-in pictures, each read once while its window is shown. The
// window front owns the cache, so it goes with the front, before the
// application object.
class PictureCache {
public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Paints a picture such as ":/punimi.svg" into the box, clipped to it.
    void Paint(QPainter& painter, const QString& resource, const QRectF& box, Fit fit);
    // Drops every picture read so far; the next paint reads it again.
    void Forget();

private:
    QSvgRenderer& Renderer(const QString& resource);

    std::map<QString, std::unique_ptr<QSvgRenderer>> renderers_;
};

}  // namespace pomrin::qt
