#pragma once

#include <chrono>

namespace platform {

// Waits `ms` milliseconds for the screen to settle after windows were taken
// off it: requests already made reach the X server first, and the program's
// other windows may repaint what was uncovered, but no input is handled.
void waitForScreen(int ms);
// The time spent in those waits since the program started, the requests'
// round trip to the X server not counted. Benchmarks take it off the time
// of what waited, to see the work apart from the pause.
std::chrono::nanoseconds timeWaitedForScreen();

// How long a snapshot waits for the screen to settle: 100 ms. Only tests
// change it, to take snapshots by the thousand.
int screenSettleMs();
void setScreenSettleMs(int ms);

} // namespace platform
