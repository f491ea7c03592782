#pragma once

#include "ColourRef.h"

namespace colour {

// The colour spaces Tintlet reads and writes, and the exact conversions
// between them and 8-bit sRGB. Every conversion follows CSS Color 4: its
// sRGB matrices, CIE Lab and LCh relative to D50 through the linear Bradford
// adaptation, OKLab through XYZ relative to D65. Values keep their full
// double precision; nothing is rounded or clamped here unless a function
// says so, so a colour outside sRGB stays outside until it is brought in.

// sRGB with the transfer function applied, each channel 0 to 1 inside the
// gamut. The channels of a colour read from another space may lie outside.
struct Rgb {
    double red = 0, green = 0, blue = 0;
};

// Linear-light sRGB, the transfer function undone: the space the contrast,
// vision and gamut arithmetic works in. Each channel 0 to 1 inside the
// gamut; like Rgb, never clamped.
struct LinearRgb {
    double red = 0, green = 0, blue = 0;
};

// Hue in degrees [0, 360), the other components 0 to 1.
struct Hsl {
    double hue = 0, saturation = 0, lightness = 0;
};
struct Hsv {
    double hue = 0, saturation = 0, value = 0;
};
struct Hwb {
    double hue = 0, whiteness = 0, blackness = 0;
};

// The device-independent formula: black is what the brightest channel
// lacks of 1; each ink is what its channel lacks of that brightest one.
// Components 0 to 1.
struct Cmyk {
    double cyan = 0, magenta = 0, yellow = 0, black = 0;
};

// CIE XYZ with Y of the white 1.
struct Xyz {
    double x = 0, y = 0, z = 0;
};

// CIE Lab and LCh (D50): lightness 0 to 100, hue in degrees [0, 360).
struct Lab {
    double lightness = 0, a = 0, b = 0;
};
struct Lch {
    double lightness = 0, chroma = 0, hue = 0;
};

// OKLab and OKLCh: lightness 0 to 1, hue in degrees [0, 360).
struct OkLab {
    double lightness = 0, a = 0, b = 0;
};
struct OkLch {
    double lightness = 0, chroma = 0, hue = 0;
};

// 8-bit sRGB to and from the continuous form. toColourRef rounds each
// channel to the nearest of the 256 steps (halves up) and clamps it into
// 0 to 255; it does no gamut mapping.
Rgb toRgb(ColourRef colour);
ColourRef toColourRef(const Rgb& rgb);

// True when every channel rounds to one of the 256 steps without clamping,
// that is when the colour is inside sRGB at 8-bit precision.
bool inEightBitGamut(const Rgb& rgb);

// The sRGB transfer function, extended to negative values by symmetry.
double linearised(double channel);
double gammaEncoded(double linear);

// The same for all three channels. An 8-bit colour goes through the table
// of the 256 linear values (identical to linearised() of each step).
LinearRgb toLinearRgb(ColourRef colour);
LinearRgb toLinearRgb(const Rgb& rgb);
Rgb toRgb(const LinearRgb& linear);

Hsl toHsl(const Rgb& rgb);
Rgb toRgb(const Hsl& hsl);
Hsv toHsv(const Rgb& rgb);
Rgb toRgb(const Hsv& hsv);
Hwb toHwb(const Rgb& rgb);
Rgb toRgb(const Hwb& hwb);
Cmyk toCmyk(const Rgb& rgb);
Rgb toRgb(const Cmyk& cmyk);

// XYZ relative to D65, sRGB's own white.
Xyz toXyzD65(const Rgb& rgb);
Rgb toRgbFromXyzD65(const Xyz& xyz);
// The linear Bradford adaptation between the D65 and D50 whites.
Xyz d65ToD50(const Xyz& xyz);
Xyz d50ToD65(const Xyz& xyz);

Lab toLabFromXyzD50(const Xyz& xyz);
Xyz toXyzD50(const Lab& lab);
Lab toLab(const Rgb& rgb);
Rgb toRgb(const Lab& lab);
Lch toLch(const Lab& lab);
Lab toLab(const Lch& lch);

// The same from an 8-bit colour, through a table of the 256 linear values
// (identical to linearised() of each step), for printing many colours.
Lab toLab(ColourRef colour);
OkLab toOkLab(ColourRef colour);

OkLab toOkLabFromXyzD65(const Xyz& xyz);
Xyz toXyzD65(const OkLab& lab);
OkLab toOkLab(const Rgb& rgb);
Rgb toRgb(const OkLab& lab);
OkLab toOkLab(const LinearRgb& linear);
LinearRgb toLinearRgb(const OkLab& lab);
OkLch toOkLch(const OkLab& lab);
OkLab toOkLab(const OkLch& lch);

// The distance of two colours in OKLab, the plain Euclidean one.
double deltaEOk(const OkLab& one, const OkLab& two);

// Brings a colour into sRGB the way CSS Color 4 does for display: a
// colour inside is returned as it is; a lightness of 1 or more gives white
// and of 0 or less black; otherwise the chroma is reduced in OKLCh, hue and
// lightness held, by binary search with the local clip (a step whose clipped
// form lies within one just noticeable difference, 0.02, of it ends the
// search with that clipped form). The result's channels lie in 0 to 1.
Rgb gamutMapped(const Rgb& rgb);

} // namespace colour
