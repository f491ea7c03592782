#include "X11ScreenReader.h"

#include "X11.h"
#include "XcbConnection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

using xcb::connection;

QImage::Format formatForBitsPerPixel(int bitsPerPixel, int depth)
{
    switch (bitsPerPixel) {
    case 32:
        return QImage::Format_RGB32;
    case 16:
        return depth == 15 ? QImage::Format_RGB555 : QImage::Format_RGB16;
    case 8:
        return QImage::Format_Indexed8;
    default:
        return QImage::Format_RGB32;
    }
}

// The colours of an 8-bit palette display, for pictures read from it.
QList<QRgb> paletteOf(xcb_connection_t* c, const xcb_screen_t* screen)
{
    std::vector<uint32_t> pixels(256);
    for (uint32_t i = 0; i < 256; ++i)
        pixels[i] = i;
    auto r = xcb::reply(xcb_query_colors_reply(c, xcb_query_colors(c, screen->default_colormap, 256, pixels.data()), nullptr));
    QList<QRgb> table(256, qRgb(0, 0, 0));
    if (!r)
        return table;
    const xcb_rgb_t* colours = xcb_query_colors_colors(r.get());
    const int n = xcb_query_colors_colors_length(r.get());
    for (int i = 0; i < n && i < 256; ++i)
        table[i] = qRgb(colours[i].red >> 8, colours[i].green >> 8, colours[i].blue >> 8);
    return table;
}

} // namespace

QImage::Format X11ScreenReader::pictureFormat()
{
    xcb_connection_t* c = connection();
    if (!c)
        return QImage::Format_RGB32;
    const xcb_screen_t* screen = xcb::rootScreen(c);
    return formatForBitsPerPixel(x11::screenDepth(), screen->root_depth);
}

QImage X11ScreenReader::read(const QRect& rect)
{
    xcb_connection_t* c = connection();
    if (!c || rect.isEmpty())
        return {};
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_t* screen = xcb::rootScreen(c);
    const int bpp = x11::screenDepth();
    const QImage::Format format = formatForBitsPerPixel(bpp, screen->root_depth);

    QImage image(rect.size(), format);
    if (format == QImage::Format_Indexed8)
        image.setColorTable(paletteOf(c, screen));
    image.fill(0);

    // The root window only covers the screen; a rectangle reaching past its
    // edges is read where it overlaps and left black elsewhere.
    const QRect root(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const QRect part = rect.intersected(root);
    if (part.isEmpty())
        return image;

    auto r = xcb::reply(xcb_get_image_reply(c,
                                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                                          int16_t(part.x()), int16_t(part.y()),
                                                          uint16_t(part.width()), uint16_t(part.height()), ~0u),
                                            nullptr));
    if (!r)
        return image;

    const uint8_t* data = xcb_get_image_data(r.get());
    const int pad = setup->bitmap_format_scanline_pad;
    const int srcStride = ((part.width() * bpp + pad - 1) / pad) * pad / 8;
    const int rowBytes = part.width() * bpp / 8;
    const int dx = part.x() - rect.x();
    const int dy = part.y() - rect.y();
    for (int y = 0; y < part.height(); ++y) {
        uchar* dst = image.scanLine(dy + y) + dx * bpp / 8;
        std::memcpy(dst, data + std::size_t(y) * srcStride, rowBytes);
    }
    if (format == QImage::Format_RGB32) {
        // The spare byte of a 24-bit display's pixels is undefined; QImage
        // wants it opaque.
        for (int y = dy; y < dy + part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y)) + dx;
            for (int x = 0; x < part.width(); ++x)
                line[x] |= 0xFF000000u;
        }
    }
    return image;
}

QRect X11ScreenReader::primaryDisplay()
{
    return x11::primaryMonitorRect();
}

} // namespace platform
