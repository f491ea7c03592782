#include "IntegerConversion.h"

#include "ColourTexts.h"

#include <cstdint>
#include <string>

namespace colour {
namespace {

// The first kQuotedCharacters characters of `text` (UTF-8), followed by an
// ellipsis when there are more. Cut at a character's start, never inside
// one; only as much of the text is looked at as is quoted.
std::string quoted(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (starts && characters++ == kQuotedCharacters)
            return std::string(text.substr(0, at)) + "\u2026";
    }
    return std::string(text);
}

[[noreturn]] void fail(std::string_view text)
{
    throw ConvertError(quoted(text));
}

} // namespace

std::int32_t strToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::string_view rest = text.substr(i);

    std::size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        prefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        prefix = 2;

    if (prefix != 0) {
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty())
            fail(text);
        std::uint64_t value = 0;
        for (char c : digits) {
            const int d = hexDigitValue(c);
            if (d < 0)
                fail(text);
            value = value * 16 + static_cast<std::uint64_t>(d);
            if (value > 0xFFFFFFFFu)
                fail(text);
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    std::string_view digits = rest;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        fail(text);
    // Leading zeros are allowed, so the length says nothing; the running
    // value is checked against the bound of the sign instead.
    const std::int64_t bound = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            fail(text);
        value = value * 10 + (c - '0');
        if (value > bound)
            fail(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace colour
