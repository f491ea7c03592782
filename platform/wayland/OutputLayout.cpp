#include "OutputLayout.h"

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>

namespace platform::wayland {
namespace {

// The smallest step of logical pixels that spans whole output pixels:
// 2 at a scale of 1.5 (2 logical = 3 own pixels), 4 at 1.25, 1 at any
// whole scale.
int wholeStep(int logicalSize, int pixels)
{
    if (logicalSize <= 0 || pixels <= 0)
        return 1;
    return logicalSize / std::gcd(logicalSize, pixels);
}

// [first, end) brought out to multiples of `step`, kept within [0, size].
std::pair<int, int> outward(int first, int end, int step, int size)
{
    const int from = first / step * step;
    const int to = (end + step - 1) / step * step;
    return {from, std::min(to, size)};
}

// For each column (or row) of `from`..`from + count` in logical pixels
// local to the output, the pixel to take from a piece that starts at the
// output's own pixel `origin`.
std::vector<int> sourceIndices(int from, int count, int logicalSize, int pixels, int origin)
{
    std::vector<int> indices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        indices[std::size_t(i)] = pixelOf(from + i, logicalSize, pixels) - origin;
    return indices;
}

} // namespace

int pixelOf(int logical, int logicalSize, int pixels)
{
    if (logicalSize <= 0)
        return 0;
    // Whole numbers throughout: a scale of 1.5 held as a double would put
    // logical 2 at 2.9999… and take pixel 2.
    const std::int64_t product = std::int64_t(logical) * pixels;
    std::int64_t quotient = product / logicalSize;
    if (product % logicalSize != 0 && product < 0)
        --quotient;
    return int(quotient);
}

QRect pixelsShowing(const Output& output, const QRect& part)
{
    const QRect local = part.translated(-output.logical.topLeft());
    const int lw = output.logical.width();
    const int lh = output.logical.height();
    const int pw = output.pixels.width();
    const int ph = output.pixels.height();
    const QPoint first(pixelOf(local.left(), lw, pw), pixelOf(local.top(), lh, ph));
    // A logical pixel smaller than an own pixel (a scale below 1) may share
    // its far corner's pixel; it still needs the pixel under its own corner.
    const QPoint end(std::max(pixelOf(local.right() + 1, lw, pw), pixelOf(local.right(), lw, pw) + 1),
                     std::max(pixelOf(local.bottom() + 1, lh, ph), pixelOf(local.bottom(), lh, ph) + 1));
    return QRect(first, QSize(end.x() - first.x(), end.y() - first.y()));
}

QRect alignedToPixels(const Output& output, const QRect& part)
{
    const QRect local = part.translated(-output.logical.topLeft());
    const int lw = output.logical.width();
    const int lh = output.logical.height();
    const auto [left, right] = outward(local.left(), local.right() + 1, wholeStep(lw, output.pixels.width()), lw);
    const auto [top, bottom] = outward(local.top(), local.bottom() + 1, wholeStep(lh, output.pixels.height()), lh);
    return QRect(left, top, right - left, bottom - top).translated(output.logical.topLeft());
}

QImage compose(const QRect& rect, const std::vector<OutputPicture>& pieces)
{
    QImage picture(rect.size(), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::black);
    for (const OutputPicture& piece : pieces) {
        const QRect area = rect.intersected(piece.part);
        if (area.isEmpty())
            continue;
        const Output& output = piece.output;
        const QRect shown = pixelsShowing(output, piece.part);
        const QImage pixels = piece.pixels.format() == QImage::Format_RGB32
                                  ? piece.pixels
                                  : piece.pixels.convertToFormat(QImage::Format_RGB32);
        if (pixels.size() != shown.size())
            continue;
        const QPoint local = area.topLeft() - output.logical.topLeft();
        const QPoint to = area.topLeft() - rect.topLeft();
        if (output.pixels == output.logical.size()) {
            // One own pixel for each logical pixel: rows copy as they are.
            const QPoint from = local - shown.topLeft();
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(to.y() + y)) + to.x(),
                            reinterpret_cast<const QRgb*>(pixels.constScanLine(from.y() + y)) + from.x(),
                            std::size_t(area.width()) * sizeof(QRgb));
            continue;
        }
        const std::vector<int> columns = sourceIndices(local.x(), area.width(), output.logical.width(),
                                                       output.pixels.width(), shown.x());
        const std::vector<int> rows = sourceIndices(local.y(), area.height(), output.logical.height(),
                                                    output.pixels.height(), shown.y());
        for (int y = 0; y < area.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(rows[std::size_t(y)]));
            auto* out = reinterpret_cast<QRgb*>(picture.scanLine(to.y() + y)) + to.x();
            for (int x = 0; x < area.width(); ++x)
                out[x] = in[columns[std::size_t(x)]];
        }
    }
    return picture;
}

} // namespace platform::wayland
