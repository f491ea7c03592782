#pragma once

#include <cstdint>

namespace platform {
class Form;
} // namespace platform

namespace capture {

// What the capture window needs of the main window, which it reaches only
// through this: the window it docks to and gives the keyboard back to, and
// the colour being edited, into which a pick goes.
class PickTarget {
public:
    virtual platform::Form& form() = 0;

    // Writes the three channels into the positions of the Active colour's
    // red, green and blue sliders, in that order.
    virtual void pickColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;

protected:
    ~PickTarget() = default;
};

} // namespace capture
