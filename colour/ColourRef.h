#pragma once

#include <cstdint>

namespace colour {

// A colour packed the way the readouts show it: red in bits 0-7, green in
// bits 8-15, blue in bits 16-23, the top byte zero.
using ColourRef = std::uint32_t;

enum class Channel { Red = 0, Green = 1, Blue = 2 };

constexpr ColourRef packColour(int red, int green, int blue)
{
    // Each channel contributes only its low 8 bits, so a stray value can
    // never spill into the neighbouring channel.
    return static_cast<ColourRef>(red & 0xFF)
         | static_cast<ColourRef>(green & 0xFF) << 8
         | static_cast<ColourRef>(blue & 0xFF) << 16;
}

constexpr int redOf(ColourRef c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(ColourRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(ColourRef c) { return static_cast<int>((c >> 16) & 0xFF); }

// The few fixed colours the windows use, packed.
inline constexpr ColourRef clWhite = packColour(255, 255, 255);
inline constexpr ColourRef clBlue = packColour(0, 0, 255);
inline constexpr ColourRef clNavy = packColour(0, 0, 128);
inline constexpr ColourRef clSilver = packColour(192, 192, 192);
inline constexpr ColourRef clSteelBlue = packColour(51, 102, 154);

} // namespace colour
