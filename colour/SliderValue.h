#pragma once

#include <functional>

namespace colour {

// The position of one slider, the store of record for one channel.
//
// A write is clamped into [min, max]; only a write that changes the stored
// value runs the change routine, and it runs before the write returns, so
// the caller finds every readout up to date afterwards. A user's move is
// different: the control reports it and the change routine runs for every
// report, changed or not. The routine is attached after the initial
// position is set, so building a window runs none.
class SliderValue {
public:
    SliderValue(int min, int max, int initial);

    int position() const { return m_position; }
    int min() const { return m_min; }
    int max() const { return m_max; }

    // Clamped write; runs the change routine only on a real change.
    void setPosition(int value);

    // A notification of the user's move: stores the clamped value and runs
    // the change routine whether or not the value moved.
    void userMoved(int value);

    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    int clamp(int value) const;
    void changed();

    int m_min;
    int m_max;
    int m_position;
    std::function<void()> m_onChange;
};

} // namespace colour
