#include "colour/Apca.h"

#include <gtest/gtest.h>

#include <string>

using namespace colour;

namespace {

struct LcCase {
    ColourRef text;
    ColourRef background;
    double lc;
};

// The APCA-W3 test pairs for the 0.0.98G-4g constants, as published with
// the algorithm, text first: each pair both ways round, for both
// polarities, and the two extremes.
const LcCase kPublished[] = {
    {packColour(0x88, 0x88, 0x88), packColour(0xFF, 0xFF, 0xFF), 63.056469930209424},
    {packColour(0xFF, 0xFF, 0xFF), packColour(0x88, 0x88, 0x88), -68.54146436644962},
    {packColour(0x00, 0x00, 0x00), packColour(0xAA, 0xAA, 0xAA), 58.146262578561334},
    {packColour(0xAA, 0xAA, 0xAA), packColour(0x00, 0x00, 0x00), -56.24113336839742},
    {packColour(0x11, 0x22, 0x33), packColour(0xDD, 0xEE, 0xFF), 91.66830811481631},
    {packColour(0xDD, 0xEE, 0xFF), packColour(0x11, 0x22, 0x33), -93.06770049484275},
    {packColour(0x11, 0x22, 0x33), packColour(0x44, 0x44, 0x44), 8.32326136957393},
    {packColour(0x44, 0x44, 0x44), packColour(0x11, 0x22, 0x33), -7.526878460278154},
    {packColour(0x00, 0x00, 0x00), packColour(0xFF, 0xFF, 0xFF), 106.04067321268862},
    {packColour(0xFF, 0xFF, 0xFF), packColour(0x00, 0x00, 0x00), -107.88473318309848},
};

std::string hex(ColourRef c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

ColourRef grey(int v)
{
    return packColour(v, v, v);
}

} // namespace

TEST(Apca, PublishedTestPairs)
{
    for (const LcCase& c : kPublished) {
        SCOPED_TRACE(hex(c.text) + " on " + hex(c.background));
        EXPECT_NEAR(apcaContrastOf(c.text, c.background).lc, c.lc, 1e-9);
    }
}

TEST(Apca, TooLittleDifferenceIsNoContrast)
{
    // Equal colours, colours within the least difference the algorithm
    // tells, and a difference under its low clip all give exactly 0.
    EXPECT_EQ(apcaContrastOf(grey(0x80), grey(0x80)).lc, 0.0);
    EXPECT_EQ(apcaContrastOf(grey(0x00), grey(0x01)).lc, 0.0);
    EXPECT_EQ(apcaContrastOf(packColour(0x11, 0x22, 0x33), packColour(0x22, 0x33, 0x44)).lc, 0.0);
    EXPECT_EQ(apcaContrastOf(packColour(0x22, 0x33, 0x44), packColour(0x11, 0x22, 0x33)).lc, 0.0);
}

// Greys either side of each use level, in both polarities: the verdict
// follows the unrounded Lc, and a pair 0.1 under a level fails it.
TEST(Apca, VerdictsEitherSideOfEachLevel)
{
    struct Level {
        double threshold;
        bool (ApcaContrast::*passes)() const;
        int darkTextPasses, darkTextFails; // grey text on white
        int lightTextPasses, lightTextFails; // grey text on black
    };
    const Level levels[] = {
        {ApcaContrast::kBodyText, &ApcaContrast::passesBodyText, 0x4A, 0x4B, 0xE4, 0xE3},
        {ApcaContrast::kContentText, &ApcaContrast::passesContentText, 0x6E, 0x6F, 0xCB, 0xCA},
        {ApcaContrast::kLargeText, &ApcaContrast::passesLargeText, 0x8E, 0x8F, 0xB1, 0xB0},
        {ApcaContrast::kHeadlines, &ApcaContrast::passesHeadlines, 0xAB, 0xAC, 0x95, 0x94},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE(level.threshold);
        const ApcaContrast darkPass = apcaContrastOf(grey(level.darkTextPasses), grey(0xFF));
        const ApcaContrast darkFail = apcaContrastOf(grey(level.darkTextFails), grey(0xFF));
        const ApcaContrast lightPass = apcaContrastOf(grey(level.lightTextPasses), grey(0x00));
        const ApcaContrast lightFail = apcaContrastOf(grey(level.lightTextFails), grey(0x00));
        EXPECT_TRUE((darkPass.*level.passes)()) << darkPass.lc;
        EXPECT_FALSE((darkFail.*level.passes)()) << darkFail.lc;
        EXPECT_TRUE((lightPass.*level.passes)()) << lightPass.lc;
        EXPECT_FALSE((lightFail.*level.passes)()) << lightFail.lc;
        // Within half an Lc of the level, so the pairs do sit either side.
        EXPECT_LT(darkPass.lc - darkFail.lc, 1.0);
        EXPECT_LT(lightFail.lc - lightPass.lc, 1.0);
    }
    // The levels nest: a pair that passes one passes every lower one.
    const ApcaContrast headline = apcaContrastOf(grey(0xAB), grey(0xFF));
    EXPECT_TRUE(headline.passesHeadlines());
    EXPECT_FALSE(headline.passesLargeText());
    EXPECT_FALSE(headline.passesContentText());
    EXPECT_FALSE(headline.passesBodyText());
}

TEST(Apca, TextIsCutTowardsZero)
{
    const std::pair<double, const char*> cases[] = {
        {63.056469930209424, "63.0"}, {-68.54146436644962, "-68.5"}, {89.92817605905569, "89.9"},
        {-89.96, "-89.9"}, {106.04067321268862, "106.0"}, {-107.88473318309848, "-107.8"},
        {0.0, "0.0"}, {-0.04, "0.0"}, {45.0, "45.0"}, {7.99999999999, "8.0"},
    };
    for (const auto& [lc, text] : cases)
        EXPECT_EQ(lcText(lc), text) << lc;
}
