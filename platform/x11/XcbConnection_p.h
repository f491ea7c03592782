#pragma once

// The X connection as the platform layer's own X11 code uses it; internal
// to platform/, never included by a window.

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform::xcb {

// A reply from the X server, freed with the C library's free() as xcb
// requires.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

// Qt's own connection to the X server; null when the application does not
// run on X11.
inline xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The screen the program's windows are on, with its root window.
inline const xcb_screen_t* rootScreen(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

} // namespace platform::xcb
