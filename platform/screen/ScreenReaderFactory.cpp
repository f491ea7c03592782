#include "ScreenReaderFactory.h"

#include "PortalScreenReader.h"
#include "X11ScreenReader.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

std::unique_ptr<ScreenReader> makeScreenReader()
{
    // A compositor that misbehaves, or a test, can name the reader outright.
    const QByteArray forced = qgetenv("TINTLET_SCREEN_READER");
    if (forced == "x11")
        return std::make_unique<X11ScreenReader>();
    if (forced == "portal")
        return std::make_unique<PortalScreenReader>();
    // On a Wayland desktop the program's windows live on XWayland, whose root
    // window holds only X clients' pixels and is black elsewhere; only the
    // desktop's screenshot portal sees the whole screen.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        return std::make_unique<PortalScreenReader>();
    return std::make_unique<X11ScreenReader>();
}

} // namespace platform
