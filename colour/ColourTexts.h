#pragma once

#include "ColourRef.h"

#include <array>
#include <string>

namespace colour {

// "0" to "255": the channel in decimal, no sign, no leading zeros.
std::string channelText(int value);

// Red, green, blue as two upper-case hex digits each: "0CC807". This is the
// order people type colours in, not the byte order of the packed value.
std::string hexText(int red, int green, int blue);

// The colour in the two forms style sheets and web pages take, for pasting
// there: "#0CC807" and "rgb(12, 200, 7)".
std::string hashHexText(int red, int green, int blue);
std::string rgbFunctionText(int red, int green, int blue);

// The packed value in decimal.
std::string integerText(ColourRef packed);

// Upper-case hex of at least `digits` digits, zero-filled on the left.
std::string hexDigits(std::uint32_t value, int digits);

// The value of one hex digit, either case; -1 for any other character.
int hexDigitValue(char c);

} // namespace colour
