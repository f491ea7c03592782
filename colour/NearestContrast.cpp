#include "NearestContrast.h"

#include "Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace colour {
namespace {

// OKLab and OKLCH after Björn Ottosson's published matrices, on linear
// sRGB. Kept here, private, until the colour model has one shared set of
// conversions.
struct OkLch {
    double lightness, chroma, hue; // hue in radians
};

using Linear = std::array<double, 3>;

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

OkLch toOkLch(ColourRef colour)
{
    const double r = decoded(redOf(colour)), g = decoded(greenOf(colour)), b = decoded(blueOf(colour));
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double lightness = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double bb = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    return {lightness, std::hypot(a, bb), std::atan2(bb, a)};
}

Linear toLinear(const OkLch& lch)
{
    const double a = lch.chroma * std::cos(lch.hue);
    const double b = lch.chroma * std::sin(lch.hue);
    const double l = std::pow(lch.lightness + 0.3963377774 * a + 0.2158037573 * b, 3);
    const double m = std::pow(lch.lightness - 0.1055613458 * a - 0.0638541728 * b, 3);
    const double s = std::pow(lch.lightness - 0.0894841775 * a - 1.2914855480 * b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

bool inGamut(const Linear& rgb)
{
    // The allowance only absorbs the matrices' rounding: white itself comes
    // back a few units in the last place above 1.
    constexpr double kAllowance = 1e-9;
    return std::all_of(rgb.begin(), rgb.end(), [](double c) { return c >= -kAllowance && c <= 1.0 + kAllowance; });
}

// Whether the moved colour at this lightness passes, and which colour it is.
struct Candidate {
    PassingColour found;
    bool passes;
};

Candidate candidateAt(ColourRef moved, double lightness, ColourRef fixed)
{
    const ColourRef c = withOklchLightness(moved, lightness);
    return {{c, std::clamp(lightness, 0.0, 1.0)}, contrastOf(c, fixed).passesAaNormal()};
}

} // namespace

double oklchLightness(ColourRef colour)
{
    return toOkLch(colour).lightness;
}

ColourRef withOklchLightness(ColourRef colour, double lightness)
{
    OkLch lch = toOkLch(colour);
    lch.lightness = std::clamp(lightness, 0.0, 1.0);
    Linear rgb = toLinear(lch);
    if (!inGamut(rgb)) {
        // The largest chroma up to the colour's own that sRGB holds at this
        // lightness and hue; chroma 0, a grey, always fits.
        double inside = 0.0, outside = lch.chroma;
        // Twenty-four halvings leave the chroma within 1e-7, far below what
        // one 8-bit step of a channel moves it.
        for (int i = 0; i < 24; ++i) {
            const double chroma = (inside + outside) / 2;
            if (inGamut(toLinear({lch.lightness, chroma, lch.hue})))
                inside = chroma;
            else
                outside = chroma;
        }
        rgb = toLinear({lch.lightness, inside, lch.hue});
    }
    return packColour(encoded(rgb[0]), encoded(rgb[1]), encoded(rgb[2]));
}

std::optional<PassingColour> nearestPassingColour(ColourRef moved, ColourRef fixed)
{
    if (contrastOf(moved, fixed).passesAaNormal())
        return std::nullopt;

    // Out from the colour's own lightness in both directions at once, a
    // coarse step at a time. Where a coarse step passes, the step before it
    // is searched finely from its inner edge, so that the answer is the
    // nearest to a fine step and an 8-bit colour that passes only over a
    // narrow range of lightness is not stepped over. Darker wins a tie, for
    // no deeper reason than that the answer must not depend on a loop's
    // order.
    constexpr int kCoarseSteps = 1024;
    constexpr int kFineSteps = 64;
    constexpr double kCoarse = 1.0 / kCoarseSteps;
    constexpr double kFine = kCoarse / kFineSteps;
    const double own = oklchLightness(moved);
    for (int k = 1; k <= kCoarseSteps; ++k) {
        std::optional<std::pair<int, PassingColour>> nearest;
        for (const double direction : {-1.0, 1.0}) {
            const double outer = own + direction * k * kCoarse;
            if (outer < -kCoarse || outer > 1.0 + kCoarse || !candidateAt(moved, outer, fixed).passes)
                continue;
            const double inner = own + direction * (k - 1) * kCoarse;
            for (int f = 1; f <= kFineSteps && (!nearest || f < nearest->first); ++f) {
                const Candidate c = candidateAt(moved, inner + direction * f * kFine, fixed);
                if (c.passes) {
                    nearest = {f, c.found};
                    break;
                }
            }
        }
        if (nearest)
            return nearest->second;
    }
    // Not reached: black or white passes beside any colour.
    return std::nullopt;
}

} // namespace colour
