/*
 * Turns arrow keys and Space, Return or Enter into pointer moves and clicks over a picture widget.
 * pointerKey() works either in the widget's logical pixels through QCursor, or in the caller's
 * PointerSpace, whose area, pointer and moveTo share one kind of pixel.
 */
#include "PointerKeys.h"

#include "Click.h"

#include <QCursor>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

std::optional<QPoint> arrowStep(int key, int step)
{
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

QPoint clamped(QPoint p, const QRect& area)
{
    // Clamping to right() and bottom(), the last pixels inside the rect, keeps the pointer on the
    // picture.
    return QPoint(std::clamp(p.x(), area.left(), area.right()), std::clamp(p.y(), area.top(), area.bottom()));
}

} // namespace

bool pointerKey(QWidget* picture, const QKeyEvent& event, int unit, const PointerSpace* space)
{
    if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // A unit below 1 still moves one pixel; with Shift and a unit of 2, each press moves 20.
    const int step = std::max(unit, 1) * ((event.modifiers() & Qt::ShiftModifier) ? 10 : 1);
    const std::optional<QPoint> by = arrowStep(event.key(), step);
    const bool pick = event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!by && !pick)
        return false;

    const QRect area = space ? space->area : picture->rect();
    const QPoint pointer = space ? space->pointer : picture->mapFromGlobal(QCursor::pos());
    const bool onPicture = area.contains(pointer);
    if (by) {
        // Off the picture the step is dropped and the pointer goes to the area's centre.
        const QPoint target = clamped(onPicture ? pointer + *by : area.center(), area);
        if (space)
            space->moveTo(target);
        else
            QCursor::setPos(picture->screen(), picture->mapToGlobal(target));
        return true;
    }
    if (!onPicture)
        return false;
    // The click lands at the real cursor position mapped into the widget, even when a PointerSpace
    // supplied the pointer.
    pressAndRelease(picture, picture->mapFromGlobal(QCursor::pos()));
    return true;
}

} // namespace platform
