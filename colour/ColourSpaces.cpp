/*
 * Converts colours between 8-bit sRGB and the continuous spaces of the header by chaining small
 * steps: the transfer function between Rgb and LinearRgb, a 3×3 matrix between linear sRGB and XYZ
 * D65, a Bradford matrix to D50 for CIE Lab, and a cone matrix with cube roots for OKLab. The
 * cylindrical forms (HSL, HSV, HWB, LCh, OKLCh) sit on top and share the hue helpers. 8-bit inputs
 * read a lazily built table of the 256 linear steps instead of calling pow per channel.
 * gamutMapped ties the chain together, going out to OKLCh and back to bring an out-of-gamut colour
 * into the unit cube.
 */
#include "ColourSpaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace colour {
namespace {

using Matrix = double[3][3];

// Multiplies m by the column (a, b, c); the Xyz result only holds three numbers, whatever space
// they belong to.
Xyz times(const Matrix& m, double a, double b, double c)
{
    return {m[0][0] * a + m[0][1] * b + m[0][2] * c, m[1][0] * a + m[1][1] * b + m[1][2] * c,
            m[2][0] * a + m[2][1] * b + m[2][2] * c};
}

// The matrices are CSS Color 4's. sRGB's are the exact fractions derived
// from its primaries and D65 white, so that white maps to white exactly.
constexpr Matrix kLinearSrgbToXyzD65 = {
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
};
// Used by linearFromXyzD65 to go from XYZ D65 back to linear sRGB, also as exact fractions.
constexpr Matrix kXyzD65ToLinearSrgb = {
    {12831.0 / 3959.0, -329.0 / 214.0, -1974.0 / 3959.0},
    {-851781.0 / 878810.0, 1648619.0 / 878810.0, 36519.0 / 878810.0},
    {705.0 / 12673.0, -2585.0 / 12673.0, 705.0 / 667.0},
};
constexpr Matrix kBradfordD65ToD50 = {
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
};
constexpr Matrix kBradfordD50ToD65 = {
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
};
// OKLab's cone matrix, recalculated by CSS Color 4 for the D65 white its
// sRGB matrix uses, and the matrix from the cube roots to L, a, b.
constexpr Matrix kXyzD65ToLms = {
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
};
// Used by toXyzD65(OkLab), applied to the cubes of the roots that kOkLabToLmsRoots gives.
constexpr Matrix kLmsToXyzD65 = {
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
};
constexpr Matrix kLmsRootsToOkLab = {
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
};
// The first column is all 1, so lightness passes to each root unchanged and only a and b shift
// them apart.
constexpr Matrix kOkLabToLmsRoots = {
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
};

// The D50 white as CSS Color 4 fixes it, from its 4-figure chromaticity.
constexpr double kD50[3] = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// CIE's exact fractions for Lab's linear segment near black.
constexpr double kEpsilon = 216.0 / 24389.0;
// kKappa * kEpsilon is 216/27 = 8, the lightness at which toXyzD50 switches from the linear
// segment to the cube.
constexpr double kKappa = 24389.0 / 27.0;

// Multiply radians by this to get degrees; divide degrees by it to get radians.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// Degrees into [0, 360).
double normalisedHue(double degrees)
{
    // fmod keeps the sign of its first argument, so -30 gives -30 here and becomes 330 below.
    double h = std::fmod(degrees, 360.0);
    if (h < 0)
        h += 360.0;
    // fmod of a tiny negative value plus 360 can round to 360 itself.
    return h >= 360.0 ? 0.0 : h;
}

// The hue the cylindrical sRGB models (HSL, HSV, HWB) share, with the
// spread between the brightest and the dimmest channel; 0 for a grey.
double rgbHue(const Rgb& c, double max, double min)
{
    const double d = max - min;
    // A grey has no spread, and returning early also keeps d out of the divisions below.
    if (d == 0)
        return 0;
    double h;
    // On ties red wins, then green. Yellow (1, 1, 0) takes this branch: (1 - 0) / 1 = 1, so 60°.
    // For (1, 0, 0.5) green < blue, so -0.5 + 6 = 5.5, which gives 330°.
    if (max == c.red)
        h = (c.green - c.blue) / d + (c.green < c.blue ? 6 : 0);
    else if (max == c.green)
        h = (c.blue - c.red) / d + 2;
    else
        h = (c.red - c.green) / d + 4;
    // Each unit of h is one sixth of the circle; normalisedHue folds an exact 360 back to 0.
    return normalisedHue(h * 60);
}

// The inverse of Lab's f in toLabFromXyzD50: the cube above kEpsilon, the linear segment below.
double fromLabF(double f)
{
    const double cube = f * f * f;
    return cube > kEpsilon ? cube : (116 * f - 16) / kKappa;
}

bool inUnitCube(const Rgb& c)
{
    return c.red >= 0 && c.red <= 1 && c.green >= 0 && c.green <= 1 && c.blue >= 0 && c.blue <= 1;
}

// Clamps each channel on its own, with no regard to hue or lightness; gamutMapped relies on it for
// the local clip.
Rgb clipped(const Rgb& c)
{
    return {std::clamp(c.red, 0.0, 1.0), std::clamp(c.green, 0.0, 1.0), std::clamp(c.blue, 0.0, 1.0)};
}

// For example 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 306.5, which clamps to 255.
int eightBit(double channel)
{
    // Halves round up, as CSS rounds colour components "towards +∞".
    return static_cast<int>(std::clamp(std::floor(channel * 255.0 + 0.5), 0.0, 255.0));
}

// linearised() of each 8-bit step, worked out once.
const std::array<double, 256>& linearSteps()
{
    // Built on the first call only; the language makes the initialisation of a function-local
    // static happen once, even with several threads.
    static const std::array<double, 256> steps = [] {
        std::array<double, 256> out{};
        for (int i = 0; i < 256; ++i)
            out[static_cast<std::size_t>(i)] = linearised(i / 255.0);
        return out;
    }();
    return steps;
}

Xyz xyzD65Of(const LinearRgb& linear)
{
    return times(kLinearSrgbToXyzD65, linear.red, linear.green, linear.blue);
}

LinearRgb linearFromXyzD65(const Xyz& xyz)
{
    const Xyz linear = times(kXyzD65ToLinearSrgb, xyz.x, xyz.y, xyz.z);
    return {linear.x, linear.y, linear.z};
}

} // namespace

Rgb toRgb(ColourRef colour)
{
    return {redOf(colour) / 255.0, greenOf(colour) / 255.0, blueOf(colour) / 255.0};
}

ColourRef toColourRef(const Rgb& rgb)
{
    // Out-of-range channels are clamped by eightBit, not brought into gamut.
    return packColour(eightBit(rgb.red), eightBit(rgb.green), eightBit(rgb.blue));
}

bool inEightBitGamut(const Rgb& rgb)
{
    // A channel in [-0.5, 255.5) steps rounds to a step without clamping.
    constexpr double low = -0.5 / 255.0, high = 255.5 / 255.0;
    // The upper bound is exclusive because 255.5 steps would round to 256 and need clamping.
    // Likewise anything below -0.5 steps would round to -1.
    return rgb.red >= low && rgb.red < high && rgb.green >= low && rgb.green < high && rgb.blue >= low
        && rgb.blue < high;
}

double linearised(double channel)
{
    // Working on the magnitude and restoring the sign with copysign mirrors negative channels.
    // std::pow of a negative base with a fractional exponent would give NaN.
    const double a = std::abs(channel);
    if (a <= 0.04045)
        return channel / 12.92;
    return std::copysign(std::pow((a + 0.055) / 1.055, 2.4), channel);
}

double gammaEncoded(double linear)
{
    const double a = std::abs(linear);
    // The linear segment near black, on the linear side of the curve that linearised undoes.
    if (a <= 0.0031308)
        return linear * 12.92;
    return std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, linear);
}

LinearRgb toLinearRgb(ColourRef colour)
{
    // Indexes the table by each 8-bit channel, with no pow per call.
    const auto& steps = linearSteps();
    return {steps[static_cast<std::size_t>(redOf(colour))], steps[static_cast<std::size_t>(greenOf(colour))],
            steps[static_cast<std::size_t>(blueOf(colour))]};
}

LinearRgb toLinearRgb(const Rgb& rgb)
{
    return {linearised(rgb.red), linearised(rgb.green), linearised(rgb.blue)};
}

Rgb toRgb(const LinearRgb& linear)
{
    return {gammaEncoded(linear.red), gammaEncoded(linear.green), gammaEncoded(linear.blue)};
}

Hsl toHsl(const Rgb& c)
{
    const double max = std::max({c.red, c.green, c.blue});
    const double min = std::min({c.red, c.green, c.blue});
    const double lightness = (max + min) / 2;
    const double d = max - min;
    double saturation = 0;
    // Saturation stays 0 for a grey, and at lightness 0 or 1, where 1 - |2L - 1| is 0. Red (1, 0,
    // 0) gives L = 0.5 and d = 1, so S = 1 / 1 = 1.
    if (d != 0 && lightness > 0 && lightness < 1)
        saturation = d / (1 - std::abs(2 * lightness - 1));
    return {rgbHue(c, max, min), saturation, lightness};
}

Rgb toRgb(const Hsl& hsl)
{
    const double h = normalisedHue(hsl.hue);
    const double a = hsl.saturation * std::min(hsl.lightness, 1 - hsl.lightness);
    // CSS's hue-to-channel formula: n = 0, 8, 4 for red, green, blue. For h = 120, S = 1, L = 0.5,
    // a = 0.5: red k = 4 gives 0.5 - 0.5 = 0, green k = 0 gives min -3, raised to -1, so 1, and
    // blue k = 8 gives 0, so (0, 1, 0).
    auto at = [&](double n) {
        const double k = std::fmod(n + h / 30, 12);
        return hsl.lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {at(0), at(8), at(4)};
}

Hsv toHsv(const Rgb& c)
{
    const double max = std::max({c.red, c.green, c.blue});
    const double min = std::min({c.red, c.green, c.blue});
    // Black has max 0; saturation is set to 0 there rather than dividing by it.
    return {rgbHue(c, max, min), max > 0 ? (max - min) / max : 0, max};
}

Rgb toRgb(const Hsv& hsv)
{
    const double h = normalisedHue(hsv.hue);
    // n = 5, 3, 1 for red, green, blue. For h = 0, S = V = 1: red k = 5 gives max(0, -1) = 0, so
    // 1; green k = 3 and blue k = 1 each give 1, so 0; the result is (1, 0, 0).
    auto at = [&](double n) {
        const double k = std::fmod(n + h / 60, 6);
        return hsv.value - hsv.value * hsv.saturation * std::max(0.0, std::min({k, 4 - k, 1.0}));
    };
    return {at(5), at(3), at(1)};
}

Hwb toHwb(const Rgb& c)
{
    const double max = std::max({c.red, c.green, c.blue});
    const double min = std::min({c.red, c.green, c.blue});
    // Whiteness is the dimmest channel and blackness what the brightest lacks of 1.
    return {rgbHue(c, max, min), min, 1 - max};
}

Rgb toRgb(const Hwb& hwb)
{
    const double sum = hwb.whiteness + hwb.blackness;
    if (sum >= 1) {
        // Whiteness and blackness together leave no room for a hue: the
        // colour is the grey their ratio gives.
        const double grey = hwb.whiteness / sum;
        // sum is at least 1 here, so the division is defined; w = 0.6, b = 0.6 gives 0.5.
        return {grey, grey, grey};
    }
    // The fully saturated colour of the hue, shrunk by 1 - sum and lifted by whiteness. Hue 0, w =
    // 0.2, b = 0.3 gives (1, 0, 0) × 0.5 + 0.2 = (0.7, 0.2, 0.2).
    const Rgb pure = toRgb(Hsl{hwb.hue, 1, 0.5});
    const double scale = 1 - sum;
    return {pure.red * scale + hwb.whiteness, pure.green * scale + hwb.whiteness,
            pure.blue * scale + hwb.whiteness};
}

Cmyk toCmyk(const Rgb& c)
{
    const double max = std::max({c.red, c.green, c.blue});
    const double black = 1 - max;
    // Black has no inks to speak of, and max 0 would divide by zero below.
    if (max <= 0)
        return {0, 0, 0, 1};
    return {(max - c.red) / max, (max - c.green) / max, (max - c.blue) / max, black};
}

Rgb toRgb(const Cmyk& cmyk)
{
    const double light = 1 - cmyk.black;
    // Each channel is what its ink leaves, scaled by what black leaves.
    return {(1 - cmyk.cyan) * light, (1 - cmyk.magenta) * light, (1 - cmyk.yellow) * light};
}

Xyz toXyzD65(const Rgb& c)
{
    return xyzD65Of(toLinearRgb(c));
}

Rgb toRgbFromXyzD65(const Xyz& xyz)
{
    return toRgb(linearFromXyzD65(xyz));
}

Xyz d65ToD50(const Xyz& xyz)
{
    return times(kBradfordD65ToD50, xyz.x, xyz.y, xyz.z);
}

Xyz d50ToD65(const Xyz& xyz)
{
    return times(kBradfordD50ToD65, xyz.x, xyz.y, xyz.z);
}

Lab toLabFromXyzD50(const Xyz& xyz)
{
    auto f = [](double v) { return v > kEpsilon ? std::cbrt(v) : (kKappa * v + 16) / 116; };
    // Dividing by the D50 white sends that white to f = 1 in each axis, hence lightness 100 and a
    // = b = 0.
    const double fx = f(xyz.x / kD50[0]);
    const double fy = f(xyz.y / kD50[1]);
    const double fz = f(xyz.z / kD50[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Xyz toXyzD50(const Lab& lab)
{
    const double fy = (lab.lightness + 16) / 116;
    const double fx = lab.a / 500 + fy;
    const double fz = fy - lab.b / 200;
    // Y is chosen on lightness itself, above 8 the cube of fy, otherwise lightness / kKappa.
    const double y = lab.lightness > kKappa * kEpsilon ? fy * fy * fy : lab.lightness / kKappa;
    return {fromLabF(fx) * kD50[0], y * kD50[1], fromLabF(fz) * kD50[2]};
}

Lab toLab(const Rgb& rgb)
{
    return toLabFromXyzD50(d65ToD50(toXyzD65(rgb)));
}

Lab toLab(ColourRef colour)
{
    // Same chain as toLab(Rgb), but the linear values come from the 256-step table.
    return toLabFromXyzD50(d65ToD50(xyzD65Of(toLinearRgb(colour))));
}

OkLab toOkLab(ColourRef colour)
{
    return toOkLab(toLinearRgb(colour));
}

Rgb toRgb(const Lab& lab)
{
    return toRgbFromXyzD65(d50ToD65(toXyzD50(lab)));
}

Lch toLch(const Lab& lab)
{
    // atan2 gives (-180°, 180°], so -90° becomes 270°. A grey has a = b = 0, and atan2(0, 0) is 0,
    // so its hue is 0.
    return {lab.lightness, std::hypot(lab.a, lab.b), normalisedHue(std::atan2(lab.b, lab.a) * kDegrees)};
}

Lab toLab(const Lch& lch)
{
    // Turns degrees back into radians; the hue need not be in [0, 360) since cos and sin repeat.
    const double h = lch.hue / kDegrees;
    return {lch.lightness, lch.chroma * std::cos(h), lch.chroma * std::sin(h)};
}

OkLab toOkLabFromXyzD65(const Xyz& xyz)
{
    const Xyz lms = times(kXyzD65ToLms, xyz.x, xyz.y, xyz.z);
    // std::cbrt is defined for negatives, so LMS values of out-of-gamut colours still give real
    // roots.
    const Xyz lab = times(kLmsRootsToOkLab, std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z));
    return {lab.x, lab.y, lab.z};
}

Xyz toXyzD65(const OkLab& lab)
{
    // Cubing the roots undoes the cube roots taken in toOkLabFromXyzD65.
    const Xyz roots = times(kOkLabToLmsRoots, lab.lightness, lab.a, lab.b);
    return times(kLmsToXyzD65, roots.x * roots.x * roots.x, roots.y * roots.y * roots.y,
                 roots.z * roots.z * roots.z);
}

OkLab toOkLab(const Rgb& rgb)
{
    return toOkLabFromXyzD65(toXyzD65(rgb));
}

Rgb toRgb(const OkLab& lab)
{
    return toRgb(toLinearRgb(lab));
}

OkLab toOkLab(const LinearRgb& linear)
{
    return toOkLabFromXyzD65(xyzD65Of(linear));
}

LinearRgb toLinearRgb(const OkLab& lab)
{
    return linearFromXyzD65(toXyzD65(lab));
}

OkLch toOkLch(const OkLab& lab)
{
    return {lab.lightness, std::hypot(lab.a, lab.b), normalisedHue(std::atan2(lab.b, lab.a) * kDegrees)};
}

OkLab toOkLab(const OkLch& lch)
{
    const double h = lch.hue / kDegrees;
    return {lch.lightness, lch.chroma * std::cos(h), lch.chroma * std::sin(h)};
}

double deltaEOk(const OkLab& one, const OkLab& two)
{
    const double dl = one.lightness - two.lightness, da = one.a - two.a, db = one.b - two.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

// A colour already inside, or at a lightness extreme, returns before any search.
Rgb gamutMapped(const Rgb& rgb)
{
    if (inUnitCube(rgb))
        return rgb;
    const OkLch origin = toOkLch(toOkLab(rgb));
    if (origin.lightness >= 1)
        return {1, 1, 1};
    if (origin.lightness <= 0)
        return {0, 0, 0};

    constexpr double jnd = 0.02;
    constexpr double epsilon = 0.0001;
    // The distance from a colour to its clipped form, which is the answer
    // as soon as that distance is below one just noticeable difference.
    auto clipDistance = [](const OkLch& current, Rgb& clip) {
        const OkLab lab = toOkLab(current);
        clip = clipped(toRgb(lab));
        return deltaEOk(toOkLab(clip), lab);
    };

    OkLch current = origin;
    Rgb clip;
    // When clipping the original is already close enough, no search is needed.
    if (clipDistance(current, clip) < jnd)
        return clip;

    // min is the highest chroma known to be acceptable, starting at 0 (the grey of that
    // lightness), and max the lowest known to be too far.
    double min = 0, max = origin.chroma;
    bool minInGamut = true;
    // Halves the interval until it is narrower than epsilon, so at most about log2(chroma /
    // 0.0001) steps.
    while (max - min > epsilon) {
        current.chroma = (min + max) / 2;
        // While no step has yet been accepted by clip distance, an in-gamut midpoint raises min
        // with no clip needed.
        if (minInGamut && inUnitCube(toRgb(toOkLab(current)))) {
            min = current.chroma;
            continue;
        }
        const double e = clipDistance(current, clip);
        // Within one JND: close enough to the boundary ends the search with that clip; otherwise
        // chroma may go higher, and from now on every step is judged by clip distance.
        if (e < jnd) {
            if (jnd - e < epsilon)
                return clip;
            minInGamut = false;
            min = current.chroma;
        } else {
            max = current.chroma;
        }
    }
    // The last step's colour, clipped: the same as the last clip taken
    // when that step was out of gamut, and the step itself when it was in.
    return clipped(toRgb(toOkLab(current)));
}

} // namespace colour
