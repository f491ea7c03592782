#pragma once

class QColor;
class QPainter;
class QRect;

namespace platform {

// A one-pixel frame along the outermost pixels of `r` (QRect's right and
// bottom are the last column and row inside): the top and left edges in one
// colour, the bottom and right edges in the other. Light over dark looks
// raised, dark over light sunken.
void drawEdges(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

} // namespace platform
