#pragma once

#include "ColourRef.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace colour {

// The files a set of colours exports to.
enum class PaletteFormat {
    // A GIMP palette (.gpl): "GIMP Palette", a name, then "r g b name" lines.
    Gimp,
    // CSS custom properties on :root, --color-1 to --color-N (.css).
    Css,
    // {"name": ..., "colors": [{"hex": "#RRGGBB", "rgb": [r, g, b]}, ...]} (.json).
    Json,
    // One #RRGGBB a line (.txt).
    HexList,
};

struct PaletteFormatInfo {
    PaletteFormat format;
    std::string_view name;      // "gpl", "css", "json", "hex"
    std::string_view extension; // without the dot
};
std::span<const PaletteFormatInfo> paletteFormats();

// The file's whole text; `title` names the palette where the format has a
// place for a name (GIMP's "Name:", a CSS comment, JSON's "name").
std::string paletteText(PaletteFormat format, std::span<const ColourRef> colours, std::string_view title);

// Why a palette file cannot be imported. `line` is 1 for the first line, 0
// when the fault is the whole file's; `text` is the offending line.
struct PaletteError {
    enum class Kind {
        NotText,        // a byte no text file holds (NUL, a control code)
        TooLarge,       // more than kMaximumPaletteBytes
        TooManyColours, // more than kMaximumPaletteColours
        BadLine,        // a line that is no colour of the file's format
        NoColours,      // a file with nothing to import
    };
    Kind kind = Kind::NoColours;
    std::size_t line = 0;
    std::string text;
};

inline constexpr std::size_t kMaximumPaletteBytes = 1 << 20;
inline constexpr std::size_t kMaximumPaletteColours = 10000;

// The colours of a GIMP palette (a file whose first line is "GIMP
// Palette"), or of a list of hex codes, one a line ("#RRGGBB", "#RGB" or
// "RRGGBB"; blank lines are skipped), in the file's order. Any line that
// is not what the format allows makes the whole file fail: nothing is
// imported from a file that is not entirely understood.
std::variant<std::vector<ColourRef>, PaletteError> readPalette(std::string_view bytes);

} // namespace colour
