#pragma once

#include "colour/ColourRef.h"

#include <cstdint>

namespace colour {

// The mean of a set of colours, channel by channel, rounded to the nearest
// whole value (a half rounds up), as a pick averaged over a square of
// pixels gives it.
class ColourAverage {
public:
    void add(ColourRef colour)
    {
        m_red += std::uint64_t(redOf(colour));
        m_green += std::uint64_t(greenOf(colour));
        m_blue += std::uint64_t(blueOf(colour));
        ++m_count;
    }

    std::uint64_t count() const { return m_count; }

    // The mean; black when nothing was added.
    ColourRef mean() const
    {
        if (m_count == 0)
            return 0;
        const auto rounded = [this](std::uint64_t sum) { return int((2 * sum + m_count) / (2 * m_count)); };
        return packColour(rounded(m_red), rounded(m_green), rounded(m_blue));
    }

private:
    std::uint64_t m_red = 0;
    std::uint64_t m_green = 0;
    std::uint64_t m_blue = 0;
    std::uint64_t m_count = 0;
};

} // namespace colour
