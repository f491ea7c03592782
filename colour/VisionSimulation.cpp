#include "VisionSimulation.h"

#include "ColourSpaces.h"
#include "Contrast.h"

namespace colour {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Row = std::array<double, 3>;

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
constexpr Row kTritanopiaSeparation = {0.03901, -0.02788, -0.01113};

double dot(const Row& row, const LinearRgb& v)
{
    return row[0] * v.red + row[1] * v.green + row[2] * v.blue;
}

LinearRgb times(const Matrix& m, const LinearRgb& v)
{
    return {dot(m[0], v), dot(m[1], v), dot(m[2], v)};
}

LinearRgb simulated(Vision vision, const LinearRgb& rgb)
{
    switch (vision) {
    case Vision::Normal:
        return rgb;
    case Vision::Protanopia:
        return times(kProtanopia, rgb);
    case Vision::Deuteranopia:
        return times(kDeuteranopia, rgb);
    case Vision::Tritanopia:
        return times(dot(kTritanopiaSeparation, rgb) >= 0 ? kTritanopia485 : kTritanopia660, rgb);
    case Vision::Achromatopsia: {
        const double y = relativeLuminance(rgb);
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
    // Rounding to 8 bits clamps each channel into 0 to 255, which is the
    // clip into 0 to 1 that the models call for.
    return toColourRef(toRgb(simulated(vision, toLinearRgb(colour))));
}

} // namespace colour
