#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace saving {

// How one row of a picture lies in memory. Words are in the machine's own
// byte order, as QImage keeps them.
enum class PixelLayout {
    Xrgb32,      // 32-bit words 0xXXRRGGBB; the top byte carries no colour
    Rgb24,       // bytes red, green, blue
    Bgr24,       // bytes blue, green, red
    Rgb565,      // 16-bit words rrrrrggg gggbbbbb
    Rgb555,      // 16-bit words xrrrrrgg gggbbbbb
    Indexed8,    // one palette index per byte
    Indexed4,    // two indices per byte, the left pixel in the high nibble
    Indexed1Msb, // eight indices per byte, the left pixel in the top bit
    Indexed1Lsb, // eight indices per byte, the left pixel in the low bit
};

// A picture as plain memory. The encoder only reads it, during encode(), so
// depths that QImage cannot hold (4 bits per pixel) can be written too.
struct PixelData {
    PixelLayout layout = PixelLayout::Xrgb32;
    int width = 0;
    int height = 0;
    const unsigned char* topRow = nullptr;
    std::ptrdiff_t bytesPerLine = 0;
    // Colours as 0xAARRGGBB for the indexed layouts; alpha is not written.
    std::span<const QRgb> palette;
};

// Bits per pixel that a BMP file gets for the layout: the picture's own.
int bmpBitsPerPixel(PixelLayout layout);

// Makes the bytes of an uncompressed Windows BMP file that keeps the
// picture's own depth: 32, 24, 16 (5-5-5), 8, 4 or 1 bits per pixel, rows
// bottom-up, a colour table of 2^bits entries for the indexed depths.
//
// Throws std::invalid_argument for an empty picture or a description that
// cannot be right (a line shorter than its pixels), and std::length_error
// for a picture too large for the 32-bit sizes of the file's header.
class BmpEncoder {
public:
    explicit BmpEncoder(const PixelData& pixels);

    // RGB32 and ARGB32 (either kind) are written with 32 bits, RGB888 and
    // BGR888 with 24, RGB16 and RGB555 with 16 (as 5-5-5), Indexed8 with 8,
    // Mono and MonoLSB with 1. Any other format is converted to RGB32 first.
    // Alpha is dropped: a premultiplied picture is written as it would look
    // over black. The encoder keeps a shallow copy of the picture, so it
    // stays valid whatever the caller does with its own.
    explicit BmpEncoder(const QImage& picture);

    // The length of the file that encode() makes. Throws as encode() does,
    // so a caller can refuse a picture before it makes any file.
    std::uint64_t fileSize() const;

    QByteArray encode() const;

    // Makes the same bytes as encode(), handing them to `sink` in order a
    // piece at a time: the headers and whole rows, up to `chunkBytes` a
    // piece (more only when one row is longer). One buffer of that size is
    // reused for every piece, so a large picture never needs its whole
    // file in memory. An exception from `sink` ends the encoding.
    void encode(const std::function<void(std::span<const char> bytes)>& sink,
                std::size_t chunkBytes = defaultChunkBytes) const;

    // A small fraction of a large screen's file, and large enough that the
    // calls per piece cost nothing next to the bytes: pieces of 64 KiB to
    // 8 MiB saved a 4K screen in about the same time here, the smaller
    // ones a little slower.
    static constexpr std::size_t defaultChunkBytes = 1024 * 1024;

private:
    QImage m_picture;
    QList<QRgb> m_palette;
    PixelData m_pixels;
};

} // namespace saving
