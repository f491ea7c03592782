#pragma once

#include "ColourRef.h"

#include <optional>

namespace colour {

// The nearest colour to `moved` that, beside `fixed`, reaches WCAG level AA
// for normal text (a contrast of 4.5). "Nearest" keeps the colour's OKLCH
// hue and moves only its lightness, by the smallest step that passes, up
// or down; the chroma stays as it is unless sRGB holds no colour of that
// chroma at the new lightness, and is then reduced just as far as sRGB
// requires. Nothing when the pair passes already. Since black or white
// always passes beside any colour, there is otherwise always an answer.
//
// The ratio is symmetric, so the same function gives the nearest passing
// foreground (move the foreground, keep the background) and the nearest
// passing background.
struct PassingColour {
    ColourRef colour;
    // The OKLCH lightness it was found at, which is what "nearest" measures
    // from the moved colour's own.
    double lightness;
};
std::optional<PassingColour> nearestPassingColour(ColourRef moved, ColourRef fixed);

// The two halves of that search, for the tests and for anyone who wants to
// show the family of colours it chooses from: the OKLCH lightness of a
// colour (0 black to 1 white), and the colour with the given lightness and
// the hue and chroma of `colour`, the chroma reduced only as far as sRGB
// requires, rounded to 8 bits.
double oklchLightness(ColourRef colour);
ColourRef withOklchLightness(ColourRef colour, double lightness);

} // namespace colour
