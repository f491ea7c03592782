#pragma once

// How the X server lays out the root window's pixels, for code in this
// folder that moves pixels between the server and QImage.

#include <QImage>

#include <xcb/xcb.h>

#include <array>
#include <bit>
#include <cstdint>

namespace platform::x11 {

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

// The layout of the root window of `c`'s screen.
RootLayout rootLayout(xcb_connection_t* c);

// The picture's format: the screen's own where a BMP file has a form for
// it (8-8-8 in 32 bits, 5-6-5 and 5-5-5 in 16, a palette in 8), else 8 bits
// a channel in 32 bits, which keeps every colour the screen can show as an
// 8-bit colour (a 30-bit screen's 10-10-10, a 3-3-2 or a reversed order).
QImage::Format pictureFormatOf(const RootLayout& layout);

// Whether the server's pixels are the bytes of a picture in `format`, and
// the other way round.
bool copiesAsIs(const RootLayout& layout, QImage::Format format);

} // namespace platform::x11
