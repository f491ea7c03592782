#include "colour/Contrast.h"
#include "colour/VisionSimulation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace colour;

namespace {

std::string hex(ColourRef c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

} // namespace

// What each model makes of a few colours. The figures were worked out
// apart from this code, in Python, from the published matrices.
TEST(VisionSimulation, KnownColours)
{
    struct Case {
        ColourRef colour;
        const char* protanopia;
        const char* deuteranopia;
        const char* tritanopia;
        const char* achromatopsia;
    };
    const Case cases[] = {
        {packColour(255, 0, 0), "6D5F00", "A39000", "FF004E", "7F7F7F"},
        {packColour(0, 255, 0), "FFE500", "EFD63A", "79E9FF", "DCDCDC"},
        {packColour(0, 0, 255), "0059FF", "003DFB", "006288", "4C4C4C"},
        {packColour(255, 255, 0), "FFF400", "FFFA31", "FFEEF1", "F7F7F7"},
        {packColour(255, 0, 255), "007FFF", "689BFA", "EF667A", "919191"},
        {packColour(0, 128, 128), "777980", "676E81", "1F7C94", "737373"},
        {packColour(200, 100, 50), "80722C", "988930", "CB5C6C", "808080"},
        {packColour(30, 144, 255), "5599FF", "2386FD", "00A0C5", "8F8F8F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.colour));
        EXPECT_EQ(hex(simulateVision(Vision::Normal, c.colour)), hex(c.colour));
        EXPECT_EQ(hex(simulateVision(Vision::Protanopia, c.colour)), c.protanopia);
        EXPECT_EQ(hex(simulateVision(Vision::Deuteranopia, c.colour)), c.deuteranopia);
        EXPECT_EQ(hex(simulateVision(Vision::Tritanopia, c.colour)), c.tritanopia);
        EXPECT_EQ(hex(simulateVision(Vision::Achromatopsia, c.colour)), c.achromatopsia);
    }
}

TEST(VisionSimulation, GreysStayAsTheyAre)
{
    for (Vision vision : kVisions) {
        for (int v = 0; v < 256; ++v) {
            const ColourRef grey = packColour(v, v, v);
            ASSERT_EQ(simulateVision(vision, grey), grey) << int(vision) << " grey " << v;
        }
    }
}

// Achromatopsia keeps a colour's luminance and nothing else: the grey it
// gives has the colour's luminance, within the rounding to 8 bits.
TEST(VisionSimulation, AchromatopsiaKeepsLuminance)
{
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 15) {
                const ColourRef c = packColour(r, g, b);
                const ColourRef seen = simulateVision(Vision::Achromatopsia, c);
                ASSERT_EQ(redOf(seen), greenOf(seen));
                ASSERT_EQ(greenOf(seen), blueOf(seen));
                // One 8-bit step of grey is at most about 0.0093 of luminance.
                ASSERT_NEAR(relativeLuminance(seen), relativeLuminance(c), 0.005) << hex(c);
            }
        }
    }
}
