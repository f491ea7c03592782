// Fuzz target for the BMP encoder: a picture of random size, depth and
// content, given either as a QImage or as a plain memory description, is
// encoded; the header must hold the sizes and offsets worked out here, the
// padding must be clear, and Qt's own BMP reader, written apart from our
// encoder, must read back the picture's colours.
//
// The input:
//   byte 0     the kind of picture (the table below), modulo their number;
//   bytes 1-2  width - 1: byte 1 plus 256 times the low bit of byte 2, so
//              1 to 512;
//   byte 3     height - 1 in its low five bits, so 1 to 32;
//   byte 4     for a memory description, bits 0-2 are spare bytes at the end
//              of each line and bit 7 stores the rows bottom-up (a negative
//              line step); bit 6 adds one to the palette size;
//   byte 5     palette size, 0 to 256 with bit 6 of byte 4;
//   the rest   three bytes (red, green, blue) per palette colour, then the
//              bytes of the picture's memory, line padding included; the
//              rest is read over again as often as needed, and an empty rest
//              reads as zeros.
// Sizes are bounded so that no input takes more than a millisecond or so.

#include "saving/BmpEncoder.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

using saving::BmpEncoder;
using saving::PixelData;
using saving::PixelLayout;

namespace {

// How the picture's memory holds a pixel, as read back below.
enum class Source { Xrgb32, Rgb24, Bgr24, Rgb565, Rgb555, Indexed8, Indexed4, Indexed1Msb, Indexed1Lsb, Gray8 };

struct Kind {
    const char* name;
    std::optional<QImage::Format> format; // none: a plain memory description
    PixelLayout layout;                   // for a memory description
    Source source;
    int memoryBits; // bits per pixel in memory
    int fileBits;   // bits per pixel the file must have
};

const std::array kinds = {
    Kind {"QImage RGB32", QImage::Format_RGB32, {}, Source::Xrgb32, 32, 32},
    Kind {"QImage ARGB32", QImage::Format_ARGB32, {}, Source::Xrgb32, 32, 32},
    Kind {"QImage ARGB32 premultiplied", QImage::Format_ARGB32_Premultiplied, {}, Source::Xrgb32, 32, 32},
    Kind {"QImage RGB888", QImage::Format_RGB888, {}, Source::Rgb24, 24, 24},
    Kind {"QImage BGR888", QImage::Format_BGR888, {}, Source::Bgr24, 24, 24},
    Kind {"QImage RGB16", QImage::Format_RGB16, {}, Source::Rgb565, 16, 16},
    Kind {"QImage RGB555", QImage::Format_RGB555, {}, Source::Rgb555, 16, 16},
    Kind {"QImage Indexed8", QImage::Format_Indexed8, {}, Source::Indexed8, 8, 8},
    Kind {"QImage Mono", QImage::Format_Mono, {}, Source::Indexed1Msb, 1, 1},
    Kind {"QImage MonoLSB", QImage::Format_MonoLSB, {}, Source::Indexed1Lsb, 1, 1},
    Kind {"QImage Grayscale8", QImage::Format_Grayscale8, {}, Source::Gray8, 8, 32},
    Kind {"memory Xrgb32", {}, PixelLayout::Xrgb32, Source::Xrgb32, 32, 32},
    Kind {"memory Rgb24", {}, PixelLayout::Rgb24, Source::Rgb24, 24, 24},
    Kind {"memory Bgr24", {}, PixelLayout::Bgr24, Source::Bgr24, 24, 24},
    Kind {"memory Rgb565", {}, PixelLayout::Rgb565, Source::Rgb565, 16, 16},
    Kind {"memory Rgb555", {}, PixelLayout::Rgb555, Source::Rgb555, 16, 16},
    Kind {"memory Indexed8", {}, PixelLayout::Indexed8, Source::Indexed8, 8, 8},
    Kind {"memory Indexed4", {}, PixelLayout::Indexed4, Source::Indexed4, 4, 4},
    Kind {"memory Indexed1Msb", {}, PixelLayout::Indexed1Msb, Source::Indexed1Msb, 1, 1},
    Kind {"memory Indexed1Lsb", {}, PixelLayout::Indexed1Lsb, Source::Indexed1Lsb, 1, 1},
};

struct Input {
    const Kind* kind;
    int width;
    int height;
    int spareBytes;
    bool bottomUp;
    std::vector<QRgb> palette;
    std::vector<unsigned char> stream; // what is left, read round and round

    unsigned char byte(std::size_t i) const { return stream.empty() ? 0 : stream[i % stream.size()]; }
};

Input readInput(const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 6> head {};
    if (size != 0)
        std::memcpy(head.data(), data, std::min(size, head.size()));
    Input input;
    input.kind = &kinds[head[0] % kinds.size()];
    input.width = 1 + head[1] + 256 * (head[2] & 1);
    input.height = 1 + (head[3] & 31);
    input.spareBytes = head[4] & 7;
    input.bottomUp = (head[4] & 0x80) != 0;
    const int colours = head[5] + ((head[4] >> 6) & 1);
    if (size > head.size())
        input.stream.assign(data + head.size(), data + size);
    for (int i = 0; i < colours; ++i)
        input.palette.push_back(qRgb(input.byte(3 * i), input.byte(3 * i + 1), input.byte(3 * i + 2)));
    return input;
}

// The input and what went wrong, then a crash for the fuzzer to keep.
[[noreturn]] void fail(const Input& input, const char* what, long long got, long long expected)
{
    std::fprintf(stderr, "%s %dx%d (%d spare bytes, %s, %zu colours): %s is %lld, expected %lld\n", input.kind->name,
                 input.width, input.height, input.spareBytes, input.bottomUp ? "bottom-up" : "top-down",
                 input.palette.size(), what, got, expected);
    std::abort();
}

void expectEqual(const Input& input, const char* what, long long got, long long expected)
{
    if (got != expected)
        fail(input, what, got, expected);
}

unsigned fileByte(const QByteArray& file, std::size_t offset)
{
    return static_cast<unsigned char>(file[qsizetype(offset)]);
}

// Header numbers, read a byte at a time, least significant first.
std::uint32_t fileNumber(const QByteArray& file, std::size_t offset, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | fileByte(file, offset + std::size_t(i));
    return value;
}

// The colour a pixel of the picture has, as 0xRRGGBB, from its memory.
// Pixels of the 16-bit layouts come as 5 bits a channel (0x00RRGGBB with
// each channel 0 to 31), since the file keeps no more than that.
std::uint32_t sourceColour(Source source, const unsigned char* line, int x, const std::vector<QRgb>& palette)
{
    const auto fromPalette = [&](unsigned index) {
        return index < palette.size() ? palette[index] & 0xFFFFFF : 0u;
    };
    const auto word16 = [&] {
        std::uint16_t word;
        std::memcpy(&word, line + 2 * x, 2);
        return unsigned(word);
    };
    switch (source) {
    case Source::Xrgb32: {
        std::uint32_t word;
        std::memcpy(&word, line + 4 * x, 4);
        return word & 0xFFFFFF;
    }
    case Source::Rgb24:
        return qRgb(line[3 * x], line[3 * x + 1], line[3 * x + 2]) & 0xFFFFFF;
    case Source::Bgr24:
        return qRgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]) & 0xFFFFFF;
    case Source::Rgb565: {
        const unsigned w = word16();
        return (w >> 11) << 16 | ((w >> 5 & 63) >> 1) << 8 | (w & 31);
    }
    case Source::Rgb555: {
        const unsigned w = word16();
        return (w >> 10 & 31) << 16 | (w >> 5 & 31) << 8 | (w & 31);
    }
    case Source::Indexed8:
        return fromPalette(line[x]);
    case Source::Indexed4:
        return fromPalette(x % 2 == 0 ? line[x / 2] >> 4 : line[x / 2] & 15);
    case Source::Indexed1Msb:
        return fromPalette(line[x / 8] >> (7 - x % 8) & 1);
    case Source::Indexed1Lsb:
        return fromPalette(line[x / 8] >> (x % 8) & 1);
    case Source::Gray8:
        return qRgb(line[x], line[x], line[x]) & 0xFFFFFF;
    }
    return 0;
}

void checkHeaders(const Input& input, const QByteArray& file, const std::vector<QRgb>& palette)
{
    const int bits = input.kind->fileBits;
    const std::uint32_t colours = bits <= 8 ? 1u << bits : 0u;
    const std::uint32_t rowBytes = (std::uint32_t(input.width) * std::uint32_t(bits) + 31) / 32 * 4;
    const std::uint32_t imageSize = rowBytes * std::uint32_t(input.height);
    const std::uint32_t offBits = 14 + 40 + 4 * colours;

    expectEqual(input, "file length", file.size(), offBits + imageSize);
    expectEqual(input, "bfType", fileNumber(file, 0, 2), 'B' | 'M' << 8);
    expectEqual(input, "bfSize", fileNumber(file, 2, 4), file.size());
    expectEqual(input, "bfReserved1", fileNumber(file, 6, 2), 0);
    expectEqual(input, "bfReserved2", fileNumber(file, 8, 2), 0);
    expectEqual(input, "bfOffBits", fileNumber(file, 10, 4), offBits);
    expectEqual(input, "biSize", fileNumber(file, 14, 4), 40);
    expectEqual(input, "biWidth", fileNumber(file, 18, 4), input.width);
    expectEqual(input, "biHeight", fileNumber(file, 22, 4), input.height);
    expectEqual(input, "biPlanes", fileNumber(file, 26, 2), 1);
    expectEqual(input, "biBitCount", fileNumber(file, 28, 2), bits);
    expectEqual(input, "biCompression", fileNumber(file, 30, 4), 0);
    expectEqual(input, "biSizeImage", fileNumber(file, 34, 4), imageSize);
    expectEqual(input, "biXPelsPerMeter", fileNumber(file, 38, 4), 0);
    expectEqual(input, "biYPelsPerMeter", fileNumber(file, 42, 4), 0);
    expectEqual(input, "biClrUsed", fileNumber(file, 46, 4), colours);
    expectEqual(input, "biClrImportant", fileNumber(file, 50, 4), 0);

    for (std::uint32_t i = 0; i < colours; ++i) {
        const std::uint32_t expected = i < palette.size() ? palette[i] & 0xFFFFFF : 0;
        expectEqual(input, "colour table entry (0xRRGGBB, then the spare byte)", fileNumber(file, 54 + 4 * i, 3),
                    expected);
        expectEqual(input, "colour table spare byte", fileByte(file, 54 + 4 * i + 3), 0);
    }

    // Everything that is not a pixel's colour is zero, so that the file
    // depends on the picture alone: the bits after a row's last pixel, the
    // spare byte of a 32-bit pixel, the top bit of a 16-bit one.
    const std::uint64_t usedBits = std::uint64_t(input.width) * std::uint64_t(bits);
    for (int row = 0; row < input.height; ++row) {
        const std::size_t start = offBits + std::size_t(row) * rowBytes;
        for (std::uint64_t bit = usedBits; bit < std::uint64_t(rowBytes) * 8; ++bit) {
            if (fileByte(file, start + bit / 8) >> (7 - bit % 8) & 1)
                fail(input, "a padding bit after the last pixel of a row", 1, 0);
        }
        for (int x = 0; bits == 32 && x < input.width; ++x)
            expectEqual(input, "spare byte of a 32-bit pixel", fileByte(file, start + 4 * std::size_t(x) + 3), 0);
        for (int x = 0; bits == 16 && x < input.width; ++x)
            expectEqual(input, "top bit of a 16-bit pixel", fileByte(file, start + 2 * std::size_t(x) + 1) >> 7, 0);
    }
}

void checkDecoded(const Input& input, const QByteArray& file, const unsigned char* topRow,
                  std::ptrdiff_t bytesPerLine, const std::vector<QRgb>& palette)
{
    QImage decoded;
    if (!decoded.loadFromData(file, "BMP"))
        fail(input, "Qt reading the file (1 = read)", 0, 1);
    expectEqual(input, "decoded width", decoded.width(), input.width);
    expectEqual(input, "decoded height", decoded.height(), input.height);
    const bool fiveBits = input.kind->fileBits == 16;
    for (int y = 0; y < input.height; ++y) {
        const unsigned char* line = topRow + y * bytesPerLine;
        for (int x = 0; x < input.width; ++x) {
            const std::uint32_t expected = sourceColour(input.kind->source, line, x, palette);
            const QRgb read = decoded.pixel(x, y);
            // A reader may widen 5 bits to 8 either way; the top 5 are the value.
            const std::uint32_t got = fiveBits ? std::uint32_t(qRed(read) >> 3 << 16 | qGreen(read) >> 3 << 8
                                                               | qBlue(read) >> 3)
                                               : read & 0xFFFFFF;
            if (got != expected) {
                std::fprintf(stderr, "pixel (%d, %d):\n", x, y);
                fail(input, fiveBits ? "decoded colour (5 bits a channel)" : "decoded colour", got, expected);
            }
        }
    }
}

void fillFromStream(const Input& input, unsigned char* memory, std::size_t size)
{
    const std::size_t skip = 3 * input.palette.size();
    for (std::size_t i = 0; i < size; ++i)
        memory[i] = input.byte(skip + i);
}

void fuzzImage(const Input& input)
{
    QImage image(input.width, input.height, *input.kind->format);
    if (image.isNull())
        fail(input, "QImage allocation (1 = made)", 0, 1);
    fillFromStream(input, image.bits(), std::size_t(image.sizeInBytes()));
    if (image.format() == QImage::Format_Indexed8 || image.depth() == 1)
        image.setColorTable(QList<QRgb>(input.palette.begin(), input.palette.end()));
    const QByteArray file = BmpEncoder(image).encode();
    const QList<QRgb> table = image.colorTable();
    const std::vector<QRgb> palette(table.begin(), table.end());
    checkHeaders(input, file, palette);
    checkDecoded(input, file, image.constBits(), image.bytesPerLine(), palette);
}

void fuzzMemory(const Input& input)
{
    const std::size_t packed = (std::size_t(input.width) * std::size_t(input.kind->memoryBits) + 7) / 8;
    const std::size_t line = packed + std::size_t(input.spareBytes);
    std::vector<unsigned char> memory(line * std::size_t(input.height));
    fillFromStream(input, memory.data(), memory.size());

    PixelData pixels;
    pixels.layout = input.kind->layout;
    pixels.width = input.width;
    pixels.height = input.height;
    pixels.bytesPerLine = input.bottomUp ? -std::ptrdiff_t(line) : std::ptrdiff_t(line);
    pixels.topRow = input.bottomUp ? memory.data() + (memory.size() - line) : memory.data();
    pixels.palette = input.palette;
    expectEqual(input, "bmpBitsPerPixel", saving::bmpBitsPerPixel(pixels.layout), input.kind->fileBits);

    const QByteArray file = BmpEncoder(pixels).encode();
    checkHeaders(input, file, input.palette);
    checkDecoded(input, file, pixels.topRow, pixels.bytesPerLine, input.palette);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = readInput(data, size);
    if (input.kind->format)
        fuzzImage(input);
    else
        fuzzMemory(input);
    return 0;
}
