#include "X11ScreenReader.h"

#include "X11.h"
#include "XcbConnection.h"

#include <QGuiApplication>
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

// A GetImage reply is held whole in memory next to the picture; reading a
// large rectangle in bands of about this size keeps that copy small.
constexpr std::size_t kBandBytes = 4u << 20;

// One colour channel of a pixel value, as the visual's mask places it.
struct Channel {
    int shift = 0;
    int bits = 0;

    static Channel of(std::uint32_t mask)
    {
        if (mask == 0)
            return {};
        return {std::countr_zero(mask), std::popcount(mask)};
    }

    std::uint32_t mask() const { return bits == 0 ? 0 : ((0xFFFFFFFFu >> (32 - bits)) << shift); }

    // The channel as 8 bits. Deeper channels keep their top 8 bits, which
    // gives back exactly the 8-bit colour that was widened onto them;
    // shallower ones repeat their bits (5 bits abcde become abcdeabc), so
    // that full intensity stays 255.
    int to8Bits(std::uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        const std::uint32_t value = (pixel >> shift) & (0xFFFFFFFFu >> (32 - bits));
        if (bits >= 8)
            return int(value >> (bits - 8));
        std::uint32_t widened = 0;
        int filled = 0;
        for (; filled < 8; filled += bits)
            widened = (widened << bits) | value;
        return int(widened >> (filled - 8));
    }
};

// How the root window's pixels lie in a GetImage reply: the pixmap format
// of the root's depth, the server's byte order and the root visual's
// channels.
struct RootLayout {
    const xcb_screen_t* screen = nullptr;
    int bitsPerPixel = 32;
    int scanlinePad = 32;
    bool leastSignificantFirst = true;
    bool palette = false;
    std::array<Channel, 3> channels{Channel{16, 8}, Channel{8, 8}, Channel{0, 8}};

    bool hasMasks(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const
    {
        return channels[0].mask() == red && channels[1].mask() == green && channels[2].mask() == blue;
    }
};

RootLayout rootLayout(xcb_connection_t* c)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    RootLayout layout;
    layout.screen = xcb::rootScreen(c);
    layout.leastSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    layout.bitsPerPixel = layout.screen->root_depth;
    layout.scanlinePad = setup->bitmap_format_scanline_pad;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == layout.screen->root_depth) {
            layout.bitsPerPixel = f.data->bits_per_pixel;
            layout.scanlinePad = f.data->scanline_pad;
        }
    }
    for (auto d = xcb_screen_allowed_depths_iterator(layout.screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != layout.screen->root_visual)
                continue;
            layout.palette = v.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR
                          && v.data->_class != XCB_VISUAL_CLASS_DIRECT_COLOR;
            layout.channels = {Channel::of(v.data->red_mask), Channel::of(v.data->green_mask),
                               Channel::of(v.data->blue_mask)};
        }
    }
    return layout;
}

// The picture's format: the screen's own where a BMP file has a form for
// it (8-8-8 in 32 bits, 5-6-5 and 5-5-5 in 16, a palette in 8), else 8 bits
// a channel in 32 bits, which keeps every colour the screen can show as an
// 8-bit colour (a 30-bit screen's 10-10-10, a 3-3-2 or a reversed order).
QImage::Format pictureFormatOf(const RootLayout& layout)
{
    if (layout.palette)
        return layout.bitsPerPixel == 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
    if (layout.bitsPerPixel == 16 && layout.hasMasks(0xF800, 0x07E0, 0x001F))
        return QImage::Format_RGB16;
    if (layout.bitsPerPixel == 16 && layout.hasMasks(0x7C00, 0x03E0, 0x001F))
        return QImage::Format_RGB555;
    return QImage::Format_RGB32;
}

// Whether the reply's pixels are the picture's bytes already.
bool copiesAsIs(const RootLayout& layout, QImage::Format format)
{
    const bool hostOrder = layout.leastSignificantFirst == (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
    switch (format) {
    case QImage::Format_Indexed8:
        return layout.bitsPerPixel == 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
        return hostOrder;
    case QImage::Format_RGB32:
        return hostOrder && layout.bitsPerPixel == 32 && layout.hasMasks(0xFF0000, 0x00FF00, 0x0000FF);
    default:
        return false;
    }
}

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

} // namespace

QImage::Format X11ScreenReader::pictureFormat()
{
    xcb_connection_t* c = connection();
    return c ? pictureFormatOf(rootLayout(c)) : QImage::Format_RGB32;
}

QImage X11ScreenReader::read(const QRect& rect)
{
    xcb_connection_t* c = connection();
    if (!c || rect.isEmpty())
        return {};
    const RootLayout layout = rootLayout(c);
    const QImage::Format format = pictureFormatOf(layout);

    QImage image = checkedPicture(QImage(rect.size(), format), rect.size());
    if (format == QImage::Format_Indexed8)
        image.setColorTable(paletteOf(c, layout.screen));
    image.fill(0);

    // The root window only covers the screen; a rectangle reaching past its
    // edges is read where it overlaps and left black elsewhere.
    const QRect root(0, 0, layout.screen->width_in_pixels, layout.screen->height_in_pixels);
    const QRect part = rect.intersected(root);
    if (part.isEmpty())
        return image;

    const std::size_t rowBytes = std::size_t(part.width()) * std::max(layout.bitsPerPixel, 8) / 8;
    const int bandRows = int(std::clamp<std::size_t>(kBandBytes / std::max<std::size_t>(rowBytes, 1), 1, 0x7FFF));
    for (int top = part.top(); top <= part.bottom(); top += bandRows) {
        const QRect band(part.left(), top, part.width(), std::min(bandRows, part.bottom() + 1 - top));
        const auto reply = xcb::reply(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, layout.screen->root, int16_t(band.x()),
                                              int16_t(band.y()), uint16_t(band.width()), uint16_t(band.height()),
                                              ~0u),
                                nullptr));
        if (!reply)
            break;
        putRows(image, layout, reply, band, band.topLeft() - rect.topLeft());
    }
    return image;
}

QRect X11ScreenReader::primaryDisplay()
{
    return x11::primaryMonitorRect();
}

} // namespace platform
