#pragma once

class QWidget;

namespace platform {

// Whether the pointer hovers over a control with enter and leave handlers,
// the way toolbar buttons and link labels share: a hover starts only while
// the control is enabled and a window of the program is active, and only a
// started hover ends.
class HoverTracker {
public:
    bool isHovered() const { return m_hovered; }

    // The pointer came onto `control`; true when that starts a hover.
    bool enter(const QWidget& control);
    // The pointer left; true when that ends a hover.
    bool leave();
    // The hover ends without a leave, as when a button is let go.
    void reset() { m_hovered = false; }

private:
    bool m_hovered = false;
};

} // namespace platform
