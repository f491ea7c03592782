#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// The zoom factors a picture can be magnified by, in order: 1:1, then from
// 2 to 32 times.
inline constexpr int kZoomSteps[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
inline constexpr int kLeastLensZoom = 2;
inline constexpr int kMostZoom = 32;
// From this zoom up a grid between the pixels shows where each one begins.
inline constexpr int kGridZoom = 8;

// The step after `zoom` towards larger (`direction` > 0) or smaller
// (`direction` < 0) factors, never below `least` nor above kMostZoom. A
// zoom between two steps goes to the nearer step that way.
int steppedZoom(int zoom, int direction, int least);

// A picture shown magnified: the view's top-left device pixel shows the
// magnified picture's device pixel `offset`, so a picture pixel covers
// `zoom` × `zoom` device pixels of the view.
struct ZoomedView {
    int zoom = 1;
    QPoint offset;

    // The picture pixel under the view's device pixel `at`.
    QPoint picturePoint(QPoint at) const;
    // The view's device pixels that show the picture pixel `at`.
    QRect viewRect(QPoint at) const;

    bool operator==(const ZoomedView&) const = default;
};

// `view` at `zoom`, keeping the picture pixel under the view's device pixel
// `at` there, to the device pixel within it, wherever the picture's edges
// allow: the view, of `viewSize`, stays covered by the picture, of
// `pictureSize`, wherever the picture is large enough. At 1:1 the view
// shows the picture from its corner.
ZoomedView zoomedAround(const ZoomedView& view, int zoom, QPoint at, QSize viewSize, QSize pictureSize);

// Where a magnifier of `size` goes beside the pointer at `pointer`: `gap`
// below it and to its right, on the other side of it along an edge where
// that would reach past `area`'s, and inside `area` whatever else happens.
QRect lensPlace(QPoint pointer, QSize size, const QRect& area, int gap);

// The square of `size` × `size` pixels centred on `at`: the pixels a pick
// averages over.
QRect squareAround(QPoint at, int size);

} // namespace platform
