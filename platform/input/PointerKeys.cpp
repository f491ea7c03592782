#include "PointerKeys.h"

#include "Click.h"

#include <QCursor>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

std::optional<QPoint> arrowStep(int key, bool large)
{
    const int step = large ? 10 : 1;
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

} // namespace

bool pointerKey(QWidget* picture, const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QRect area = picture->rect();
    const QPoint pointer = picture->mapFromGlobal(QCursor::pos());
    const bool onPicture = area.contains(pointer);

    if (const auto step = arrowStep(event.key(), event.modifiers() & Qt::ShiftModifier)) {
        QPoint target = onPicture ? pointer + *step : area.center();
        target.setX(std::clamp(target.x(), area.left(), area.right()));
        target.setY(std::clamp(target.y(), area.top(), area.bottom()));
        QCursor::setPos(picture->screen(), picture->mapToGlobal(target));
        return true;
    }
    const bool pick = event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!pick || !onPicture)
        return false;
    pressAndRelease(picture, pointer);
    return true;
}

} // namespace platform
