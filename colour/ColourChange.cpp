/*
 * Pushes three channel positions to one colour's sample and readouts through a ReadoutSink; the
 * integer text is printed from the colour read back from the sample.
 */
#include "ColourChange.h"

#include "ColourTexts.h"

namespace colour {

void applyColourChange(const std::array<int, 3>& positions, ReadoutSink& sink)
{
    const auto [red, green, blue] = positions;
    sink.writeColour(packColour(red, green, blue));
    sink.writeChannelText(Channel::Red, channelText(red));
    sink.writeChannelText(Channel::Green, channelText(green));
    sink.writeChannelText(Channel::Blue, channelText(blue));
    sink.writeHexText(hexText(red, green, blue));
    sink.writeIntegerText(integerText(sink.readColour()));
}

} // namespace colour
