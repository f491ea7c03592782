#pragma once

#include <optional>

class QKeyEvent;

namespace platform {

// Key codes as the handlers see them: the classic virtual-key codes, so a
// handler can name a key by a plain number (13 Enter, 0x73 F4, 0x55 U).
namespace vk {
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int F4 = 0x73;
inline constexpr int U = 0x55;
} // namespace vk

int virtualKeyOf(const QKeyEvent& event);

// The character a key produces, the way a text box receives it: printable
// characters as typed (one byte; anything beyond Latin-1 arrives as "?"),
// Backspace 8, Enter 13, Escape 27, Ctrl+letter its control character (1 to
// 26). Keys that produce no character (arrows, Home, End, Delete, function
// keys, anything with Alt) give nothing.
std::optional<char> characterOf(const QKeyEvent& event);

} // namespace platform
