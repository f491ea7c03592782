#pragma once

#include "colour/ColourFormats.h"

#include <QString>

#include <string_view>

namespace app {

// What `tintlet --pick` prints without --format: RRGGBB, as a key binding
// that pastes into a hex field wants it.
inline constexpr std::string_view kDefaultPickFormat = "hex-bare";

// The format `tintlet --pick --format NAME` names, from the one table of
// colour formats, or null.
const colour::ColourFormat* findPickFormat(std::string_view name);

// The formats' names, in the table's order, for the help and for an
// unknown one: "hex, hex-short, rgb...".
QString pickFormatNames();

}
