#include "BmpEncoder.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace saving {

namespace {

// The texts of this file, for translators: the error box shows the one
// about a picture too large. The others are the caller's mistakes.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BmpEncoder)
};

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t colourEntrySize = 4;
constexpr std::uint32_t biRgb = 0;

// Writes the header's numbers least significant byte first, which is how the
// file stores them whatever the machine's own order.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(char* out)
        : m_out(out)
    {
    }

    void u16(std::uint16_t value)
    {
        m_out[0] = char(value & 0xFF);
        m_out[1] = char(value >> 8);
        m_out += 2;
    }

    void u32(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_out[i] = char((value >> (8 * i)) & 0xFF);
        m_out += 4;
    }

    void i32(std::int32_t value) { u32(std::uint32_t(value)); }

    void bytes(const char* data, std::size_t count)
    {
        std::memcpy(m_out, data, count);
        m_out += count;
    }

private:
    char* m_out;
};

std::uint64_t packedRowBytes(PixelLayout layout, int width)
{
    return (std::uint64_t(width) * std::uint64_t(bmpBitsPerPixel(layout)) + 7) / 8;
}

// Each row in the file starts on a 4-byte boundary.
std::uint64_t paddedRowBytes(PixelLayout layout, int width)
{
    return (packedRowBytes(layout, width) + 3) / 4 * 4;
}

bool isIndexed(PixelLayout layout)
{
    return bmpBitsPerPixel(layout) <= 8;
}

std::uint16_t loadWord16(const unsigned char* in)
{
    std::uint16_t word;
    std::memcpy(&word, in, sizeof word);
    return word;
}

std::uint32_t loadWord32(const unsigned char* in)
{
    std::uint32_t word;
    std::memcpy(&word, in, sizeof word);
    return word;
}

void storeLittle16(char* out, std::uint16_t value)
{
    out[0] = char(value & 0xFF);
    out[1] = char(value >> 8);
}

// The spare byte of a screen pixel holds whatever the capture left there
// (0xFF from QImage); the file gets 0 so the same picture always makes the
// same file. On a little-endian machine a word in memory already reads
// blue, green, red, spare, so one mask per pixel is all the work; doing two
// pixels per 64-bit word halves the loop's count.
void writeXrgb32(char* out, const unsigned char* in, int width)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t colourBits = 0x00FFFFFF00FFFFFFull;
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time where the processor can (every x86-64 one):
        // saving a large screen is bound by this loop and the disk.
        const __m128i fourColours = _mm_set1_epi32(0x00FFFFFF);
        for (; x + 4 <= width; x += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_and_si128(four, fourColours));
        }
#endif
        for (; x + 2 <= width; x += 2) {
            std::uint64_t pair;
            std::memcpy(&pair, in + 4 * x, sizeof pair);
            pair &= colourBits;
            std::memcpy(out + 4 * x, &pair, sizeof pair);
        }
        if (x < width) {
            const std::uint32_t pixel = loadWord32(in + 4 * x) & 0x00FFFFFFu;
            std::memcpy(out + 4 * x, &pixel, sizeof pixel);
        }
    } else {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = loadWord32(in + 4 * x);
            out[4 * x + 0] = char(pixel & 0xFF);
            out[4 * x + 1] = char((pixel >> 8) & 0xFF);
            out[4 * x + 2] = char((pixel >> 16) & 0xFF);
            out[4 * x + 3] = 0;
        }
    }
}

void writeRgb24(char* out, const unsigned char* in, int width)
{
    for (int x = 0; x < width; ++x) {
        out[3 * x + 0] = char(in[3 * x + 2]);
        out[3 * x + 1] = char(in[3 * x + 1]);
        out[3 * x + 2] = char(in[3 * x + 0]);
    }
}

// The file's 16-bit layout is 5-5-5, which every reader knows without masks;
// green's sixth bit has no place there and is dropped.
void writeRgb565(char* out, const unsigned char* in, int width)
{
    for (int x = 0; x < width; ++x) {
        const std::uint16_t pixel = loadWord16(in + 2 * x);
        const std::uint16_t redAndGreen = (pixel >> 1) & 0x7FE0;
        storeLittle16(out + 2 * x, std::uint16_t(redAndGreen | (pixel & 0x001F)));
    }
}

// The top bit is unused in 5-5-5 and is cleared so that a reader that looks
// at it sees nothing.
void writeRgb555(char* out, const unsigned char* in, int width)
{
    for (int x = 0; x < width; ++x)
        storeLittle16(out + 2 * x, std::uint16_t(loadWord16(in + 2 * x) & 0x7FFF));
}

unsigned char reverseBits(unsigned char byte)
{
    unsigned char reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        reversed |= ((byte >> bit) & 1) << (7 - bit);
    return reversed;
}

void writeIndexed1Lsb(char* out, const unsigned char* in, std::size_t count)
{
    static const auto table = [] {
        std::array<unsigned char, 256> reversed {};
        for (int byte = 0; byte < 256; ++byte)
            reversed[byte] = reverseBits(static_cast<unsigned char>(byte));
        return reversed;
    }();
    for (std::size_t i = 0; i < count; ++i)
        out[i] = char(table[in[i]]);
}

void writeRow(PixelLayout layout, char* out, const unsigned char* in, int width)
{
    const std::size_t packed = packedRowBytes(layout, width);
    switch (layout) {
    case PixelLayout::Xrgb32:
        writeXrgb32(out, in, width);
        return;
    case PixelLayout::Rgb24:
        writeRgb24(out, in, width);
        return;
    case PixelLayout::Rgb565:
        writeRgb565(out, in, width);
        return;
    case PixelLayout::Rgb555:
        writeRgb555(out, in, width);
        return;
    case PixelLayout::Indexed1Lsb:
        writeIndexed1Lsb(out, in, packed);
        break;
    case PixelLayout::Bgr24:
    case PixelLayout::Indexed8:
    case PixelLayout::Indexed4:
    case PixelLayout::Indexed1Msb:
        std::memcpy(out, in, packed);
        break;
    }
    // The bits after the last pixel of a packed row are whatever the source
    // had there; clearing them makes the file depend on the pixels alone.
    const int usedBits = int((std::uint64_t(width) * bmpBitsPerPixel(layout)) % 8);
    if (usedBits != 0)
        out[packed - 1] = char(static_cast<unsigned char>(out[packed - 1]) & (0xFF00 >> usedBits));
}

void checkDescription(const PixelData& pixels)
{
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.topRow == nullptr)
        throw std::invalid_argument("Cannot encode an empty picture");
    const std::uint64_t packed = packedRowBytes(pixels.layout, pixels.width);
    const std::uint64_t lineMagnitude = pixels.bytesPerLine < 0 ? std::uint64_t(-pixels.bytesPerLine)
                                                                : std::uint64_t(pixels.bytesPerLine);
    if (pixels.height > 1 && lineMagnitude < packed)
        throw std::invalid_argument("Picture rows overlap: bytes per line is shorter than a row");
}

// The sizes of the parts of one picture's file.
struct FileShape {
    int bits = 0;
    std::uint64_t colourCount = 0;
    std::uint64_t packed = 0;
    std::uint64_t padded = 0;
    std::uint64_t imageSize = 0;
    std::uint64_t pixelOffset = 0;
    std::uint64_t fileSize = 0;
};

FileShape shapeOf(const PixelData& pixels)
{
    checkDescription(pixels);
    FileShape shape;
    shape.bits = bmpBitsPerPixel(pixels.layout);
    shape.colourCount = isIndexed(pixels.layout) ? (std::uint64_t(1) << shape.bits) : 0;
    shape.packed = packedRowBytes(pixels.layout, pixels.width);
    shape.padded = paddedRowBytes(pixels.layout, pixels.width);
    shape.imageSize = shape.padded * std::uint64_t(pixels.height);
    shape.pixelOffset = fileHeaderSize + infoHeaderSize + colourEntrySize * shape.colourCount;
    shape.fileSize = shape.pixelOffset + shape.imageSize;
    if (shape.fileSize > std::numeric_limits<std::uint32_t>::max()
        || shape.fileSize > std::uint64_t(std::numeric_limits<qsizetype>::max()))
        throw std::length_error(Texts::tr("Picture is too large for a BMP file").toStdString());
    return shape;
}

// Writes everything before the pixel rows: `shape.pixelOffset` bytes.
void writeHeaders(char* to, const PixelData& pixels, const FileShape& shape)
{
    LittleEndianWriter out(to);

    // BITMAPFILEHEADER
    out.bytes("BM", 2);                             // bfType
    out.u32(std::uint32_t(shape.fileSize));         // bfSize
    out.u16(0);                                     // bfReserved1
    out.u16(0);                                     // bfReserved2
    out.u32(std::uint32_t(shape.pixelOffset));      // bfOffBits

    // BITMAPINFOHEADER
    out.u32(infoHeaderSize);                        // biSize
    out.i32(pixels.width);                          // biWidth
    out.i32(pixels.height);                         // biHeight: positive, so rows run bottom-up
    out.u16(1);                                     // biPlanes
    out.u16(std::uint16_t(shape.bits));             // biBitCount
    out.u32(biRgb);                                 // biCompression: uncompressed, no masks
    out.u32(std::uint32_t(shape.imageSize));        // biSizeImage
    out.i32(0);                                     // biXPelsPerMeter: the screen's size is unknown
    out.i32(0);                                     // biYPelsPerMeter
    out.u32(std::uint32_t(shape.colourCount));      // biClrUsed
    out.u32(0);                                     // biClrImportant: all of them

    // Readers expect a full table for the depth; a shorter palette is padded
    // with black so that no index can point past its end.
    for (std::uint64_t i = 0; i < shape.colourCount; ++i) {
        const QRgb colour = i < pixels.palette.size() ? pixels.palette[i] : 0;
        const char entry[colourEntrySize] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
        out.bytes(entry, sizeof entry);
    }
}

// Writes the file's row `fileRow` (0 is the bottom row of the picture),
// padding included: `shape.padded` bytes.
void writeFileRow(char* out, const PixelData& pixels, const FileShape& shape, int fileRow)
{
    const int y = pixels.height - 1 - fileRow;
    const unsigned char* source = pixels.topRow + std::ptrdiff_t(y) * pixels.bytesPerLine;
    writeRow(pixels.layout, out, source, pixels.width);
    std::memset(out + shape.packed, 0, shape.padded - shape.packed);
}

} // namespace

int bmpBitsPerPixel(PixelLayout layout)
{
    switch (layout) {
    case PixelLayout::Xrgb32:
        return 32;
    case PixelLayout::Rgb24:
    case PixelLayout::Bgr24:
        return 24;
    case PixelLayout::Rgb565:
    case PixelLayout::Rgb555:
        return 16;
    case PixelLayout::Indexed8:
        return 8;
    case PixelLayout::Indexed4:
        return 4;
    case PixelLayout::Indexed1Msb:
    case PixelLayout::Indexed1Lsb:
        return 1;
    }
    return 32;
}

BmpEncoder::BmpEncoder(const PixelData& pixels)
    : m_pixels(pixels)
{
}

BmpEncoder::BmpEncoder(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        m_pixels.layout = PixelLayout::Xrgb32;
        break;
    case QImage::Format_RGB888:
        m_pixels.layout = PixelLayout::Rgb24;
        break;
    case QImage::Format_BGR888:
        m_pixels.layout = PixelLayout::Bgr24;
        break;
    case QImage::Format_RGB16:
        m_pixels.layout = PixelLayout::Rgb565;
        break;
    case QImage::Format_RGB555:
        m_pixels.layout = PixelLayout::Rgb555;
        break;
    case QImage::Format_Indexed8:
        m_pixels.layout = PixelLayout::Indexed8;
        break;
    case QImage::Format_Mono:
        m_pixels.layout = PixelLayout::Indexed1Msb;
        break;
    case QImage::Format_MonoLSB:
        m_pixels.layout = PixelLayout::Indexed1Lsb;
        break;
    case QImage::Format_Invalid:
        break;
    default:
        m_pixels.layout = PixelLayout::Xrgb32;
        m_picture = picture.convertToFormat(QImage::Format_RGB32);
        break;
    }
    if (m_picture.isNull())
        m_picture = picture;
    if (m_picture.isNull())
        return; // encode() reports the empty picture
    if (isIndexed(m_pixels.layout))
        m_palette = m_picture.colorTable();
    m_pixels.width = m_picture.width();
    m_pixels.height = m_picture.height();
    m_pixels.topRow = m_picture.constBits();
    m_pixels.bytesPerLine = m_picture.bytesPerLine();
    m_pixels.palette = std::span<const QRgb>(m_palette.constData(), std::size_t(m_palette.size()));
}

std::uint64_t BmpEncoder::fileSize() const
{
    return shapeOf(m_pixels).fileSize;
}

QByteArray BmpEncoder::encode() const
{
    const FileShape shape = shapeOf(m_pixels);
    // One allocation for the whole file: growing a buffer piece by piece
    // would copy it several times over.
    QByteArray file(qsizetype(shape.fileSize), Qt::Uninitialized);
    writeHeaders(file.data(), m_pixels, shape);
    char* row = file.data() + shape.pixelOffset;
    for (int fileRow = 0; fileRow < m_pixels.height; ++fileRow, row += shape.padded)
        writeFileRow(row, m_pixels, shape, fileRow);
    return file;
}

void BmpEncoder::encode(const std::function<void(std::span<const char> bytes)>& sink, std::size_t chunkBytes) const
{
    const FileShape shape = shapeOf(m_pixels);
    const std::size_t capacity = std::max<std::size_t>(chunkBytes, shape.pixelOffset + shape.padded);
    const auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    writeHeaders(buffer.get(), m_pixels, shape);
    std::size_t used = shape.pixelOffset;
    for (int fileRow = 0; fileRow < m_pixels.height; ++fileRow) {
        if (used + shape.padded > capacity) {
            sink(std::span<const char>(buffer.get(), used));
            used = 0;
        }
        writeFileRow(buffer.get() + used, m_pixels, shape, fileRow);
        used += shape.padded;
    }
    sink(std::span<const char>(buffer.get(), used));
}

} // namespace saving
