#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace colour {
namespace {

double linearised(int channel)
{
    // The sRGB transfer function's own break point; the older 0.03928 of
    // the guidelines' text falls between the same two 8-bit values (10 and
    // 11), so both give the same result here.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(ColourRef colour)
{
    return 0.2126 * linearised(redOf(colour)) + 0.7152 * linearised(greenOf(colour))
         + 0.0722 * linearised(blueOf(colour));
}

Contrast contrastOf(ColourRef foreground, ColourRef background)
{
    const double a = relativeLuminance(foreground);
    const double b = relativeLuminance(background);
    return Contrast{(std::max(a, b) + 0.05) / (std::min(a, b) + 0.05)};
}

std::string ratioText(double ratio)
{
    // The sums above carry a rounding error of a few units in the last
    // place (black on white comes out a hair off 21); the tiny allowance
    // keeps such a ratio from showing one hundredth too low.
    const auto hundredths = static_cast<long long>(std::floor(ratio * 100.0 + 1e-9));
    // Written out by hand: the C library would follow the user's locale,
    // which may put a comma there.
    const long long fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}


} // namespace colour
