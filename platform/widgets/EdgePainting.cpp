/*
 * The right and bottom lines are drawn last, so the top-right and bottom-left corners take the
 * bottom-right colour.
 */
#include "EdgePainting_p.h"

#include <QPainter>

namespace platform {

void drawEdges(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace platform
