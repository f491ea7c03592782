/*
 * Turns channel values and packed colours into the texts the program shows and copies, and reads
 * single hex digits back. hexText builds on hexDigits, and hashHexText on hexText, so all hex
 * output shares one upper-case digit table.
 */
#include "ColourTexts.h"

namespace colour {

std::string channelText(int value)
{
    return std::to_string(value);
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string hexDigits(std::uint32_t value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // A do-while so that zero still yields one digit, "0"; the padding below then widens it, so
    // hexDigits(12, 2) gives "C", then "0C".
    do {
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string hexText(int red, int green, int blue)
{
    return hexDigits(static_cast<std::uint32_t>(red), 2)
         + hexDigits(static_cast<std::uint32_t>(green), 2)
         + hexDigits(static_cast<std::uint32_t>(blue), 2);
}

std::string hashHexText(int red, int green, int blue)
{
    return "#" + hexText(red, green, blue);
}

std::string rgbFunctionText(int red, int green, int blue)
{
    return "rgb(" + channelText(red) + ", " + channelText(green) + ", " + channelText(blue) + ")";
}

std::string integerText(ColourRef packed)
{
    return std::to_string(packed);
}

} // namespace colour
