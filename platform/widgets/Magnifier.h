#pragma once

#include "ZoomGeometry.h"

#include <QRect>

class QImage;
class QPainter;

namespace platform {

// Paints what a magnified view of `picture` shows into `target`: picture
// pixel p covers `view.viewRect(p)` moved by `target`'s corner, drawn
// unblended, so every device pixel of it is the picture pixel's own colour.
// What lies beyond the picture's edges is a dark grey. From kGridZoom up,
// a faint grid parts the pixels. The painter paints in device pixels
// (devicePixels() makes it so) and is clipped to `target`.
void paintZoomed(QPainter& painter, const QImage& picture, const ZoomedView& view, const QRect& target);

// Outlines the picture pixels of `pixels` as `view` shows them in `target`,
// in black with a white line around it, so it shows on any colour.
void outlinePixels(QPainter& painter, const ZoomedView& view, const QRect& target, const QRect& pixels);

// A magnified view of `zoom` that shows the picture pixel `centre` in the
// middle of a target of `size`.
ZoomedView centredView(QPoint centre, int zoom, QSize size);

// Makes `painter`, on a widget or picture of `ratio` device pixels to the
// logical one, paint in device pixels.
void devicePixels(QPainter& painter, qreal ratio);

// The colour what lies beyond a picture's edges is painted in.
inline constexpr unsigned kBeyondPicture = 0xFF303030u;

} // namespace platform
