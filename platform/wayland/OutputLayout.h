#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace platform::wayland {

// One output as the compositor lays it out.
struct Output {
    QString name;
    // Where the output stands in the compositor's layout, in logical pixels.
    // XWayland gives its X screen the same coordinates, so this is also
    // where the output lies on the X root.
    QRect logical;
    // The output's own pixels, turned the way the output is shown (a mode
    // of 1920×1080 on an output turned by 90° gives 1080×1920).
    QSize pixels;
};

// The output pixel, across one axis, that shows the logical coordinate
// `logical` of an output `logicalSize` logical pixels and `pixels` own
// pixels long: the pixel under that exact point. At a scale of 1.5 logical
// 1 lies at 1.5, inside pixel 1, and logical 2 at pixel 3: pixel 2 shows
// no logical pixel's corner.
int pixelOf(int logical, int logicalSize, int pixels);

// The output's own pixels that show `part` (layout coordinates, inside
// output.logical): from the pixel of its first corner up to, not including,
// the pixel of its far corner. A read of these pixels holds every pixel
// compose() takes for `part`.
QRect pixelsShowing(const Output& output, const QRect& part);

// A rectangle of the layout whose corners fall on whole output pixels,
// holding `part`: what an output can be asked to read when it reads
// rectangles given in logical pixels, so that the pixels it gives start
// at a known pixel whatever rounding it uses. `part` lies inside
// output.logical; the result does too.
QRect alignedToPixels(const Output& output, const QRect& part);

// Part of an output as read: `part` in layout coordinates, inside
// output.logical, and `pixels`, exactly pixelsShowing(output, part) of the
// output's own pixels, upright.
struct OutputPicture {
    Output output;
    QRect part;
    QImage pixels;
};

// A picture of `rect` (layout coordinates) with one pixel for each logical
// pixel, in QImage::Format_RGB32: each takes the output pixel under its
// top-left corner (pixelOf()) from the piece that holds it, whatever each
// output's scale. Where no piece lies the picture is black.
QImage compose(const QRect& rect, const std::vector<OutputPicture>& pieces);

} // namespace platform::wayland
