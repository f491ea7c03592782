/*
 * Sends synthetic left-button press and release events to a widget, so a click from the keyboard
 * or an assistive tool reaches it as a mouse click would. click() checks clickable() first, and
 * clickLater() runs that same check and click from the event loop.
 */
#include "Click.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

bool clickable(const QWidget* control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    // With no modal window, any visible, enabled control counts; otherwise only controls in the
    // modal window itself or below it.
    return !modal || modal == control->window() || modal->isAncestorOf(control);
}

} // namespace

void pressAndRelease(QWidget* control, const QPointF& at)
{
    const QPointF global = control->mapToGlobal(at);
    QPointer<QWidget> guard(control);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    // The press may have run a whole menu or box; the control may be gone.
    if (!guard)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

void click(QWidget* control)
{
    if (!control || !clickable(control))
        return;
    pressAndRelease(control, QRectF(control->rect()).center());
}

void clickLater(QWidget* control)
{
    // The QPointer is checked when the queued call runs, since the widget may be destroyed before
    // the event loop gets to it.
    QMetaObject::invokeMethod(control, [guard = QPointer<QWidget>(control)] {
        if (guard)
            click(guard);
    }, Qt::QueuedConnection);
}

} // namespace platform
