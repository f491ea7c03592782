#pragma once

#include "ColourLabel.h"
#include "platform/forms/EventHandler.h"
#include "HoverTracker.h"

namespace platform {

// A label that reacts to the pointer: onMouseEnter runs when the pointer
// comes onto it, only while a window of the program is active; onMouseLeave
// when it leaves, but not while the left button is held down on it; after
// the left button is let go over the label, the label checks the pointer
// again and runs enter or leave if that changed. A left press and release on
// it runs onClick.
class LinkLabel : public ColourLabel {
    Q_OBJECT

public:
    LinkLabel(QWidget* parent, const QString& text);

    EventHandler<> onMouseEnter;
    EventHandler<> onMouseLeave;
    EventHandler<> onClick;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHover(bool hover);

    HoverTracker m_hover;
    bool m_leftDown = false;
};

} // namespace platform
