#include "NearestContrast.h"

#include "ColourSpaces.h"
#include "Contrast.h"

#include <algorithm>
#include <utility>

namespace colour {
namespace {

// The colour of that lightness, hue and chroma in linear sRGB, unclamped,
// so that the search can tell whether sRGB holds it.
LinearRgb linearAt(const OkLch& lch)
{
    return toLinearRgb(toOkLab(lch));
}

bool inGamut(const LinearRgb& rgb)
{
    // The allowance only absorbs the matrices' rounding: white itself comes
    // back a few units in the last place above 1.
    constexpr double kAllowance = 1e-9;
    auto inside = [](double c) { return c >= -kAllowance && c <= 1.0 + kAllowance; };
    return inside(rgb.red) && inside(rgb.green) && inside(rgb.blue);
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
    return toOkLab(colour).lightness;
}

ColourRef withOklchLightness(ColourRef colour, double lightness)
{
    OkLch lch = toOkLch(toOkLab(colour));
    lch.lightness = std::clamp(lightness, 0.0, 1.0);
    LinearRgb rgb = linearAt(lch);
    if (!inGamut(rgb)) {
        // The largest chroma up to the colour's own that sRGB holds at this
        // lightness and hue; chroma 0, a grey, always fits.
        double inside = 0.0, outside = lch.chroma;
        // Twenty-four halvings leave the chroma within 1e-7, far below what
        // one 8-bit step of a channel moves it.
        for (int i = 0; i < 24; ++i) {
            const double chroma = (inside + outside) / 2;
            if (inGamut(linearAt({lch.lightness, chroma, lch.hue})))
                inside = chroma;
            else
                outside = chroma;
        }
        rgb = linearAt({lch.lightness, inside, lch.hue});
    }
    // Rounding to 8 bits clamps the allowance's last-place overshoot away.
    return toColourRef(toRgb(rgb));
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
