#include "VisionSimulation.h"

#include <algorithm>
#include <cmath>

namespace colour {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Linear = std::array<double, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency" (2009), severity 1.0, on linear
// sRGB. Each row sums to 1, so greys stay as they are.
constexpr Matrix kProtanopia = {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix kDeuteranopia = {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};

// Brettel, Viénot and Mollon, "Computerized simulation of color appearance
// for dichromats" (1997), for tritanopia: a colour is projected along the
// S-cone axis onto one of two half-planes, the one through the 485 nm
// stimulus or the one through 660 nm, chosen by the side of the plane
// between them the colour lies on. These are the two projections and that
// plane's normal carried into linear sRGB (Smith and Pokorny cones, sRGB
// white as the neutral stimulus), as published by the DaltonLens project.
constexpr Matrix kTritanopia485 = {{
    {1.01277, 0.13548, -0.14826},
    {-0.01243, 0.86812, 0.14431},
    {0.07589, 0.80500, 0.11911},
}};
constexpr Matrix kTritanopia660 = {{
    {0.93678, 0.18979, -0.12657},
    {0.06154, 0.81526, 0.12320},
    {-0.37562, 1.12767, 0.24796},
}};
constexpr Linear kTritanopiaSeparation = {0.03901, -0.02788, -0.01113};

// Relative luminance weights of the sRGB primaries.
constexpr Linear kLuminance = {0.2126, 0.7152, 0.0722};

double decoded(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int encoded(double linear)
{
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255.0));
}

double dot(const Linear& a, const Linear& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Linear times(const Matrix& m, const Linear& v)
{
    return {dot(m[0], v), dot(m[1], v), dot(m[2], v)};
}

Linear simulated(Vision vision, const Linear& rgb)
{
    switch (vision) {
    case Vision::Normal:
        return rgb;
    case Vision::Protanopia:
        return times(kProtanopia, rgb);
    case Vision::Deuteranopia:
        return times(kDeuteranopia, rgb);
    case Vision::Tritanopia:
        return times(dot(rgb, kTritanopiaSeparation) >= 0 ? kTritanopia485 : kTritanopia660, rgb);
    case Vision::Achromatopsia: {
        const double y = dot(rgb, kLuminance);
        return {y, y, y};
    }
    }
    return rgb;
}

} // namespace

ColourRef simulateVision(Vision vision, ColourRef colour)
{
    if (vision == Vision::Normal)
        return colour;
    const Linear seen = simulated(vision, {decoded(redOf(colour)), decoded(greenOf(colour)), decoded(blueOf(colour))});
    return packColour(encoded(seen[0]), encoded(seen[1]), encoded(seen[2]));
}

} // namespace colour
