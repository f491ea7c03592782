/*
 * Holds what every screen reader shares: the out-of-memory error, the check that turns Qt's empty
 * picture into that error, the mapping between root pixels and a monitor picture's pixels, and the
 * default whole-desktop read, which goes monitor by monitor through read().
 */
#include "ScreenReader.h"

#include <QCoreApplication>

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScreenReader)
};

} // namespace

ScreenReadError notEnoughMemory(const QSize& size)
{
    const QString message = Texts::tr("Not enough memory to read the screen (%1\u00D7%2).");
    return ScreenReadError(message.arg(size.width()).arg(size.height()).toStdString());
}

QImage checkedPicture(QImage picture, const QSize& size)
{
    // Any null picture is taken as a failed allocation.
    if (picture.isNull())
        throw notEnoughMemory(size);
    return picture;
}

namespace {

// `value` × `numerator` / `denominator`, rounded towards minus infinity, in
// whole numbers: a scale of 1.5 held as a double would put 2 at 2.9999…
int scaled(int value, int numerator, int denominator)
{
    // An empty monitor or picture would divide by zero, so the value comes back unscaled.
    if (denominator <= 0)
        return value;
    // A 64-bit product, so a coordinate times a width cannot overflow int.
    const std::int64_t product = std::int64_t(value) * numerator;
    std::int64_t quotient = product / denominator;
    // C++ division truncates towards zero. For a negative product with a remainder, one step down
    // makes it a floor: -9 / 2 gives -4, and this makes it -5.
    if (product % denominator != 0 && product < 0)
        --quotient;
    return int(quotient);
}

} // namespace

QPoint MonitorPicture::pixelAt(QPoint root) const
{
    const QRect& r = monitor.rect;
    // Example: a monitor at x = 1920 that is 1920 wide, read as 2880 pixels. Root x = 1922 maps to
    // 2 × 2880 / 1920 = 3.
    return QPoint(scaled(root.x() - r.x(), pixels.width(), r.width()),
                  scaled(root.y() - r.y(), pixels.height(), r.height()));
}

QPoint MonitorPicture::rootOf(QPoint pixel) const
{
    const QRect& r = monitor.rect;
    // The inverse, rounded down: picture pixel 3 maps to 3 × 1920 / 2880 = 2, which is root x
    // 1922.
    return r.topLeft() + QPoint(scaled(pixel.x(), r.width(), pixels.width()), scaled(pixel.y(), r.height(), pixels.height()));
}

DesktopPicture ScreenReader::readDesktop()
{
    DesktopPicture desktop{screenSize(), {}};
    for (Monitor& monitor : monitors()) {
        QImage pixels = read(monitor.rect);
        // monitors() returns a fresh vector, so each Monitor can be moved. read() leaves nothing
        // on the server, hence nullptr.
        desktop.monitors.push_back({std::move(monitor), std::move(pixels), nullptr});
    }
    return desktop;
}

} // namespace platform
