/*
 * Hands pointer queries and moves straight to the X11 helpers.
 */
#include "ScreenPointer.h"

#include "platform/x11/X11.h"

namespace platform {

QPoint pointerOnScreen()
{
    return x11::pointerOnRoot();
}

void movePointerTo(QPoint at)
{
    x11::warpPointer(at);
}

} // namespace platform
