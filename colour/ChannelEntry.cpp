/*
 * Keeps a numeric channel field to digits and backspace, and pulls a typed value outside 0 to 255
 * back to the nearest end; empty or in-range text stays as typed.
 */
#include "ChannelEntry.h"

#include "IntegerConversion.h"

namespace colour {
namespace {
// The character Backspace produces in a text box.
constexpr char kBackspace = 8;
} // namespace

void filterChannelKey(char& key)
{
    const bool keep = key == kBackspace || (key >= '0' && key <= '9');
    if (!keep)
        key = 0;
}

std::optional<std::string> rangeCheckedText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const std::int32_t value = strToInt(text);
    if (value < 0)
        return std::string("0");
    if (value > 255)
        return std::string("255");
    return std::nullopt;
}

} // namespace colour
