/*
 * Drives a HoverTracker from pointer events plus a left-button flag, so the enter and leave
 * handlers run only on a real change of hover.
 */
#include "LinkLabel.h"

#include "platform/forms/EventHandler.h"

#include <QCursor>
#include <QMouseEvent>

namespace platform {

LinkLabel::LinkLabel(QWidget* parent, const QString& text)
    : ColourLabel(parent, text)
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::setHover(bool hover)
{
    if (hover ? m_hover.enter(*this) : m_hover.leave())
        (hover ? onMouseEnter : onMouseLeave)();
}

void LinkLabel::enterEvent(QEnterEvent*)
{
    setHover(true);
}

void LinkLabel::leaveEvent(QEvent*)
{
    if (!m_leftDown)
        setHover(false);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_leftDown)
        return;
    m_leftDown = false;
    if (rect().contains(event->position().toPoint()))
        onClick();
    // Leaves were skipped while the button was held, so the pointer's position after release
    // decides the hover afresh.
    setHover(rect().contains(mapFromGlobal(QCursor::pos())));
}

} // namespace platform
