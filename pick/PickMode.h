#pragma once

#include "colour/ColourRef.h"

#include <optional>
#include <vector>

namespace platform {
class Form;
} // namespace platform

namespace pick {

// A pick from anywhere on the screen. The whole desktop is read once, with
// the windows of `away` off the screen as for a snapshot, and shown frozen
// over every monitor with a magnifier beside the pointer, until the user
// picks a pixel (or the mean of a square around it) by mouse or keys, or
// cancels; the windows then come back. Gives the colour picked, or nothing
// when the user cancelled or a pick was already running. Throws
// platform::ScreenReadError, with the windows back, when the screen cannot
// be read.
std::optional<colour::ColourRef> pickFromScreen(const std::vector<platform::Form*>& away);

// Whether a pick from the screen is running.
bool picking();

} // namespace pick
