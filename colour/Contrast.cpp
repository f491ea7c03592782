#include "Contrast.h"

#include "ColourSpaces.h"

#include <algorithm>
#include <cmath>

namespace colour {

double relativeLuminance(ColourRef colour)
{
    // The sRGB transfer function's own break point (0.04045); the older
    // 0.03928 of the guidelines' text falls between the same two 8-bit
    // values (10 and 11), so both give the same result here.
    return relativeLuminance(toLinearRgb(colour));
}

double relativeLuminance(const LinearRgb& linear)
{
    return 0.2126 * linear.red + 0.7152 * linear.green + 0.0722 * linear.blue;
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
