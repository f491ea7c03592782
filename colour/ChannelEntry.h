#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace colour {

// What a numeric field lets through: backspace (8) and the digits. Every
// other character, Enter and Escape included, is discarded (set to 0).
void filterChannelKey(char& key);

// The range check run before each typed character is applied: an empty
// text is left alone; a negative number becomes "0", one above 255 becomes
// "255"; anything that does not convert throws ConvertError. Returns the
// replacement text, or nothing when the text may stay.
std::optional<std::string> rangeCheckedText(std::string_view text);

} // namespace colour
