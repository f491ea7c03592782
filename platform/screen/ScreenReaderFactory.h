#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace platform {

class ScreenReader;

// A reader the factory looked at and did not use, and why.
struct PassedOverReader {
    QString reader;
    QString reason;
};

// The factory's choice, with what it looked at on the way: what
// `tintlet --check-screen` prints.
struct ScreenReaderChoice {
    std::unique_ptr<ScreenReader> reader;
    QString name;
    std::vector<PassedOverReader> passedOver;
};

// Chooses the screen reader for the session the program runs in. This is
// the one place a screen back end is chosen; a new back end is added here.
// TINTLET_SCREEN_READER names a reader outright: x11, portal, or wayland
// (the compositor's screen copy; wayland-ext or wayland-wlr for one
// protocol).
ScreenReaderChoice chooseScreenReader();

// chooseScreenReader()'s reader.
std::unique_ptr<ScreenReader> makeScreenReader();

// Whether the program runs on a Wayland desktop, through its XWayland.
bool onWaylandDesktop();

} // namespace platform
