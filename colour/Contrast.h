#pragma once

#include "ColourRef.h"

#include <string>

namespace colour {

struct LinearRgb; // ColourSpaces.h

// How well a text colour stands out from its background, after the Web
// Content Accessibility Guidelines 2.x: the ratio (L1 + 0.05) / (L2 + 0.05)
// of the lighter colour's relative luminance L1 to the darker's L2, from
// 1 (no contrast) to 21 (black on white). The order of the two colours
// does not matter.
//
// Every verdict compares the unrounded ratio with its threshold: a pair at
// 4.499 fails the 4.5 it would round to. Only the text rounds, and it
// rounds down, so it never shows a figure the pair does not reach.
struct Contrast {
    // The thresholds: normal text at level AA, large text (18 pt, or 14 pt
    // bold) at level AA, normal text at level AAA.
    static constexpr double kAaNormal = 4.5;
    static constexpr double kAaLarge = 3.0;
    static constexpr double kAaaNormal = 7.0;

    double ratio = 1.0;

    bool passesAaNormal() const { return ratio >= kAaNormal; }
    bool passesAaLarge() const { return ratio >= kAaLarge; }
    bool passesAaaNormal() const { return ratio >= kAaaNormal; }
};

// The relative luminance of an sRGB colour, 0 (black) to 1 (white): each
// channel linearised by the sRGB transfer function, then weighted 0.2126
// red, 0.7152 green, 0.0722 blue. The second form takes the channels
// already linear.
double relativeLuminance(ColourRef colour);
double relativeLuminance(const LinearRgb& linear);

Contrast contrastOf(ColourRef foreground, ColourRef background);

// The ratio with two decimals, rounded down: "4.47" for 4.478.
std::string ratioText(double ratio);

} // namespace colour
