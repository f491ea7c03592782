#include "colour/Contrast.h"
#include "colour/NearestContrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

using namespace colour;

namespace {

std::string hex(ColourRef c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

// OKLCH worked out the other way the format's author publishes it: linear
// sRGB to CIE XYZ, then XYZ to cone responses. The code under test goes
// from linear sRGB to the cone responses in one matrix, so a slip in
// either shows here.
struct Lch {
    double lightness, chroma, hue; // hue in degrees
};

Lch oklch(ColourRef colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(redOf(colour)), g = linear(greenOf(colour)), b = linear(blueOf(colour));
    const double x = 0.4123907992659595 * r + 0.3575843393838780 * g + 0.1804807884018343 * b;
    const double y = 0.2126390058715104 * r + 0.7151686787677559 * g + 0.0721923153607337 * b;
    const double z = 0.0193308187155918 * r + 0.1191947797946259 * g + 0.9505321522496606 * b;
    const double l = std::cbrt(0.8189330101 * x + 0.3618667424 * y - 0.1288597137 * z);
    const double m = std::cbrt(0.0329845436 * x + 0.9293118715 * y + 0.0361456387 * z);
    const double s = std::cbrt(0.0482003018 * x + 0.2643662691 * y + 0.6338517070 * z);
    const double lightness = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double bb = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    return {lightness, std::hypot(a, bb), std::atan2(bb, a) * 180.0 / std::numbers::pi};
}

double hueDifference(double one, double two)
{
    const double d = std::fmod(std::abs(one - two), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

bool passes(ColourRef one, ColourRef two)
{
    return contrastOf(one, two).passesAaNormal();
}

// Pairs that fail AA for normal text: greys, saturated and pale colours,
// light on dark and dark on light, and pairs where one side has to go a
// long way (or all the way to black or white).
const std::pair<ColourRef, ColourRef> kFailingPairs[] = {
    {packColour(0x77, 0x77, 0x77), packColour(0xFF, 0xFF, 0xFF)},
    {packColour(0xFF, 0x00, 0x00), packColour(0xFF, 0xFF, 0xFF)},
    {packColour(0x00, 0x80, 0xFF), packColour(0xFF, 0xFF, 0xFF)},
    {packColour(0x33, 0x99, 0x33), packColour(0xEE, 0xEE, 0xEE)},
    {packColour(0xFF, 0xCC, 0x00), packColour(0xFF, 0xFF, 0xE0)},
    {packColour(0x88, 0x44, 0xAA), packColour(0x22, 0x22, 0x44)},
    {packColour(0xAA, 0xBB, 0xFF), packColour(0x66, 0x77, 0xCC)},
    {packColour(0x12, 0x34, 0x56), packColour(0x00, 0x00, 0x00)},
    {packColour(0xC0, 0x40, 0x80), packColour(0xC0, 0x40, 0x80)},
};

} // namespace

// Each offer passes, is a colour of the family the search moves through,
// and no colour of that family nearer in lightness passes: the family is
// walked here on a grid sixteen times finer than the search's coarse step,
// in both directions.
TEST(NearestContrast, OffersPassAndNothingNearerDoes)
{
    for (const auto& [foreground, background] : kFailingPairs) {
        ASSERT_FALSE(passes(foreground, background)) << hex(foreground) << " on " << hex(background);
        for (const auto& [moved, fixed] : {std::pair{foreground, background}, std::pair{background, foreground}}) {
            SCOPED_TRACE("move " + hex(moved) + " beside " + hex(fixed));
            const std::optional<PassingColour> offer = nearestPassingColour(moved, fixed);
            ASSERT_TRUE(offer);
            EXPECT_TRUE(passes(offer->colour, fixed)) << hex(offer->colour);
            EXPECT_EQ(withOklchLightness(moved, offer->lightness), offer->colour);

            const double own = oklchLightness(moved);
            const double step = std::abs(offer->lightness - own);
            constexpr double kGrid = 1.0 / 16384;
            for (double s = kGrid; s < step - 1e-12; s += kGrid) {
                for (const double lightness : {own - s, own + s}) {
                    if (lightness < 0.0 || lightness > 1.0)
                        continue;
                    const ColourRef nearer = withOklchLightness(moved, lightness);
                    ASSERT_FALSE(passes(nearer, fixed))
                        << hex(nearer) << " at lightness " << lightness << " passes, nearer than "
                        << hex(offer->colour) << " at " << offer->lightness;
                }
            }
        }
    }
}

TEST(NearestContrast, NothingOfferedForAPassingPair)
{
    EXPECT_FALSE(nearestPassingColour(packColour(0x76, 0x76, 0x76), packColour(0xFF, 0xFF, 0xFF)));
    EXPECT_FALSE(nearestPassingColour(packColour(0xFF, 0xFF, 0xFF), packColour(0x76, 0x76, 0x76)));
    EXPECT_FALSE(nearestPassingColour(packColour(0, 0, 0), packColour(0xFF, 0xFF, 0xFF)));
}

TEST(NearestContrast, KnownOffers)
{
    // #777777 misses 4.5 on white by a hair; the next grey down passes.
    EXPECT_EQ(hex(nearestPassingColour(packColour(0x77, 0x77, 0x77), packColour(0xFF, 0xFF, 0xFF))->colour),
              "767676");
    // White cannot get lighter: the background must go dark enough for
    // #777777 to stand out on it as light text.
    const ColourRef background = nearestPassingColour(packColour(0xFF, 0xFF, 0xFF), packColour(0x77, 0x77, 0x77))->colour;
    EXPECT_EQ(redOf(background), greenOf(background));
    EXPECT_EQ(greenOf(background), blueOf(background));
    EXPECT_LT(redOf(background), 0x10);
    EXPECT_TRUE(passes(background, packColour(0x77, 0x77, 0x77)));
}

// The family keeps the hue and chroma, and gives up chroma only where sRGB
// has no colour of it at that lightness: then the colour lies on the edge
// of sRGB, with a channel at 0 or 255.
TEST(NearestContrast, SameHueChromaReducedOnlyWhereSrgbRequires)
{
    const ColourRef colours[] = {
        packColour(0xFF, 0x00, 0x00), packColour(0x00, 0x80, 0xFF), packColour(0x33, 0x99, 0x33),
        packColour(0xFF, 0xCC, 0x00), packColour(0x88, 0x44, 0xAA), packColour(0xAA, 0xBB, 0xFF),
    };
    for (const ColourRef colour : colours) {
        const Lch own = oklch(colour);
        for (double lightness = 0.1; lightness < 0.95; lightness += 0.05) {
            SCOPED_TRACE(hex(colour) + " at lightness " + std::to_string(lightness));
            const ColourRef moved = withOklchLightness(colour, lightness);
            const Lch got = oklch(moved);
            // Rounding to 8 bits moves the colour by up to half a step a
            // channel, which shifts lightness and chroma by about 0.003.
            EXPECT_NEAR(got.lightness, lightness, 0.004);
            EXPECT_LE(got.chroma, own.chroma + 0.004);
            if (got.chroma > 0.03) { // below that, rounding moves the hue a lot
                EXPECT_LT(hueDifference(got.hue, own.hue), 3.0);
            }
            if (got.chroma < own.chroma - 0.004) {
                const bool onEdge = redOf(moved) == 0 || redOf(moved) == 255 || greenOf(moved) == 0
                                 || greenOf(moved) == 255 || blueOf(moved) == 0 || blueOf(moved) == 255;
                EXPECT_TRUE(onEdge) << hex(moved) << " lost chroma " << own.chroma << " -> " << got.chroma;
            }
        }
    }
}
