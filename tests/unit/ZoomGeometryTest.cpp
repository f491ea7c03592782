// The arithmetic of magnified pictures: zoom steps, zooming around the
// pointer, the magnifier's place beside the pointer, the averaging square.

#include "platform/widgets/ZoomGeometry.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ZoomSteps, UpAndDownTheLadderWithinBounds)
{
    struct Case {
        int zoom, direction, least, expected;
    };
    const Case cases[] = {
        {1, 1, 1, 2},   {2, 1, 1, 3},    {8, 1, 1, 12},   {24, 1, 1, 32}, {32, 1, 1, 32},
        {32, -1, 1, 24}, {2, -1, 1, 1},  {1, -1, 1, 1},   {2, -1, 2, 2},  {1, 1, 2, 2},
        // A zoom between steps goes to the nearer step that way.
        {5, 1, 1, 6},   {5, -1, 1, 4},   {40, -1, 2, 32}, {8, 0, 2, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(steppedZoom(c.zoom, c.direction, c.least), c.expected)
            << c.zoom << " " << c.direction << " least " << c.least;
}

TEST(ZoomedView, PicturePixelOfEveryDevicePixel)
{
    const ZoomedView view{4, QPoint(10, 6)};
    // Device pixels 0..1 of the view show the magnified pixels 10..11: the
    // third picture pixel's last two; 2..5 the fourth pixel.
    EXPECT_EQ(view.picturePoint(QPoint(0, 0)), QPoint(2, 1));
    EXPECT_EQ(view.picturePoint(QPoint(1, 1)), QPoint(2, 1));
    EXPECT_EQ(view.picturePoint(QPoint(2, 2)), QPoint(3, 2));
    EXPECT_EQ(view.picturePoint(QPoint(5, 5)), QPoint(3, 2));
    EXPECT_EQ(view.picturePoint(QPoint(6, 6)), QPoint(4, 3));
    // Left of the picture is below 0, not 0.
    EXPECT_EQ((ZoomedView{4, QPoint(0, 0)}).picturePoint(QPoint(-1, -4)), QPoint(-1, -1));
    EXPECT_EQ(view.viewRect(QPoint(3, 2)), QRect(2, 2, 4, 4));
}

TEST(ZoomedView, ZoomKeepsThePixelUnderThePointer)
{
    const QSize viewSize(280, 240);
    const QSize pictureSize(280, 240);
    ZoomedView view;
    // Zooming in step by step around one point, and out again, the pixel
    // under it stays the same wherever the picture's edges allow.
    const QPoint at(101, 57);
    const QPoint pixel = view.picturePoint(at);
    for (int zoom : {2, 3, 4, 6, 8, 12, 16, 24, 32, 24, 16, 8, 4, 2}) {
        view = zoomedAround(view, zoom, at, viewSize, pictureSize);
        EXPECT_EQ(view.zoom, zoom);
        EXPECT_EQ(view.picturePoint(at), pixel) << "at zoom " << zoom;
    }
    // Back at 1:1 the picture is shown from its corner again.
    view = zoomedAround(view, 1, at, viewSize, pictureSize);
    EXPECT_EQ(view, (ZoomedView{1, QPoint(0, 0)}));
}

TEST(ZoomedView, TheViewStaysCoveredAtTheEdges)
{
    const QSize size(200, 100);
    // Zooming at the bottom-right corner keeps the corner pixel under the
    // pointer, its first device pixel there; at the top-left, the first
    // pixel in the first corner.
    const ZoomedView corner = zoomedAround({}, 8, QPoint(199, 99), size, size);
    EXPECT_EQ(corner.picturePoint(QPoint(199, 99)), QPoint(199, 99));
    EXPECT_EQ(corner.offset, QPoint(199 * 8 - 199, 99 * 8 - 99));
    // Showing the far corner at 32 times, zooming out at the view's first
    // pixel would show past the picture's far edge: the view stops there.
    const ZoomedView far{32, QPoint(200 * 32 - 200, 100 * 32 - 100)};
    EXPECT_EQ(zoomedAround(far, 2, QPoint(0, 0), size, size).offset, QPoint(200 * 2 - 200, 100 * 2 - 100));
    const ZoomedView origin = zoomedAround({}, 8, QPoint(0, 0), size, size);
    EXPECT_EQ(origin.offset, QPoint(0, 0));
    // Zooming out near an edge moves the view back inside the picture.
    const ZoomedView in = zoomedAround({}, 32, QPoint(190, 90), size, size);
    const ZoomedView out = zoomedAround(in, 2, QPoint(0, 0), size, size);
    EXPECT_LE(out.offset.x(), 200 * 2 - 200);
    EXPECT_LE(out.offset.y(), 100 * 2 - 100);
    EXPECT_GE(out.offset.x(), 0);
}

TEST(LensPlace, BesideThePointerAndAlwaysOnTheMonitor)
{
    const QRect monitor(1280, 0, 1000, 700);
    const QSize lens(176, 248);
    struct Case {
        const char* where;
        QPoint pointer;
        QPoint expected;
    };
    const Case cases[] = {
        {"middle: below right", {1700, 300}, {1724, 324}},
        {"right edge: to the left", {2270, 300}, {2270 - 24 - 176, 324}},
        {"bottom edge: above", {1700, 690}, {1724, 690 - 24 - 248}},
        {"bottom-right corner: above left", {2279, 699}, {2279 - 24 - 176, 699 - 24 - 248}},
        {"top-left corner: below right", {1280, 0}, {1304, 24}},
        // A pointer left of the monitor (in a gap) keeps the lens on it.
        {"left of the monitor", {1200, 300}, {1280, 324}},
    };
    for (const Case& c : cases) {
        const QRect place = lensPlace(c.pointer, lens, monitor, 24);
        EXPECT_EQ(place.topLeft(), c.expected) << c.where;
        EXPECT_TRUE(monitor.contains(place)) << c.where;
    }
    // A monitor smaller than the lens: the lens starts at its corner.
    EXPECT_EQ(lensPlace({10, 10}, lens, QRect(0, 0, 100, 100), 24).topLeft(), QPoint(0, 0));
}

TEST(SquareAround, CentredOnThePixel)
{
    EXPECT_EQ(squareAround({10, 20}, 1), QRect(10, 20, 1, 1));
    EXPECT_EQ(squareAround({10, 20}, 3), QRect(9, 19, 3, 3));
    EXPECT_EQ(squareAround({10, 20}, 9), QRect(6, 16, 9, 9));
}
