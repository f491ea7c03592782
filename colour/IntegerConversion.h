#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace colour {

// The error a text that is not a number raises; its message is what the
// user reads in the error box. The windows put the text into the message
// of the user's language.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(std::string_view text)
        : std::runtime_error(messageFor(text))
        , m_text(text)
        , m_message(messageFor(text))
    {
    }

    // The text that did not convert, as the message quotes it (strToInt()
    // cuts a long one short).
    const std::string& text() const noexcept { return m_text; }
    // The whole message: what() ends at a NUL that a pasted text may hold.
    const std::string& message() const noexcept { return m_message; }

private:
    static std::string messageFor(std::string_view text)
    {
        return "'" + std::string(text) + "' is not a valid integer value";
    }

    std::string m_text;
    std::string m_message;
};

// How many characters of a text that does not convert the error quotes. A
// longer one, such as a large paste, is quoted cut short with an ellipsis,
// so that the error box stays small enough to lay out at once.
inline constexpr std::size_t kQuotedCharacters = 256;

// Text to a 32-bit integer, as every numeric field reads its text:
//   - leading spaces (spaces only);
//   - then "+" or "-" (optional) and decimal digits, -2147483648..2147483647;
//   - or "$", "x", "X", "0x" or "0X" (no sign) and hex digits of either
//     case up to FFFFFFFF, taken as a 32-bit two's-complement number;
//   - nothing after the digits.
// Anything else, the empty text included, throws ConvertError with the
// message "'<text>' is not a valid integer value", the text quoted cut short
// past kQuotedCharacters.
std::int32_t strToInt(std::string_view text);

} // namespace colour
