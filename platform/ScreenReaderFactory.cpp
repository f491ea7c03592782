/*
 * Makes the program's screen reader: one reading the X root window.
 */
#include "ScreenReaderFactory.h"

#include "X11ScreenReader.h"

namespace platform {

std::unique_ptr<ScreenReader> makeScreenReader()
{
    return std::make_unique<X11ScreenReader>();
}

} // namespace platform
