// How a compositor's outputs, each at its own scale, map to the one layout
// XWayland's coordinates are in: which output pixel each pixel of ours
// takes, which rectangle an output is asked for, and a picture composed
// from several outputs.

#include "platform/wayland/OutputLayout.h"

#include <gtest/gtest.h>

namespace {

using platform::wayland::alignedToPixels;
using platform::wayland::compose;
using platform::wayland::Output;
using platform::wayland::OutputPicture;
using platform::wayland::pixelOf;
using platform::wayland::pixelsShowing;

TEST(OutputLayout, PixelUnderEachLogicalCorner)
{
    struct Case {
        int logical, logicalSize, pixels, expected;
    };
    const Case cases[] = {
        {0, 1280, 1280, 0},    {1279, 1280, 1280, 1279},
        // Scale 2: the first of each pixel's four.
        {3, 1280, 2560, 6},
        // Scale 1.5: logical 1 lies at 1.5, inside pixel 1; logical 2 at
        // pixel 3 exactly, where a double would give 2.999….
        {1, 1280, 1920, 1},    {2, 1280, 1920, 3},    {3, 1280, 1920, 4},    {1279, 1280, 1920, 1918},
        // Scale 1.25: 4 logical pixels are 5 of the output's.
        {1, 1024, 1280, 1},    {3, 1024, 1280, 3},    {4, 1024, 1280, 5},    {1023, 1024, 1280, 1278},
        // The far edge of the output: one past its last pixel.
        {1280, 1280, 1920, 1920},
        // An odd fraction, where 2560 own pixels show 1706 logical ones.
        {853, 1706, 2560, 1280},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixelOf(c.logical, c.logicalSize, c.pixels), c.expected)
            << c.logical << " of " << c.logicalSize << " over " << c.pixels;
}

TEST(OutputLayout, RectanglesAskedForStartAndEndOnWholePixels)
{
    const Output right{QStringLiteral("HEADLESS-2"), QRect(1280, 0, 1280, 1024), QSize(1920, 1536)};
    struct Case {
        QRect part, aligned, pixels;
    };
    const Case cases[] = {
        // Odd corners go out to the even ones around them: 2 logical pixels
        // are 3 of the output's.
        {QRect(1281, 5, 10, 3), QRect(1280, 4, 12, 4), QRect(0, 6, 18, 6)},
        {QRect(1282, 2, 4, 2), QRect(1282, 2, 4, 2), QRect(3, 3, 6, 3)},
        // The output's own edge is a whole pixel whatever it is.
        {QRect(2555, 1019, 5, 5), QRect(2554, 1018, 6, 6), QRect(1911, 1527, 9, 9)},
    };
    for (const Case& c : cases) {
        const QRect aligned = alignedToPixels(right, c.part);
        EXPECT_EQ(aligned, c.aligned) << c.part.x() << "," << c.part.y();
        EXPECT_TRUE(aligned.contains(c.part));
        EXPECT_EQ(pixelsShowing(right, aligned), c.pixels) << c.part.x() << "," << c.part.y();
    }
    // At a whole scale nothing moves.
    const Output doubled{QStringLiteral("HEADLESS-1"), QRect(0, 0, 1280, 1024), QSize(2560, 2048)};
    EXPECT_EQ(alignedToPixels(doubled, QRect(7, 9, 3, 5)), QRect(7, 9, 3, 5));
    EXPECT_EQ(pixelsShowing(doubled, QRect(7, 9, 3, 5)), QRect(14, 18, 6, 10));
}

// An output's pixels read in `shown`, each telling where it is: red and
// green its column and row (modulo 256), blue the output's number.
QImage labelled(const QRect& shown, int number)
{
    QImage image(shown.size(), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            image.setPixel(x, y, qRgb((shown.x() + x) % 256, (shown.y() + y) % 256, number));
    }
    return image;
}

OutputPicture piece(const Output& output, const QRect& part, int number)
{
    return {output, part, labelled(pixelsShowing(output, part), number)};
}

TEST(OutputLayout, PictureAcrossOutputsOfDifferentScales)
{
    // Side by side, scale 1 on the left and 2 on the right, and a rectangle
    // that also reaches below them, where no output is.
    const Output left{QStringLiteral("HEADLESS-1"), QRect(0, 0, 1280, 1024), QSize(1280, 1024)};
    const Output right{QStringLiteral("HEADLESS-2"), QRect(1280, 0, 1280, 1024), QSize(2560, 2048)};
    const QRect rect(1200, 1000, 200, 40);
    const QImage picture = compose(rect, {piece(left, rect.intersected(left.logical), 1),
                                          piece(right, rect.intersected(right.logical), 2)});
    ASSERT_EQ(picture.size(), rect.size());
    ASSERT_EQ(picture.format(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            const QPoint at = rect.topLeft() + QPoint(x, y);
            QRgb expected = qRgb(0, 0, 0);
            if (at.y() < 1024)
                expected = at.x() < 1280 ? qRgb(at.x() % 256, at.y() % 256, 1)
                                         : qRgb(2 * (at.x() - 1280) % 256, 2 * at.y() % 256, 2);
            ASSERT_EQ(picture.pixel(x, y), expected) << "at " << at.x() << "," << at.y();
        }
    }
}

TEST(OutputLayout, FractionalScaleTakesThePixelUnderEachCorner)
{
    const Output output{QStringLiteral("HEADLESS-1"), QRect(0, 0, 1280, 1024), QSize(1920, 1536)};
    // The piece is wider than the rectangle, as an aligned read is.
    const QRect rect(101, 51, 7, 3);
    const QImage picture = compose(rect, {piece(output, alignedToPixels(output, rect), 1)});
    const int columns[] = {151, 153, 154, 156, 157, 159, 160};
    const int rows[] = {76, 78, 79};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(picture.pixel(x, y), qRgb(columns[x], rows[y], 1)) << x << "," << y;
    }
}

TEST(OutputLayout, PieceOfTheWrongSizeIsLeftOut)
{
    // Pixels that cannot be placed are never guessed at: the part stays
    // black.
    const Output output{QStringLiteral("HEADLESS-1"), QRect(0, 0, 100, 100), QSize(150, 150)};
    const QRect rect(0, 0, 10, 10);
    QImage wrong(16, 15, QImage::Format_RGB32);
    wrong.fill(Qt::white);
    const QImage picture = compose(rect, {{output, rect, wrong}});
    EXPECT_EQ(picture.pixel(3, 3), qRgb(0, 0, 0));
}

} // namespace
