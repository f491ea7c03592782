#pragma once

#include "ColourRef.h"

#include <array>
#include <string_view>

namespace colour {

// Where a colour's change routine writes: the sample (panel colour or text
// colour) and the readouts of that one colour.
class ReadoutSink {
public:
    virtual ~ReadoutSink() = default;
    virtual void writeColour(ColourRef packed) = 0;
    virtual ColourRef readColour() const = 0;
    virtual void writeChannelText(Channel channel, std::string_view text) = 0;
    virtual void writeHexText(std::string_view text) = 0;
    virtual void writeIntegerText(std::string_view text) = 0;
};

// The body of both change routines. It always recomputes from all three
// positions, whatever the readouts held, in this order: the sample colour;
// the red, green and blue channel texts; the hex text; the integer text of
// the sample colour as read back from the sample.
void applyColourChange(const std::array<int, 3>& positions, ReadoutSink& sink);

} // namespace colour
