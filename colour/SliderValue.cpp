/*
 * Keeps one slider's position clamped into [min, max]. The constructor clamps without notifying,
 * setPosition notifies only on a real change, and userMoved notifies on every report.
 */
#include "SliderValue.h"

#include <algorithm>

namespace colour {

SliderValue::SliderValue(int min, int max, int initial)
    : m_min(min), m_max(max), m_position(std::clamp(initial, min, max))
{
}

int SliderValue::clamp(int value) const
{
    return std::clamp(value, m_min, m_max);
}

void SliderValue::setPosition(int value)
{
    const int clamped = clamp(value);
    if (clamped == m_position)
        return;
    m_position = clamped;
    changed();
}

void SliderValue::userMoved(int value)
{
    m_position = clamp(value);
    changed();
}

void SliderValue::changed()
{
    if (m_onChange)
        m_onChange();
}

} // namespace colour
