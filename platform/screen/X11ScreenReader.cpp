#include "X11ScreenReader.h"

#include "platform/x11/X11.h"
#include "platform/x11/X11PixelLayout_p.h"
#include "platform/x11/XcbConnection_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

using xcb::connection;
using xcb::Reply;
using x11::copiesAsIs;
using x11::pictureFormatOf;
using x11::RootLayout;
using x11::rootLayout;

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(X11ScreenReader)
};

// A GetImage reply is held whole in memory next to the picture; reading a
// large rectangle in bands of about this size keeps that copy small.
constexpr std::size_t kBandBytes = 4u << 20;

// One pixel value of `bytes` bytes, in the server's byte order.
std::uint32_t pixelAt(const std::uint8_t* at, int bytes, bool leastSignificantFirst)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[leastSignificantFirst ? bytes - 1 - i : i];
    return value;
}

// The colours of an 8-bit palette display, for pictures read from it.
QList<QRgb> paletteOf(xcb_connection_t* c, const xcb_screen_t* screen)
{
    std::vector<uint32_t> pixels(256);
    for (uint32_t i = 0; i < 256; ++i)
        pixels[i] = i;
    auto r = xcb::reply(
        xcb_query_colors_reply(c, xcb_query_colors(c, screen->default_colormap, 256, pixels.data()), nullptr));
    QList<QRgb> table(256, qRgb(0, 0, 0));
    if (!r)
        return table;
    const xcb_rgb_t* colours = xcb_query_colors_colors(r.get());
    const int n = xcb_query_colors_colors_length(r.get());
    for (int i = 0; i < n && i < 256; ++i)
        table[i] = qRgb(colours[i].red >> 8, colours[i].green >> 8, colours[i].blue >> 8);
    return table;
}

// Puts the reply's rows, of the root's `part` starting at `origin` in the
// picture, into `image`.
void putRows(QImage& image, const RootLayout& layout, const Reply<xcb_get_image_reply_t>& reply, const QRect& part,
             QPoint origin)
{
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    const int pad = layout.scanlinePad;
    const std::size_t stride = std::size_t((part.width() * layout.bitsPerPixel + pad - 1) / pad) * pad / 8;
    const QImage::Format format = image.format();
    if (copiesAsIs(layout, format)) {
        const std::size_t bytes = std::size_t(part.width()) * layout.bitsPerPixel / 8;
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(image.scanLine(origin.y() + y) + std::size_t(origin.x()) * layout.bitsPerPixel / 8,
                        data + std::size_t(y) * stride, bytes);
        if (format == QImage::Format_RGB32) {
            // The spare byte of a 24-bit display's pixels is undefined;
            // QImage wants it opaque.
            for (int y = 0; y < part.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(origin.y() + y)) + origin.x();
                for (int x = 0; x < part.width(); ++x)
                    line[x] |= 0xFF000000u;
            }
        }
        return;
    }
    // Any other layout goes through the visual's channel masks, pixel by
    // pixel, into 8 bits a channel. Pixels narrower than a byte come only
    // from displays the program refuses at start.
    if (format != QImage::Format_RGB32 || layout.bitsPerPixel % 8 != 0 || layout.bitsPerPixel > 32)
        return;
    const int bytes = layout.bitsPerPixel / 8;
    const auto& [red, green, blue] = layout.channels;
    for (int y = 0; y < part.height(); ++y) {
        const std::uint8_t* in = data + std::size_t(y) * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(origin.y() + y)) + origin.x();
        for (int x = 0; x < part.width(); ++x, in += bytes) {
            const std::uint32_t pixel = pixelAt(in, bytes, layout.leastSignificantFirst);
            out[x] = qRgb(red.to8Bits(pixel), green.to8Bits(pixel), blue.to8Bits(pixel));
        }
    }
}

// The pixels of `drawable` (of `bounds`) in `rect`, in bands; what lies
// outside `bounds` reads black.
QImage readDrawable(xcb_connection_t* c, xcb_drawable_t drawable, const QRect& bounds, const QRect& rect)
{
    const RootLayout layout = rootLayout(c);
    const QImage::Format format = pictureFormatOf(layout);

    QImage image = checkedPicture(QImage(rect.size(), format), rect.size());
    if (format == QImage::Format_Indexed8)
        image.setColorTable(paletteOf(c, layout.screen));
    image.fill(0);

    const QRect part = rect.intersected(bounds);
    if (part.isEmpty())
        return image;

    const std::size_t rowBytes = std::size_t(part.width()) * std::max(layout.bitsPerPixel, 8) / 8;
    const int bandRows = int(std::clamp<std::size_t>(kBandBytes / std::max<std::size_t>(rowBytes, 1), 1, 0x7FFF));
    for (int top = part.top(); top <= part.bottom(); top += bandRows) {
        const QRect band(part.left(), top, part.width(), std::min(bandRows, part.bottom() + 1 - top));
        xcb_generic_error_t* refusal = nullptr;
        const auto reply = xcb::reply(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(band.x()),
                                              int16_t(band.y()), uint16_t(band.width()), uint16_t(band.height()),
                                              ~0u),
                                &refusal));
        std::free(refusal);
        // A band the server refuses (the screen shrank under the read, or the
        // server went away) fails the whole read: the bands read so far and
        // black below would pass for the screen.
        if (!reply)
            throw ScreenReadError(Texts::tr("The screen could not be read whole: the X server refused part of it, "
                                            "as when the screen changes size during the read. Try again.")
                                      .toStdString());
        putRows(image, layout, reply, band, band.topLeft() - rect.topLeft());
    }
    return image;
}

} // namespace

QImage::Format X11DisplayLayout::pictureFormat()
{
    xcb_connection_t* c = connection();
    return c ? pictureFormatOf(rootLayout(c)) : QImage::Format_RGB32;
}

QRect X11DisplayLayout::primaryDisplay()
{
    return x11::primaryMonitorRect();
}

QSize X11DisplayLayout::screenSize()
{
    const QSize root = x11::rootSize();
    if (!root.isEmpty())
        return root;
    // No X server to ask: the screens' bounds, in device pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect all = screen->virtualGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return QSize(qRound((all.x() + all.width()) * ratio), qRound((all.y() + all.height()) * ratio));
}

std::vector<Monitor> X11DisplayLayout::monitors()
{
    std::vector<Monitor> found;
    for (const x11::Monitor& monitor : x11::monitors())
        found.push_back({QString::fromUtf8(monitor.name), monitor.rect});
    if (found.empty())
        found.push_back({QStringLiteral("screen"), QRect(QPoint(0, 0), screenSize())});
    return found;
}

QSize X11ScreenReader::screenSize()
{
    return m_layout.screenSize();
}

std::vector<Monitor> X11ScreenReader::monitors()
{
    return m_layout.monitors();
}

QImage::Format X11ScreenReader::pictureFormat()
{
    return m_layout.pictureFormat();
}

QImage X11ScreenReader::read(const QRect& rect)
{
    xcb_connection_t* c = connection();
    if (!c || rect.isEmpty())
        return {};
    // The root window only covers the screen; a rectangle reaching past its
    // edges is read where it overlaps and left black elsewhere.
    const xcb_screen_t* screen = xcb::rootScreen(c);
    return readDrawable(c, screen->root, QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels), rect);
}

DesktopPicture X11ScreenReader::readDesktop()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    const xcb_screen_t* screen = xcb::rootScreen(c);
    const QRect root(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    DesktopPicture desktop{root.size(), {}};
    for (Monitor& monitor : monitors()) {
        monitor.rect = monitor.rect.intersected(root);
        if (monitor.rect.isEmpty())
            continue;
        // The server copies each monitor first, and the picture is read from
        // that copy: the picture and the copy a window shows are the same
        // pixels, whatever the screen does meanwhile.
        std::shared_ptr<const x11::ScreenCopy> copy = x11::copyScreen(monitor.rect);
        MonitorPicture picture{std::move(monitor), {}, std::move(copy)};
        const QRect whole(QPoint(0, 0), picture.monitor.rect.size());
        picture.pixels = picture.onServer ? readDrawable(c, picture.onServer->pixmap(), whole, whole)
                                          : read(picture.monitor.rect);
        desktop.monitors.push_back(std::move(picture));
    }
    return desktop;
}

QRect X11ScreenReader::primaryDisplay()
{
    return m_layout.primaryDisplay();
}

} // namespace platform
