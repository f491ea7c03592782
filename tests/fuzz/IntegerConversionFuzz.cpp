// Fuzz target for strToInt: every text must give the same result as a
// reference parser built another way, from std::from_chars with the prefixes
// and the sign taken apart by hand, or both must fail, and a failure must
// carry the message the error box shows.

#include "colour/IntegerConversion.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// from_chars does the digits and the range; what it would also take and the
// conversion must not (a second sign, a sign on a hex number, no digits) is
// ruled out here first.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view digits, int base)
{
    Number value {};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> reference(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt; // empty, or blanks alone
    const std::string_view rest = text.substr(start);

    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.starts_with(prefix)) {
            const std::string_view digits = rest.substr(prefix.size());
            // from_chars takes no sign for an unsigned number, but say so.
            if (digits.empty() || digits[0] == '+' || digits[0] == '-')
                return std::nullopt;
            const auto value = wholeNumber<std::uint32_t>(digits, 16);
            if (!value)
                return std::nullopt;
            return static_cast<std::int32_t>(*value); // two's complement
        }
    }

    // from_chars reads a "-" itself but not a "+"; either sign must be
    // followed by a digit.
    const bool hasSign = rest[0] == '+' || rest[0] == '-';
    const std::string_view digits = hasSign ? rest.substr(1) : rest;
    if (digits.empty() || !isDecimalDigit(digits[0]))
        return std::nullopt;
    const std::string_view number = rest[0] == '+' ? digits : rest;
    return wholeNumber<std::int32_t>(number, 10);
}

[[noreturn]] void mismatch(std::string_view text, const char* what)
{
    std::fprintf(stderr, "strToInt mismatch on \"");
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    }
    std::fprintf(stderr, "\": %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = reference(text);
    try {
        const std::int32_t value = colour::strToInt(text);
        if (!expected)
            mismatch(text, ("converted to " + std::to_string(value) + " but must fail").c_str());
        if (value != *expected)
            mismatch(text, ("gave " + std::to_string(value) + ", expected " + std::to_string(*expected)).c_str());
    } catch (const colour::ConvertError& error) {
        if (expected)
            mismatch(text, ("failed but must give " + std::to_string(*expected)).c_str());
        // what() is a C string, so a text with a NUL in it is compared as
        // far as the message can be read.
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        if (std::strcmp(error.what(), message.c_str()) != 0)
            mismatch(text, (std::string("wrong message: ") + error.what()).c_str());
    }
    return 0;
}
