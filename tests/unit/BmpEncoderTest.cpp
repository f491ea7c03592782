/*
 * Checks BmpEncoder, which writes a QImage or a raw PixelData description as an uncompressed BMP
 * with a 14-byte file header and a 40-byte info header. Header tests read each field at its
 * little-endian offset, byte tests compare the colour table and rows after byte 54 with hand-built
 * bytes, and further tests cover refused input, the encoder keeping its own image, piecewise
 * output equal to one buffer, and an outside checker decoding files from a temporary folder.
 * Fixture memory starts as 0xEE, so any padding left unwritten shows up in the file.
 */
#include "saving/BmpEncoder.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <span>
#include <string>
#include <vector>

using saving::BmpEncoder;
using saving::PixelData;
using saving::PixelLayout;

namespace {

using Bytes = std::vector<unsigned char>;

// Each char goes through unsigned char first, so a byte such as 0x80 is not sign-extended; bytes
// 0x36 0x00 read as 54.
std::uint32_t u16At(const QByteArray& file, int offset)
{
    return std::uint32_t(static_cast<unsigned char>(file[offset]))
        | std::uint32_t(static_cast<unsigned char>(file[offset + 1])) << 8;
}

// Low half first, as BMP stores every field little-endian.
std::uint32_t u32At(const QByteArray& file, int offset)
{
    return u16At(file, offset) | u16At(file, offset + 2) << 16;
}

// Copies everything from offset to the end of the file.
Bytes bytesFrom(const QByteArray& file, qsizetype offset)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(file.constData());
    return Bytes(begin + offset, begin + file.size());
}

// A picture whose every byte, row padding included, starts as 0xEE, so a
// padding byte the encoder forgets to clear shows up in the file.
QImage blankImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    // sizeInBytes spans every scanline, including the padding Qt adds to align each row, so the
    // padding is filled too.
    std::memset(image.bits(), 0xEE, size_t(image.sizeInBytes()));
    return image;
}

// Fills a picture's rows, top first, with the given bytes per row.
QImage imageFromRows(int width, QImage::Format format, const std::vector<Bytes>& rows)
{
    QImage image = blankImage(width, int(rows.size()), format);
    // Only rows[y].size() bytes are copied; any tail of the scanline beyond them keeps 0xEE.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), rows[size_t(y)].data(), rows[size_t(y)].size());
    return image;
}

// Each 16-bit value is copied as two bytes in host order; a row vector gives width values.
QImage rgb16Image(int width, const std::vector<std::vector<std::uint16_t>>& rows, QImage::Format format)
{
    QImage image = blankImage(width, int(rows.size()), format);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), rows[size_t(y)].data(), rows[size_t(y)].size() * 2);
    return image;
}

// The PixelData points into bytes without copying, so bytes must live until encode returns, which
// it does inside this call.
QByteArray encodeRaw(PixelLayout layout, int width, int height, const Bytes& bytes, std::ptrdiff_t bytesPerLine,
                     const std::vector<QRgb>& palette = {})
{
    PixelData pixels;
    pixels.layout = layout;
    pixels.width = width;
    pixels.height = height;
    pixels.topRow = bytes.data();
    pixels.bytesPerLine = bytesPerLine;
    pixels.palette = palette;
    return BmpEncoder(pixels).encode();
}

QByteArray encodeImage(const QImage& image)
{
    return BmpEncoder(image).encode();
}

// Builds a table of colours entries and sets each pixel to index (3x + 5y) mod colours; with 3
// colours the top row is all 0 and the next all 2.
QImage indexed8Image(int width, int height, int colours)
{
    QImage image = blankImage(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.append(qRgb(i * 7, 255 - i * 5, (i * 37) % 256));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x * 3 + y * 5) % colours));
    return image;
}

// Two-entry table; a pixel is index 1 where (x + y) is a multiple of 3.
QImage monoImage(int width, int height, QImage::Format format)
{
    QImage image = blankImage(width, height, format);
    image.setColorTable({qRgb(0x10, 0x20, 0x30), qRgb(0xC0, 0xB0, 0xA0)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x + y) % 3 == 0));
    return image;
}

// ---------------------------------------------------------------------------
// Every header field, for every depth, with widths that need row padding.

struct HeaderCase {
    const char* name;
    // Kept as a call so each case encodes inside its own test run.
    std::function<QByteArray()> encode;
    int width;
    int height;
    int bits;
    std::uint32_t colours;   // biClrUsed
    std::uint32_t offBits;   // bfOffBits
    std::uint32_t imageSize; // biSizeImage
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class BmpHeader : public testing::TestWithParam<HeaderCase> {};

// A positive biHeight means rows are stored bottom row first, which the byte tests below rely on.
TEST_P(BmpHeader, HasEveryFieldForTheDepth)
{
    const HeaderCase& c = GetParam();
    const QByteArray file = c.encode();

    // 54 is the 14-byte file header plus the 40-byte info header.
    ASSERT_GE(file.size(), 54);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(u32At(file, 2), std::uint32_t(file.size())) << "bfSize";
    EXPECT_EQ(u16At(file, 6), 0u) << "bfReserved1";
    EXPECT_EQ(u16At(file, 8), 0u) << "bfReserved2";
    EXPECT_EQ(u32At(file, 10), c.offBits) << "bfOffBits";
    EXPECT_EQ(u32At(file, 14), 40u) << "biSize";
    EXPECT_EQ(u32At(file, 18), std::uint32_t(c.width)) << "biWidth";
    EXPECT_EQ(u32At(file, 22), std::uint32_t(c.height)) << "biHeight";
    EXPECT_EQ(u16At(file, 26), 1u) << "biPlanes";
    EXPECT_EQ(u16At(file, 28), std::uint32_t(c.bits)) << "biBitCount";
    EXPECT_EQ(u32At(file, 30), 0u) << "biCompression";
    EXPECT_EQ(u32At(file, 34), c.imageSize) << "biSizeImage";
    EXPECT_EQ(u32At(file, 38), 0u) << "biXPelsPerMeter";
    EXPECT_EQ(u32At(file, 42), 0u) << "biYPelsPerMeter";
    EXPECT_EQ(u32At(file, 46), c.colours) << "biClrUsed";
    EXPECT_EQ(u32At(file, 50), 0u) << "biClrImportant";
    EXPECT_EQ(std::uint32_t(file.size()), c.offBits + c.imageSize) << "file length";
}

// Worked sizes: RGB888 5 wide is 15 bytes a row, padded to 16, times 2 rows gives 32; Indexed8
// puts 256 four-byte entries after the headers, so bfOffBits is 54 + 1024 = 1078; 7 pixels at 4
// bits take 4 bytes and the 16-entry table gives 118; 1-bit tables have 2 entries, giving 62, and
// 33 pixels take 5 bytes padded to 8. The table size follows the depth, not the palette given.
const HeaderCase headerCases[] = {
    {"Rgb32", [] { return encodeImage(blankImage(3, 2, QImage::Format_RGB32)); }, 3, 2, 32, 0, 54, 24},
    {"Argb32", [] { return encodeImage(blankImage(5, 1, QImage::Format_ARGB32)); }, 5, 1, 32, 0, 54, 20},
    {"Argb32Premultiplied",
     [] { return encodeImage(blankImage(1, 3, QImage::Format_ARGB32_Premultiplied)); }, 1, 3, 32, 0, 54, 12},
    {"Rgb888", [] { return encodeImage(blankImage(5, 2, QImage::Format_RGB888)); }, 5, 2, 24, 0, 54, 32},
    {"Bgr888", [] { return encodeImage(blankImage(1, 3, QImage::Format_BGR888)); }, 1, 3, 24, 0, 54, 12},
    {"Rgb565", [] { return encodeImage(blankImage(3, 2, QImage::Format_RGB16)); }, 3, 2, 16, 0, 54, 16},
    {"Rgb555", [] { return encodeImage(blankImage(1, 2, QImage::Format_RGB555)); }, 1, 2, 16, 0, 54, 8},
    {"Indexed8", [] { return encodeImage(indexed8Image(5, 2, 3)); }, 5, 2, 8, 256, 1078, 16},
    {"Indexed4", [] { return encodeRaw(PixelLayout::Indexed4, 7, 2, Bytes(8, 0x12), 4, {qRgb(1, 2, 3)}); },
     7, 2, 4, 16, 118, 8},
    {"Indexed4FiveWide", [] { return encodeRaw(PixelLayout::Indexed4, 5, 3, Bytes(9, 0x34), 3); },
     5, 3, 4, 16, 118, 12},
    {"Mono", [] { return encodeImage(monoImage(7, 2, QImage::Format_Mono)); }, 7, 2, 1, 2, 62, 8},
    {"MonoLsb", [] { return encodeImage(monoImage(3, 2, QImage::Format_MonoLSB)); }, 3, 2, 1, 2, 62, 8},
    {"Indexed1ThirtyThreeWide", [] { return encodeRaw(PixelLayout::Indexed1Msb, 33, 1, Bytes(5, 0xFF), 5); },
     33, 1, 1, 2, 62, 8},
    // Formats without a BMP depth of their own are written with 32 bits.
    {"Grayscale8AsRgb32", [] { return encodeImage(blankImage(3, 1, QImage::Format_Grayscale8)); },
     3, 1, 32, 0, 54, 12},
    {"Rgb444AsRgb32", [] { return encodeImage(blankImage(7, 1, QImage::Format_RGB444)); }, 7, 1, 32, 0, 54, 28},
};

// Test names come from each case's name, so names must stay unique and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Depths, BmpHeader, testing::ValuesIn(headerCases),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Sizes follow the picture's dimensions, including ones too large to be
// anything but arithmetic mistakes if they came out wrong.

TEST(BmpSize, ThirtyTwoBitFileIsHeaderPlusFourBytesAPixel)
{
    // Four bytes a pixel keep each row aligned, so no padding: 1366x768 gives 4 196 352 image
    // bytes.
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 7}, {1366, 768}, {1921, 3}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const QByteArray file = encodeImage(blankImage(width, height, QImage::Format_RGB32));
        const std::uint32_t imageSize = 4u * std::uint32_t(width) * std::uint32_t(height);
        EXPECT_EQ(u32At(file, 10), 54u);
        EXPECT_EQ(u32At(file, 34), imageSize);
        EXPECT_EQ(u32At(file, 2), imageSize + 54u);
        EXPECT_EQ(std::uint32_t(file.size()), imageSize + 54u);
    }
}

TEST(BmpSize, TwentyFourBitRowsRoundUpToFourBytes)
{
    // Widths 1 to 4 meet every remainder of 3 x width modulo 4.
    const struct {
        int width;
        int height;
        // Three bytes a pixel rounded up to a multiple of four: width 1366 needs 4098, padded to
        // 4100; width 1921 needs 5763, padded to 5764.
        std::uint32_t rowBytes;
    } sizes[] = {{1, 5, 4}, {2, 3, 8}, {3, 2, 12}, {4, 1, 12}, {1366, 768, 4100}, {1921, 2, 5764}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const QByteArray file = encodeImage(blankImage(size.width, size.height, QImage::Format_RGB888));
        EXPECT_EQ(u32At(file, 34), size.rowBytes * std::uint32_t(size.height));
        EXPECT_EQ(std::uint32_t(file.size()), 54u + size.rowBytes * std::uint32_t(size.height));
    }
}

// ---------------------------------------------------------------------------
// Exact bytes after the headers: the colour table and the pixel rows.

struct BytesCase {
    const char* name;
    std::function<QByteArray()> encode;
    // The colour table's leading entries as 0x00RRGGBB; the rest of the
    // table, up to 2^bits entries, must be black.
    std::vector<std::uint32_t> colours;
    // Number of four-byte entries expected between the headers and the rows, so bfOffBits must be
    // 54 + 4 x tableSize.
    int tableSize;
    Bytes pixels; // bottom row first, padding included
};

void PrintTo(const BytesCase& c, std::ostream* out)
{
    *out << c.name;
}

class BmpBytes : public testing::TestWithParam<BytesCase> {};

// Builds the expected table as blue, green, red, zero for each listed colour, zeros for the rest,
// then splits the bytes after the headers at the table's length: 0x102030 becomes 30 20 10 00.
TEST_P(BmpBytes, WritesTableAndRowsExactly)
{
    const BytesCase& c = GetParam();
    const QByteArray file = c.encode();
    // Stops here on a wrong offset, since the splits below assume this table length.
    ASSERT_EQ(u32At(file, 10), 54u + 4u * std::uint32_t(c.tableSize));

    Bytes table(size_t(c.tableSize) * 4, 0);
    for (size_t i = 0; i < c.colours.size(); ++i) {
        table[4 * i + 0] = c.colours[i] & 0xFF;
        table[4 * i + 1] = (c.colours[i] >> 8) & 0xFF;
        table[4 * i + 2] = (c.colours[i] >> 16) & 0xFF;
    }
    const Bytes tail = bytesFrom(file, 54);
    EXPECT_EQ(Bytes(tail.begin(), tail.begin() + qsizetype(table.size())), table) << "colour table";
    EXPECT_EQ(Bytes(tail.begin() + qsizetype(table.size()), tail.end()), c.pixels) << "pixel rows";
}

// The width comes from the first row; each QRgb fills four bytes of a scanline.
QImage rgb32Fixture(QImage::Format format, const std::vector<std::vector<QRgb>>& rows)
{
    QImage image = blankImage(int(rows[0].size()), int(rows.size()), format);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), rows[size_t(y)].data(), rows[size_t(y)].size() * 4);
    return image;
}

const BytesCase bytesCases[] = {
    {"Rgb32BottomUpSpareByteZero",
     [] {
         // Red 0xFFFF0000 is written as 00 00 FF 00 and the spare fourth byte is zero; the second
         // row given comes out first.
         return encodeImage(rgb32Fixture(QImage::Format_RGB32, {{0xFFFF0000, 0xFF00FF00}, {0xFF0000FF, 0xFF123456}}));
     },
     {}, 0,
     {0xFF, 0x00, 0x00, 0x00, 0x56, 0x34, 0x12, 0x00,   // bottom row: blue, 0x123456
      0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00}}, // top row: red, green
    {"Argb32AlphaDropped",
     [] { return encodeImage(rgb32Fixture(QImage::Format_ARGB32, {{0x80102030, 0x00FFFFFF, 0xFFABCDEF}})); },
     {}, 0,
     {0x30, 0x20, 0x10, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xEF, 0xCD, 0xAB, 0x00}},
    {"Rgb888SwappedAndPadded",
     [] { return encodeImage(imageFromRows(3, QImage::Format_RGB888, {{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                                        {10, 11, 12, 13, 14, 15, 16, 17, 18}})); },
     {}, 0,
     {12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,
      3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0}},
    {"Bgr888CopiedAndPadded",
     [] { return encodeImage(imageFromRows(1, QImage::Format_BGR888, {{1, 2, 3}, {4, 5, 6}})); },
     {}, 0,
     {4, 5, 6, 0, 1, 2, 3, 0}},
    {"Rgb565To555",
     [] {
         // 565 to 555 keeps red and blue and drops green's low bit: 0x0841 holds red 1, green 2,
         // blue 1 and becomes 0x0421, written 21 04; 0x0020 holds green 1 only and becomes 00 00.
         return encodeImage(rgb16Image(3, {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x0020, 0x0841}},
                                       QImage::Format_RGB16));
     },
     {}, 0,
     {0xFF, 0x7F, 0x00, 0x00, 0x21, 0x04, 0, 0,   // white; green's low bit alone is lost; 1,2,1 -> 1,1,1
      0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}}, // red, green, blue at full strength
    {"Rgb555TopBitCleared",
     [] { return encodeImage(rgb16Image(2, {{0x1234, 0x7FFF}, {0x8001, 0x0000}}, QImage::Format_RGB555)); },
     {}, 0,
     {0x01, 0x00, 0x00, 0x00, 0x34, 0x12, 0xFF, 0x7F}},
    {"Indexed8TablePaddedWithBlack",
     [] {
         QImage image = imageFromRows(3, QImage::Format_Indexed8, {{0, 1, 2}, {2, 2, 1}});
         // The alpha of each entry is dropped in the table, and each 3-byte row is padded to 4.
         image.setColorTable({0xFF102030, 0x80405060, 0xFFFFFFFF});
         return encodeImage(image);
     },
     {0x102030, 0x405060, 0xFFFFFF}, 256,
     {2, 2, 1, 0, 0, 1, 2, 0}},
    {"Indexed4PackedHighNibbleFirst",
     [] {
         // Five pixels need 2.5 bytes, so the unused low nibble of the third byte is cleared: 5F
         // becomes 50 and 9A becomes 90, then each row is padded to 4 bytes.
         return encodeRaw(PixelLayout::Indexed4, 5, 2, {0x12, 0x34, 0x5F, 0xF0, 0x78, 0x9A}, 3,
                          {qRgb(0, 0, 0xFF), qRgb(0xFF, 0xFF, 0)});
     },
     {0x0000FF, 0xFFFF00}, 16,
     {0xF0, 0x78, 0x90, 0x00, 0x12, 0x34, 0x50, 0x00}},
    {"Indexed1Msb",
     [] {
         // Ten pixels use two bytes; bits past the tenth are cleared, so FF becomes C0 and 7F
         // becomes 40.
         return encodeRaw(PixelLayout::Indexed1Msb, 10, 2, {0xB2, 0xFF, 0x01, 0x7F}, 2,
                          {qRgb(0, 0, 0), qRgb(0xFF, 0xFF, 0xFF)});
     },
     {0x000000, 0xFFFFFF}, 2,
     {0x01, 0x40, 0, 0, 0xB2, 0xC0, 0, 0}},
    // The same picture with the left pixel in the low bit must make the same file.
    {"Indexed1Lsb",
     [] {
         // Each byte is bit-reversed against the MSB case: 4D is 01001101, reversed 10110010 or
         // B2, and FE keeps its two low bits as 40.
         return encodeRaw(PixelLayout::Indexed1Lsb, 10, 2, {0x4D, 0xFF, 0x80, 0xFE}, 2,
                          {qRgb(0, 0, 0), qRgb(0xFF, 0xFF, 0xFF)});
     },
     {0x000000, 0xFFFFFF}, 2,
     {0x01, 0x40, 0, 0, 0xB2, 0xC0, 0, 0}},
    // Rows given bottom-up in memory (negative line step) still come out bottom row first.
    {"NegativeBytesPerLine",
     [] {
         const Bytes memory = {7, 8, 9, 0xEE, 1, 2, 3, 0xEE};
         PixelData pixels;
         pixels.layout = PixelLayout::Bgr24;
         pixels.width = 1;
         pixels.height = 2;
         // topRow points at the second four bytes and the step is -4, so the top row is 1 2 3 and
         // the row below it is 7 8 9; the 0xEE padding comes out as zero.
         pixels.topRow = memory.data() + 4;
         pixels.bytesPerLine = -4;
         return BmpEncoder(pixels).encode();
     },
     {}, 0,
     {7, 8, 9, 0, 1, 2, 3, 0}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, BmpBytes, testing::ValuesIn(bytesCases),
                         [](const testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

TEST(BmpEncoder, RefusesPicturesItCannotWrite)
{
    // Sixty-four bytes is far less than the large cases describe, so any read of their pixels
    // would overrun it.
    const Bytes memory(64, 0);
    const struct {
        const char* name;
        PixelLayout layout;
        int width;
        int height;
        const unsigned char* rows;
        std::ptrdiff_t bytesPerLine;
        // 40000 x 30000 x 4 bytes is 4.8e9, and 250 000 000 bytes a row x 20 rows is 5e9, both
        // past what the 32-bit size fields hold; such cases expect length_error, the others
        // invalid_argument.
        bool tooLarge;
    } cases[] = {
        {"no width", PixelLayout::Xrgb32, 0, 4, memory.data(), 4, false},
        {"no height", PixelLayout::Indexed8, 4, 0, memory.data(), 4, false},
        {"no memory", PixelLayout::Bgr24, 1, 1, nullptr, 4, false},
        {"rows overlap", PixelLayout::Bgr24, 3, 2, memory.data(), 8, false},
        // The sizes are checked before any pixel is read, so the small
        // buffer behind these descriptions is never overrun.
        {"over 4 GiB", PixelLayout::Xrgb32, 40000, 30000, memory.data(), 160000, true},
        {"over 4 GiB at 1 bit", PixelLayout::Indexed1Msb, 2'000'000'000, 20, memory.data(), 250'000'000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelData pixels;
        pixels.layout = c.layout;
        pixels.width = c.width;
        pixels.height = c.height;
        pixels.topRow = c.rows;
        pixels.bytesPerLine = c.bytesPerLine;
        if (c.tooLarge)
            EXPECT_THROW(BmpEncoder(pixels).encode(), std::length_error);
        else
            EXPECT_THROW(BmpEncoder(pixels).encode(), std::invalid_argument);
    }
    // A null QImage is refused as well.
    EXPECT_THROW(BmpEncoder(QImage()).encode(), std::invalid_argument);
}

TEST(BmpEncoder, KeepsThePictureAliveAfterTheCallerDropsIt)
{
    // Held in an optional so the encoder outlives the scope holding the image.
    std::optional<BmpEncoder> encoder;
    {
        QImage image = indexed8Image(3, 2, 3);
        encoder.emplace(image);
        // Qt shares image data until one copy is written, so this write leaves the encoder's
        // pixels as they were.
        image.fill(0u); // detaches the caller's copy from the encoder's
    }
    // Index (3x + 5y) mod 3: the bottom row is all 2, the top row all 0.
    EXPECT_EQ(bytesFrom(encoder->encode(), 1078), (Bytes {2, 2, 2, 0, 0, 0, 0, 0}));
}

// ---------------------------------------------------------------------------
// Encoding piece by piece makes the same file as encoding at once, whatever
// the piece size against the headers and the rows: rows split across
// pieces, a row longer than a piece, a colour table longer than a piece.

TEST(BmpEncoder, PiecesMakeTheSameFileAsOneBuffer)
{
    const QImage pictures[] = {
        blankImage(97, 31, QImage::Format_RGB32),
        blankImage(5, 3, QImage::Format_RGB888),
        blankImage(33, 17, QImage::Format_RGB16),
        indexed8Image(13, 9, 200),
        monoImage(21, 7, QImage::Format_MonoLSB),
        blankImage(1000, 2, QImage::Format_ARGB32_Premultiplied),
    };
    for (const QImage& picture : pictures) {
        const BmpEncoder encoder(picture);
        const QByteArray whole = encoder.encode();
        // fileSize must give the length before anything is encoded.
        EXPECT_EQ(encoder.fileSize(), std::uint64_t(whole.size()));
        // One byte splits everything, 54 ends exactly at the headers, and 200 is shorter than the
        // 200-colour table.
        for (const std::size_t chunk : {std::size_t(1), std::size_t(54), std::size_t(200), std::size_t(4096),
                                        BmpEncoder::defaultChunkBytes}) {
            SCOPED_TRACE("format " + std::to_string(int(picture.format())) + ", pieces of " + std::to_string(chunk));
            QByteArray joined;
            std::size_t largest = 0;
            encoder.encode(
                [&](std::span<const char> piece) {
                    joined.append(piece.data(), qsizetype(piece.size()));
                    largest = std::max(largest, piece.size());
                },
                chunk);
            EXPECT_TRUE(joined == whole);
            const std::size_t rowBytes = std::size_t(whole.size() - u32At(whole, 10)) / std::size_t(picture.height());
            // A piece may exceed the chunk only up to the headers plus one row; for 97 pixels at
            // 32 bits that is 54 + 388 = 442 bytes.
            EXPECT_LE(largest, std::max<std::size_t>(chunk, u32At(whole, 10) + rowBytes));
        }
    }
}

// ---------------------------------------------------------------------------
// An independent reader decodes every depth to the pixels the picture holds.

struct Fixture {
    const char* name;
    QByteArray file;
    int width;
    int height;
    // Three bytes, red, green, blue, per pixel.
    Bytes expectedRgb; // top row first
    // Written into the manifest for the checker; the 16-bit cases use 5.
    int bitsPerChannel;
};

// Bytes that look random but are the same on every run.
Bytes scrambledBytes(size_t count, std::uint32_t seed)
{
    Bytes bytes(count);
    std::uint32_t state = seed;
    for (auto& byte : bytes) {
        // A linear congruential step, wrapping modulo 2^32; the top byte is taken because the low
        // bits of such a step repeat quickly.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<unsigned char>(state >> 24);
    }
    return bytes;
}

QImage scrambledImage(int width, int height, QImage::Format format, std::uint32_t seed)
{
    QImage image(width, height, format);
    // Noise covers the whole buffer, padding and alpha bytes included.
    const Bytes noise = scrambledBytes(size_t(image.sizeInBytes()), seed);
    std::memcpy(image.bits(), noise.data(), noise.size());
    return image;
}

Fixture fixtureOf(const char* name, const QImage& image, int bitsPerChannel = 8)
{
    Bytes rgb;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Expected colours are read back through QImage::pixel, so indexed pictures resolve
            // through their tables.
            const QRgb colour = image.pixel(x, y);
            rgb.insert(rgb.end(), {static_cast<unsigned char>(qRed(colour)), static_cast<unsigned char>(qGreen(colour)),
                                   static_cast<unsigned char>(qBlue(colour))});
        }
    }
    return {name, encodeImage(image), image.width(), image.height(), rgb, bitsPerChannel};
}

std::vector<Fixture> independentFixtures()
{
    std::vector<Fixture> fixtures;
    QImage opaque = scrambledImage(7, 3, QImage::Format_RGB32, 1);
    fixtures.push_back(fixtureOf("rgb32", opaque));
    fixtures.push_back(fixtureOf("argb32", scrambledImage(5, 4, QImage::Format_ARGB32, 2)));
    // Built from the RGB32 picture, which is opaque, so premultiplying leaves its colours
    // unchanged.
    fixtures.push_back(fixtureOf("argb32pm", opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    fixtures.push_back(fixtureOf("rgb888", scrambledImage(5, 3, QImage::Format_RGB888, 3)));
    fixtures.push_back(fixtureOf("bgr888", scrambledImage(3, 2, QImage::Format_BGR888, 4)));
    fixtures.push_back(fixtureOf("rgb565", scrambledImage(5, 3, QImage::Format_RGB16, 5), 5));
    fixtures.push_back(fixtureOf("rgb555", scrambledImage(7, 2, QImage::Format_RGB555, 6), 5));
    fixtures.push_back(fixtureOf("indexed8", indexed8Image(5, 3, 20)));
    fixtures.push_back(fixtureOf("mono", monoImage(9, 3, QImage::Format_Mono)));
    fixtures.push_back(fixtureOf("monolsb", monoImage(11, 2, QImage::Format_MonoLSB)));
    fixtures.push_back(fixtureOf("grayscale8", scrambledImage(3, 3, QImage::Format_Grayscale8, 7)));

    // 4 bits per pixel has no QImage format; the expected colours come
    // straight from the indices.
    const int width = 7;
    const int height = 3;
    const std::ptrdiff_t bytesPerLine = 4;
    // Seven 4-bit pixels take 4 bytes a row, so 12 bytes cover three rows.
    const Bytes indices = scrambledBytes(size_t(bytesPerLine * height), 8);
    std::vector<QRgb> palette;
    for (int i = 0; i < 12; ++i) // four indices fall past the palette and read black
        palette.push_back(qRgb(i * 20, 200 - i * 9, (i * 71) % 256));
    Bytes rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char byte = indices[size_t(y * bytesPerLine + x / 2)];
            // Even x takes the high nibble, odd x the low one.
            const size_t index = (x % 2 == 0) ? byte >> 4 : byte & 0x0F;
            const QRgb colour = index < palette.size() ? palette[index] : 0;
            rgb.insert(rgb.end(), {static_cast<unsigned char>(qRed(colour)), static_cast<unsigned char>(qGreen(colour)),
                                   static_cast<unsigned char>(qBlue(colour))});
        }
    }
    fixtures.push_back({"indexed4", encodeRaw(PixelLayout::Indexed4, width, height, indices, bytesPerLine, palette),
                        width, height, rgb, 8});
    return fixtures;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(BmpEncoder, IndependentReaderDecodesEveryDepth)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QByteArray manifest;
    for (const Fixture& fixture : independentFixtures()) {
        const QString bmpPath = folder.filePath(QString::fromLatin1(fixture.name) + ".bmp");
        const QString rgbPath = folder.filePath(QString::fromLatin1(fixture.name) + ".rgb");
        ASSERT_TRUE(writeFile(bmpPath, fixture.file));
        ASSERT_TRUE(writeFile(rgbPath, QByteArray(reinterpret_cast<const char*>(fixture.expectedRgb.data()),
                                                  qsizetype(fixture.expectedRgb.size()))));
        // One tab-separated line per fixture: BMP path, RGB path, width, height, bits per channel.
        manifest += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                        .arg(bmpPath, rgbPath)
                        .arg(fixture.width)
                        .arg(fixture.height)
                        .arg(fixture.bitsPerChannel)
                        .toUtf8();
    }
    const QString manifestPath = folder.filePath("manifest.txt");
    ASSERT_TRUE(writeFile(manifestPath, manifest));

    QProcess checker;
    // Merged so the checker's error text shows in the failure message.
    checker.setProcessChannelMode(QProcess::MergedChannels);
    // The interpreter and the script come from the TINTLET_PYTHON and TINTLET_BMP_CHECK_SCRIPT
    // macros; the manifest path is the script's one argument.
    checker.start(QStringLiteral(TINTLET_PYTHON), {QStringLiteral(TINTLET_BMP_CHECK_SCRIPT), manifestPath});
    ASSERT_TRUE(checker.waitForFinished(60000)) << "could not run " TINTLET_PYTHON;
    const QString output = QString::fromUtf8(checker.readAll());
    EXPECT_EQ(checker.exitStatus(), QProcess::NormalExit);
    // Any nonzero exit code fails the test and prints the checker's output.
    EXPECT_EQ(checker.exitCode(), 0) << output.toStdString();
}

} // namespace
