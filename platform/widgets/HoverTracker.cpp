/*
 * Flips one hovered flag; enter and leave return true only when they change it, so a repeated
 * enter or stray leave returns false.
 */
#include "HoverTracker.h"

#include <QApplication>
#include <QWidget>

namespace platform {

bool HoverTracker::enter(const QWidget& control)
{
    if (m_hovered || !control.isEnabled() || !QApplication::activeWindow())
        return false;
    m_hovered = true;
    return true;
}

bool HoverTracker::leave()
{
    if (!m_hovered)
        return false;
    m_hovered = false;
    return true;
}

} // namespace platform
