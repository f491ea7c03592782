// The conversions against published figures: the samples the CSS Color 4
// standard gives for its colour functions, and the XYZ and OKLab
// pairs OKLab's author published with it.

#include "colour/ColourFormats.h"
#include "colour/ColourSpaces.h"
#include "colour/NamedColours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace colour;

namespace {

// The colour a CSS text names, before it is brought to 8 bits.
Rgb cssColour(const std::string& text)
{
    const std::string name = text.substr(0, text.find('('));
    const ColourFormat* format = findColourFormat(name);
    EXPECT_NE(format, nullptr) << text;
    if (!format)
        return {};
    const std::optional<ReadColour> read = format->read(text);
    EXPECT_TRUE(read) << text;
    return read ? read->rgb : Rgb{};
}

void expectRgbPercent(const Rgb& rgb, double r, double g, double b, double tolerance, const std::string& what)
{
    EXPECT_NEAR(rgb.red * 100, r, tolerance) << what;
    EXPECT_NEAR(rgb.green * 100, g, tolerance) << what;
    EXPECT_NEAR(rgb.blue * 100, b, tolerance) << what;
}

struct CssSample {
    const char* text;
    double r, g, b; // the sRGB percentages CSS Color 4 shows beside it
    double tolerance;
};

// Six colours, each given in Lab, LCH, OKLab and OKLCh beside a swatch of
// sRGB percentages with two decimals. The tolerance follows the figures'
// own precision: the Lab texts carry four decimals, the OKLCh ones five
// figures, the OKLab ones four decimals of a and b (up to a fifth of a
// percent in sRGB near a channel's zero), the LCH ones chroma and hue to a
// tenth, and the last colour comes as rounded percentages. The last colour's
// LCH form is left out: its chroma, 45.553%, is its Lab chroma on a scale
// where 100% is 146.7 rather than the 150 the same text defines.
const CssSample kCssSamples[] = {
    {"lab(29.2345% 39.3825 20.0664)", 49.06, 13.87, 15.9, 0.01},
    {"lab(52.2345 40.1645 59.9971)", 77.61, 36.34, 2.45, 0.01},
    {"lab(60.2345 -5.3654 58.956)", 61.65, 57.51, 9.28, 0.01},
    {"lab(62.2345% -34.9638 47.7721)", 40.73, 65.12, 22.35, 0.01},
    {"lab(67.5345 -8.6911 -41.6019)", 38.29, 67.27, 93.85, 0.01},
    {"lab(29.69% 44.888% -29.04%)", 50.2, 0, 50.2, 0.02},
    {"lch(29.2345% 44.2 27)", 49.06, 13.87, 15.9, 0.2},
    {"lch(52.2345% 72.2 56.2)", 77.61, 36.34, 2.45, 0.2},
    {"lch(60.2345 59.2 95.2)", 61.65, 57.51, 9.28, 0.2},
    {"lch(62.2345% 59.2 126.2)", 40.73, 65.12, 22.35, 0.2},
    {"lch(67.5345% 42.5 258.2)", 38.29, 67.27, 93.85, 0.2},
    {"oklab(40.101% 0.1147 0.0453)", 49.06, 13.87, 15.9, 0.2},
    {"oklab(59.686% 0.1009 0.1192)", 77.61, 36.34, 2.45, 0.2},
    {"oklab(0.65125 -0.0320 0.1274)", 61.65, 57.51, 9.28, 0.2},
    {"oklab(66.016% -0.1084 0.1114)", 40.73, 65.12, 22.35, 0.2},
    {"oklab(72.322% -0.0465 -0.1150)", 38.29, 67.27, 93.85, 0.2},
    {"oklab(42.1% 41% -25%)", 50.2, 0, 50.2, 1.0},
    {"oklch(40.101% 0.12332 21.555)", 49.06, 13.87, 15.9, 0.1},
    {"oklch(59.686% 0.15619 49.7694)", 77.61, 36.34, 2.45, 0.1},
    {"oklch(0.65125 0.13138 104.097)", 61.65, 57.51, 9.28, 0.1},
    {"oklch(0.66016 0.15546 134.231)", 40.73, 65.12, 22.35, 0.1},
    {"oklch(72.322% 0.12403 247.996)", 38.29, 67.27, 93.85, 0.1},
    {"oklch(42.1% 48.25% 328.4)", 50.2, 0, 50.2, 1.0},
    // A leaf's colour, given in LCH, Lab and sRGB with five figures.
    {"lch(51.2345% 21.2 130)", 41.587, 50.367, 36.664, 0.005},
    {"lab(51.2345% -13.6271 16.2401)", 41.587, 50.367, 36.664, 0.005},
};

} // namespace

TEST(ColourSpaces, CssColour4SamplesReadAsTheirSrgbSwatches)
{
    for (const CssSample& s : kCssSamples)
        expectRgbPercent(cssColour(s.text), s.r, s.g, s.b, s.tolerance, s.text);
}

TEST(ColourSpaces, SrgbToLabAsCssColour4GivesIt)
{
    struct Case {
        Rgb rgb;
        Lab lab;
        double tolerance;
    };
    const Case cases[] = {
        // "sRGB blue is lab(29.567% 68.298 -112.0294) while sRGB yellow is
        // lab(97.607% -15.753 93.388)."
        {{0, 0, 1}, {29.567, 68.298, -112.0294}, 0.015},
        {{1, 1, 0}, {97.607, -15.753, 93.388}, 0.015},
        // rgb(76% 62% 03%) is lab(66.927% 4.873 68.622).
        {{0.76, 0.62, 0.03}, {66.927, 4.873, 68.622}, 0.015},
        {{0.41587, 0.503670, 0.36664}, {51.2345, -13.6271, 16.2401}, 0.015},
    };
    for (const Case& c : cases) {
        const Lab lab = toLab(c.rgb);
        EXPECT_NEAR(lab.lightness, c.lab.lightness, c.tolerance);
        EXPECT_NEAR(lab.a, c.lab.a, c.tolerance);
        EXPECT_NEAR(lab.b, c.lab.b, c.tolerance);
    }
    const Lch leaf = toLch(toLab(Rgb{0.41587, 0.503670, 0.36664}));
    EXPECT_NEAR(leaf.chroma, 21.2, 0.015);
    EXPECT_NEAR(leaf.hue, 130, 0.05);
}

TEST(ColourSpaces, SrgbToOkLchAsCssColour4GivesIt)
{
    // The same six swatches the other way: their percentages' two decimals
    // leave the OKLCh figures a few units in the fifth decimal to spare.
    struct Case {
        Rgb rgb;
        OkLch lch;
    };
    const Case cases[] = {
        {{0.4906, 0.1387, 0.159}, {0.40101, 0.12332, 21.555}},
        {{0.7761, 0.3634, 0.0245}, {0.59686, 0.15619, 49.7694}},
        {{0.6165, 0.5751, 0.0928}, {0.65125, 0.13138, 104.097}},
        {{0.4073, 0.6512, 0.2235}, {0.66016, 0.15546, 134.231}},
        {{0.3829, 0.6727, 0.9385}, {0.72322, 0.12403, 247.996}},
    };
    for (const Case& c : cases) {
        const OkLch lch = toOkLch(toOkLab(c.rgb));
        EXPECT_NEAR(lch.lightness, c.lch.lightness, 0.00002);
        EXPECT_NEAR(lch.chroma, c.lch.chroma, 0.0002);
        EXPECT_NEAR(lch.hue, c.lch.hue, 0.05);
    }
}

TEST(ColourSpaces, AnAlmostGreyLchIsTheOkLchCssColour4Gives)
{
    // "lch(50% 0.02 none)" converts to "oklch(56.897% 0.0001 0)", the grey
    // rgb(46.647% 46.628% 46.633%).
    const Rgb rgb = cssColour("lch(50% 0.02 none)");
    expectRgbPercent(rgb, 46.647, 46.628, 46.633, 0.001, "lch(50% 0.02 none)");
    const OkLch lch = toOkLch(toOkLab(rgb));
    EXPECT_NEAR(lch.lightness, 0.56897, 0.00001);
    EXPECT_NEAR(lch.chroma, 0.0001, 0.00005);
}

TEST(ColourSpaces, XyzToOkLabAsItsAuthorTabulatesIt)
{
    struct Pair {
        Xyz xyz;
        OkLab lab;
    };
    // The table of example pairs published with OKLab, to three decimals.
    const Pair pairs[] = {
        {{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {{1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
        {{0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
        {{0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
    };
    for (const Pair& p : pairs) {
        const OkLab lab = toOkLabFromXyzD65(p.xyz);
        EXPECT_NEAR(lab.lightness, p.lab.lightness, 0.0005);
        EXPECT_NEAR(lab.a, p.lab.a, 0.0005);
        EXPECT_NEAR(lab.b, p.lab.b, 0.0005);
    }
}

TEST(ColourSpaces, EveryConversionComesBackWhereItStarted)
{
    // A few colours across the cube, through each space and back, to far
    // below one 8-bit step.
    const Rgb colours[] = {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0.2, 0.4, 0.6}, {0.05, 0.9, 0.3}, {0.5, 0.5, 0.5}};
    for (const Rgb& c : colours) {
        const Rgb back[] = {toRgb(toHsl(c)), toRgb(toHsv(c)), toRgb(toHwb(c)), toRgb(toCmyk(c)),
                            toRgb(toLab(toLch(toLab(c)))), toRgb(toOkLab(toOkLch(toOkLab(c)))),
                            toRgbFromXyzD65(d50ToD65(d65ToD50(toXyzD65(c))))};
        for (const Rgb& b : back) {
            EXPECT_NEAR(b.red, c.red, 1e-9);
            EXPECT_NEAR(b.green, c.green, 1e-9);
            EXPECT_NEAR(b.blue, c.blue, 1e-9);
        }
    }
}

// The contrast, vision and nearest-colour arithmetic take 8-bit colours
// through the table of linear steps and work on linear values they never
// clamp: the table must give exactly what the transfer function gives, and
// a colour outside sRGB must stay outside on its way through OKLab.
TEST(ColourSpaces, LinearFormsAgreeWithTheTransferFunctionAndStayUnclamped)
{
    for (int v = 0; v < 256; ++v) {
        const ColourRef colour = packColour(v, 255 - v, (v * 7) % 256);
        const Rgb rgb = toRgb(colour);
        const LinearRgb table = toLinearRgb(colour);
        const LinearRgb computed = toLinearRgb(rgb);
        ASSERT_EQ(table.red, linearised(rgb.red)) << v;
        ASSERT_EQ(table.red, computed.red) << v;
        ASSERT_EQ(table.green, computed.green) << v;
        ASSERT_EQ(table.blue, computed.blue) << v;
        const OkLab fromTable = toOkLab(colour);
        const OkLab fromRgb = toOkLab(rgb);
        ASSERT_EQ(fromTable.lightness, fromRgb.lightness) << v;
        ASSERT_EQ(fromTable.a, fromRgb.a) << v;
        ASSERT_EQ(fromTable.b, fromRgb.b) << v;
        ASSERT_EQ(toColourRef(toRgb(table)), colour) << v;
    }
    // A green lighter and more saturated than sRGB holds, and back.
    const LinearRgb outside = toLinearRgb(toOkLab(OkLch{0.9, 0.3, 150}));
    EXPECT_LT(outside.red, 0);
    EXPECT_GT(outside.green, 1);
    const LinearRgb back = toLinearRgb(toOkLab(outside));
    EXPECT_NEAR(back.red, outside.red, 1e-12);
    EXPECT_NEAR(back.green, outside.green, 1e-12);
    EXPECT_NEAR(back.blue, outside.blue, 1e-12);
    const Rgb encoded = toRgb(outside);
    EXPECT_EQ(encoded.red, gammaEncoded(outside.red));
    EXPECT_GT(encoded.green, 1);
}

TEST(ColourSpaces, CylindricalModelsMatchCssColour4sTables)
{
    // Cells of CSS Color 4's HSL tables, which give each hue at steps of
    // saturation and lightness as 8-bit rgb().
    struct Cell {
        Hsl hsl;
        int r, g, b;
    };
    const Cell cells[] = {
        {{90, 0.8, 0.9}, 230, 250, 209}, {{90, 0.4, 0.3}, 77, 107, 46},
        {{120, 0.8, 0.9}, 209, 250, 209}, {{120, 0.6, 0.2}, 20, 82, 20},
        {{150, 0.4, 0.3}, 46, 107, 77},   {{180, 0.2, 0.6}, 133, 173, 173},
        {{180, 1.0, 0.5}, 0, 255, 255},   {{150, 0.8, 0.1}, 5, 46, 26},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(toColourRef(toRgb(c.hsl)), packColour(c.r, c.g, c.b)) << c.hsl.hue << " " << c.hsl.saturation;

    // HWB: a pure hue, the same with half black, and whiteness and
    // blackness adding up past 1 (a grey of their ratio).
    EXPECT_EQ(toColourRef(toRgb(Hwb{0, 0, 0})), packColour(255, 0, 0));
    EXPECT_EQ(toColourRef(toRgb(Hwb{120, 0, 0.5})), packColour(0, 128, 0));
    EXPECT_EQ(toColourRef(toRgb(Hwb{200, 0.6, 0.6})), packColour(128, 128, 128));

    // HSV and CMYK, worked by hand for #336699.
    const Hsv hsv = toHsv(toRgb(packColour(0x33, 0x66, 0x99)));
    EXPECT_NEAR(hsv.hue, 210, 1e-9);
    EXPECT_NEAR(hsv.saturation, 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(hsv.value, 0.6, 1e-9);
    const Cmyk cmyk = toCmyk(toRgb(packColour(0x33, 0x66, 0x99)));
    EXPECT_NEAR(cmyk.cyan, 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(cmyk.magenta, 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(cmyk.yellow, 0, 1e-9);
    EXPECT_NEAR(cmyk.black, 0.4, 1e-9);
    EXPECT_EQ(toCmyk(Rgb{0, 0, 0}).black, 1.0);
}

TEST(ColourSpaces, GamutMappingReducesChromaAndKeepsHue)
{
    // CSS Color 4's worked example: display-p3 yellow is oklch(0.96476
    // 0.24503 110.23), outside sRGB; reducing its chroma alone reaches the
    // gamut at oklch(0.96476 0.21094 110.23), rgb(99.116% 99.733% 0.001%).
    // The local clip may stop short of that by less than one just
    // noticeable difference (0.02 in OKLab).
    const Rgb outside = toRgb(toOkLab(OkLch{0.96476, 0.24503, 110.23}));
    ASSERT_FALSE(inEightBitGamut(outside));
    const Rgb mapped = gamutMapped(outside);
    EXPECT_TRUE(inEightBitGamut(mapped));
    EXPECT_LT(deltaEOk(toOkLab(mapped), toOkLab(OkLch{0.96476, 0.21094, 110.23})), 0.02);
    EXPECT_LT(deltaEOk(toOkLab(mapped), toOkLab(Rgb{0.99116, 0.99733, 0.00001})), 0.02);
    const OkLch lch = toOkLch(toOkLab(mapped));
    EXPECT_NEAR(lch.hue, 110.23, 1.0);
    EXPECT_LT(lch.chroma, 0.24503);

    // A colour inside is untouched; lightness past either end is white or
    // black.
    const Rgb inside{0.2, 0.4, 0.6};
    const Rgb same = gamutMapped(inside);
    EXPECT_EQ(same.red, inside.red);
    EXPECT_EQ(same.blue, inside.blue);
    EXPECT_EQ(toColourRef(gamutMapped(toRgb(toOkLab(OkLch{1.2, 0.3, 40})))), packColour(255, 255, 255));
    EXPECT_EQ(toColourRef(gamutMapped(Rgb{-0.2, -0.1, -0.3})), packColour(0, 0, 0));
}

TEST(NamedColours, AllOfCssWithCaseIgnoredAndTheNearestByOkLab)
{
    EXPECT_EQ(namedColours().size(), 148u);
    EXPECT_EQ(namedColour("rebeccapurple"), packColour(0x66, 0x33, 0x99));
    EXPECT_EQ(namedColour("DarkSlateGrey"), packColour(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(namedColour("aliceblue"), packColour(0xF0, 0xF8, 0xFF));
    EXPECT_EQ(namedColour("yellowgreen"), packColour(0x9A, 0xCD, 0x32));
    EXPECT_FALSE(namedColour("transparent"));
    EXPECT_FALSE(namedColour("currentcolor"));
    EXPECT_FALSE(namedColour("re d"));
    EXPECT_FALSE(namedColour(""));

    const NearestName red = nearestNamedColour(packColour(255, 0, 0));
    EXPECT_EQ(red.name, "red");
    EXPECT_EQ(red.distance, 0.0);
    // Of two names for one colour, the first.
    EXPECT_EQ(nearestNamedColour(packColour(0, 255, 255)).name, "aqua");
    const NearestName near = nearestNamedColour(packColour(0x66, 0x34, 0x98));
    EXPECT_EQ(near.name, "rebeccapurple");
    EXPECT_GT(near.distance, 0.0);
    EXPECT_LT(near.distance, 0.01);
}
