/*
 * A label that acts as a link: it runs the enter and leave handlers as its hover state changes,
 * and the click handler when a left press is released inside it. While the left button is held,
 * leaving does not end the hover; the release settles it from where the pointer is.
 */
#include "LinkLabel.h"

#include "ErrorReport.h"

#include <QApplication>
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
    if (hover == m_hover)
        return;
    // A hover never starts on a disabled label or while no window of the program is active; ending
    // one is always allowed.
    if (hover && (!isEnabled() || !QApplication::activeWindow()))
        return;
    m_hover = hover;
    const auto& handler = hover ? onMouseEnter : onMouseLeave;
    if (handler)
        runHandler(handler);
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
    if (rect().contains(event->position().toPoint()) && onClick)
        runHandler(onClick);
    // Settles any leave deferred while the button was down, from the pointer's current position.
    setHover(rect().contains(mapFromGlobal(QCursor::pos())));
}

} // namespace platform
