/*
 * Integer geometry for magnified views. It maps view device pixels to picture pixels and back,
 * re-zooms a view around a fixed point, steps through the zoom table, and places the lens beside
 * the pointer. Division rounds down throughout, so negative device offsets land on the right
 * picture pixel.
 */
#include "ZoomGeometry.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

// Rounds towards minus infinity, where C++ rounds towards zero: the pixel
// left of the view's edge is -1, not 0.
int floorDiv(int a, int b)
{
    // Example: floorDiv(-1, 4) is 0 - 1 = -1, while -1 / 4 alone gives 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int zoomedAxis(int offset, int zoom, int newZoom, int at, int viewLength, int pictureLength)
{
    const int magnified = offset + at;
    const int pixel = floorDiv(magnified, zoom);
    const int within = magnified - pixel * zoom;
    // Example: offset 11, zoom 4, at 6 gives magnified 17, which is pixel 4 at 1 in. At newZoom 8,
    // wanted = 32 + 2 - 6 = 28, and 28 + 6 = 34 is again pixel 4, now 2 in.
    const int wanted = pixel * newZoom + within * newZoom / zoom - at;
    // This is the farthest offset that keeps the view covered. It is 0 when the magnified picture
    // is no longer than the view, which pins the view to the picture's corner.
    const int most = std::max(0, pictureLength * newZoom - viewLength);
    return std::clamp(wanted, 0, most);
}

int placedAxis(int pointer, int length, int areaStart, int areaLength, int gap)
{
    int start = pointer + gap;
    // With no room on the far side the lens flips to the near side. The clamp then keeps it inside
    // the area, at the area's start when the lens is larger than the area.
    if (start + length > areaStart + areaLength)
        start = pointer - gap - length;
    return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
}

} // namespace

int steppedZoom(int zoom, int direction, int least)
{
    int result = zoom;
    if (direction > 0) {
        // upper_bound finds the first step above zoom: 5 goes to 6, and 32 or more runs off the
        // end to kMostZoom.
        const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom);
        result = next == std::end(kZoomSteps) ? kMostZoom : *next;
    } else if (direction < 0) {
        // lower_bound finds the first step not below zoom, and the one before it is the step down:
        // 5 and 6 go to 4, while 1 or less stays at 1.
        const auto* next = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom);
        result = next == std::begin(kZoomSteps) ? kZoomSteps[0] : *(next - 1);
    }
    return std::clamp(result, least, kMostZoom);
}

QPoint ZoomedView::picturePoint(QPoint at) const
{
    return QPoint(floorDiv(offset.x() + at.x(), zoom), floorDiv(offset.y() + at.y(), zoom));
}

QRect ZoomedView::viewRect(QPoint at) const
{
    return QRect(at * zoom - offset, QSize(zoom, zoom));
}

ZoomedView zoomedAround(const ZoomedView& view, int zoom, QPoint at, QSize viewSize, QSize pictureSize)
{
    if (zoom <= 1)
        return {1, QPoint(0, 0)};
    return {zoom, QPoint(zoomedAxis(view.offset.x(), view.zoom, zoom, at.x(), viewSize.width(), pictureSize.width()),
                         zoomedAxis(view.offset.y(), view.zoom, zoom, at.y(), viewSize.height(), pictureSize.height()))};
}

QRect lensPlace(QPoint pointer, QSize size, const QRect& area, int gap)
{
    return QRect(placedAxis(pointer.x(), size.width(), area.left(), area.width(), gap),
                 placedAxis(pointer.y(), size.height(), area.top(), area.height(), gap), size.width(), size.height());
}

QRect squareAround(QPoint at, int size)
{
    const int half = size / 2;
    return QRect(at.x() - half, at.y() - half, size, size);
}

} // namespace platform
