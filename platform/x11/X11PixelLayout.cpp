/*
 * Reads the server's setup to describe how the root window's pixels are laid out, then picks a
 * QImage format from that description and decides whether pixel bytes can pass between the server
 * and the picture unchanged. rootLayout() fills the RootLayout that the other two functions only
 * read.
 */
#include "X11PixelLayout_p.h"

#include "XcbConnection_p.h"

#include <QSysInfo>

namespace platform::x11 {

RootLayout rootLayout(xcb_connection_t* c)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    RootLayout layout;
    layout.screen = xcb::rootScreen(c);
    layout.leastSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    layout.bitsPerPixel = layout.screen->root_depth;
    layout.scanlinePad = setup->bitmap_format_scanline_pad;
    // A pixmap format for the root's depth overrides the depth as bits per pixel. For example,
    // depth 24 is commonly listed as 32 bits per pixel.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == layout.screen->root_depth) {
            layout.bitsPerPixel = f.data->bits_per_pixel;
            layout.scanlinePad = f.data->scanline_pad;
        }
    }
    // Only the root visual sets the palette flag and channels. Without a match, the default 8-8-8
    // channels at shifts 16, 8 and 0 stay.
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

QImage::Format pictureFormatOf(const RootLayout& layout)
{
    // An 8-bit palette maps to Indexed8; any other palette depth falls back to RGB32.
    if (layout.palette)
        return layout.bitsPerPixel == 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
    if (layout.bitsPerPixel == 16 && layout.hasMasks(0xF800, 0x07E0, 0x001F))
        return QImage::Format_RGB16;
    if (layout.bitsPerPixel == 16 && layout.hasMasks(0x7C00, 0x03E0, 0x001F))
        return QImage::Format_RGB555;
    return QImage::Format_RGB32;
}

bool copiesAsIs(const RootLayout& layout, QImage::Format format)
{
    // True when the server's byte order matches this machine's, for example an LSB-first server on
    // a little-endian host.
    const bool hostOrder = layout.leastSignificantFirst == (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
    switch (format) {
    case QImage::Format_Indexed8:
        return layout.bitsPerPixel == 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
        // Only byte order is checked here; pictureFormatOf picks these formats only for their
        // matching masks.
        return hostOrder;
    case QImage::Format_RGB32:
        return hostOrder && layout.bitsPerPixel == 32 && layout.hasMasks(0xFF0000, 0x00FF00, 0x0000FF);
    default:
        return false;
    }
}

} // namespace platform::x11
