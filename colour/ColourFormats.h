#pragma once

#include "ColourRef.h"
#include "ColourSpaces.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace colour {

// A colour as a format's reader finds it in a text, before it is brought
// to 8 bits: sRGB that may lie outside the gamut (an OKLCh colour can), and
// its alpha, 0 (transparent) to 1 (opaque).
struct ReadColour {
    Rgb rgb;
    double alpha = 1;
};

// One text form of a colour. Every place that offers formats (the
// readouts' menus, the command line's --format, the history's copy) takes
// them from colourFormats(), in its order.
//
// `print` gives the text of a colour; `read` gives the colour of a text
// when the whole text (no blanks around it) is in this format, and nothing
// otherwise. Every format prints enough decimals that reading its text back
// gives the same 8-bit colour, for all 16,777,216 of them.
//
// `parts` names the pieces a user's template can take one by one ("h", "s",
// "l" for hsl), and `printParts` prints them as the format does, without
// units ("120", "100", "50"); formats with no parts of their own have none.
struct ColourFormat {
    std::string_view name;
    std::string_view label;
    std::string (*print)(ColourRef colour);
    std::optional<ReadColour> (*read)(std::string_view text);
    std::span<const std::string_view> parts;
    std::array<std::string, 4> (*printParts)(ColourRef colour) = nullptr;
};

std::span<const ColourFormat> colourFormats();

// The format of that name ("hex", "oklch"...), or null.
const ColourFormat* findColourFormat(std::string_view name);

// What reading a pasted text gave.
enum class ReadOutcome {
    // The text names an sRGB colour at 8-bit precision.
    Exact,
    // The text names a colour outside sRGB; `colour` is the colour it was
    // brought in to (CSS Color 4's gamut mapping).
    GamutMapped,
    // The text names a colour that is not fully opaque.
    Transparent,
    // No form Tintlet reads.
    Unreadable,
};

struct ColourReading {
    ReadOutcome outcome = ReadOutcome::Unreadable;
    ColourRef colour = 0;
};

// Reads a colour as a person pastes it: any format of the table, a CSS
// colour name, CSS's color() in srgb, srgb-linear, display-p3 or xyz, or
// three channel numbers 0 to 255 ("12, 200, 7", "12 200 7", "(12, 200,
// 7)"). Blanks and line breaks around the text, and one
// semicolon after it, are allowed. Six hex digits without "#" read as
// RRGGBB, never as a packed integer.
ColourReading readColour(std::string_view text);

// Numbers as the formats print them: `decimals` after the point at most,
// trailing zeros and a lone point dropped, never "-0".
std::string numberText(double value, int decimals);

} // namespace colour
