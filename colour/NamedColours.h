#pragma once

#include "ColourRef.h"

#include <optional>
#include <span>
#include <string_view>

namespace colour {

// The 148 named colours of CSS (the X11 set with "rebeccapurple", and both
// spellings of every "gray"), in alphabetical order.
struct NamedColour {
    std::string_view name;
    ColourRef colour;
};
std::span<const NamedColour> namedColours();

// The colour of a name, whatever the case of its letters; nothing for a
// name CSS does not define ("transparent" and "currentcolor" included: they
// name no opaque colour).
std::optional<ColourRef> namedColour(std::string_view name);

// The named colour nearest to `colour`, by the distance in OKLab, with that
// distance (0 for a named colour itself). Of two names for one colour the
// first in alphabetical order is given: "aqua", not "cyan".
struct NearestName {
    std::string_view name;
    double distance = 0;
};
NearestName nearestNamedColour(ColourRef colour);

} // namespace colour
