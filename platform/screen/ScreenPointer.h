#pragma once

#include <QPoint>

namespace platform {

// The pointer in the X root window's device pixels, the space the screen is
// read in: Qt's own pointer positions and moves take whole logical pixels,
// which at a scale other than 1 skip screen pixels.
QPoint pointerOnScreen();

// Moves the pointer to `at`, in the root window's device pixels.
void movePointerTo(QPoint at);

} // namespace platform
