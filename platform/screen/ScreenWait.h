#pragma once

#include <chrono>
#include <vector>

class QWidget;

namespace platform {

// Waits `ms` milliseconds for the screen to settle after windows were taken
// off it: requests already made reach the X server first, and the program's
// other windows may repaint what was uncovered, but no input is handled.
void waitForScreen(int ms);
// Waits until the window manager has taken each of `windows`, hidden just
// before, off the screen, for at most `timeoutMs` milliseconds: until then
// the frame it put around a window still stands, showing what the window
// last drew. Input is not handled meanwhile, other events are.
void waitForWindowsToLeave(const std::vector<QWidget*>& windows, int timeoutMs);
// The time spent in those waits since the program started, the requests'
// round trip to the X server not counted. Benchmarks take it off the time
// of what waited, to see the work apart from the pause.
std::chrono::nanoseconds timeWaitedForScreen();

// How long a snapshot waits for the screen to settle: 100 ms. Only tests
// change it, to take snapshots by the thousand.
int screenSettleMs();
void setScreenSettleMs(int ms);

} // namespace platform
