#include "colour/Contrast.h"

#include <gtest/gtest.h>

#include <string>

using namespace colour;

namespace {

struct ContrastCase {
    ColourRef foreground;
    ColourRef background;
    const char* ratio;
    bool aaNormal, aaLarge, aaaNormal;
};

constexpr ColourRef kWhite = packColour(255, 255, 255);

// The pairs just below a threshold are the ones that matter: shown with
// one decimal, or rounded half up, they would read as passing.
const ContrastCase kCases[] = {
    {packColour(0, 0, 0), kWhite, "21.00", true, true, true},
    {kWhite, packColour(0, 0, 0), "21.00", true, true, true},
    {packColour(128, 128, 128), packColour(128, 128, 128), "1.00", false, false, false},
    // 4.478: rounds to 4.5 with one decimal, and to 4.48 half up.
    {packColour(0x77, 0x77, 0x77), kWhite, "4.47", false, true, false},
    {packColour(0x76, 0x76, 0x76), kWhite, "4.54", true, true, false},
    // 4.4999999 and 4.50001, either side of AA for normal text.
    {packColour(154, 108, 90), kWhite, "4.49", false, true, false},
    {packColour(134, 93, 225), kWhite, "4.50", true, true, false},
    // 2.999995 and 3.000004, either side of AA for large text.
    {packColour(177, 120, 255), kWhite, "2.99", false, false, false},
    {packColour(53, 168, 115), kWhite, "3.00", false, true, false},
    // 6.99998 and 7.00007, either side of AAA.
    {packColour(163, 33, 110), kWhite, "6.99", true, true, false},
    {packColour(179, 12, 40), kWhite, "7.00", true, true, true},
};

} // namespace

TEST(Contrast, RatiosAndVerdictsOfKnownPairs)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.foreground) + " on " + std::to_string(c.background));
        const Contrast contrast = contrastOf(c.foreground, c.background);
        EXPECT_EQ(ratioText(contrast.ratio), c.ratio);
        EXPECT_EQ(contrast.passesAaNormal(), c.aaNormal);
        EXPECT_EQ(contrast.passesAaLarge(), c.aaLarge);
        EXPECT_EQ(contrast.passesAaaNormal(), c.aaaNormal);
    }
}

TEST(Contrast, LuminanceRunsFromBlackToWhite)
{
    EXPECT_EQ(relativeLuminance(packColour(0, 0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(kWhite), 1.0);
    EXPECT_NEAR(relativeLuminance(packColour(255, 0, 0)), 0.2126, 1e-12);
    EXPECT_NEAR(relativeLuminance(packColour(0, 255, 0)), 0.7152, 1e-12);
    EXPECT_NEAR(relativeLuminance(packColour(0, 0, 255)), 0.0722, 1e-12);
}

// The figures and verdicts of the sample's WCAG line, which the program
// words in the user's language (the widget tests read the line itself).
TEST(Contrast, FiguresAndEveryVerdictOfTheLine)
{
    const Contrast grey = contrastOf(packColour(0x77, 0x77, 0x77), kWhite);
    EXPECT_EQ(ratioText(grey.ratio), "4.47");
    EXPECT_FALSE(grey.passesAaNormal());
    EXPECT_TRUE(grey.passesAaLarge());
    EXPECT_FALSE(grey.passesAaaNormal());
    const Contrast black = contrastOf(packColour(0, 0, 0), kWhite);
    EXPECT_EQ(ratioText(black.ratio), "21.00");
    EXPECT_TRUE(black.passesAaNormal());
    EXPECT_TRUE(black.passesAaLarge());
    EXPECT_TRUE(black.passesAaaNormal());
}
