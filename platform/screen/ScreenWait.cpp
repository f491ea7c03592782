/*
 * Holds the pauses taken around a screen read and the state they share: the settle time, and a
 * running total of the time spent in waitForScreen() that benchmarks read back. Both waits keep
 * handling events, excluding user input, between 1 ms naps, so repaints and window-manager replies
 * go on while input waits.
 */
#include "ScreenWait.h"

#include "platform/x11/X11.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {
// Only waitForScreen() adds to this total.
std::chrono::nanoseconds g_waitedForScreen{0};
int g_screenSettleMs = 100;
} // namespace

void waitForScreen(int ms)
{
    // The sync comes before the clock starts, so its round trip is left out of the total.
    x11::sync();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::milliseconds(ms);
    // Short naps, the last one cut to what is left: a whole millisecond's
    // nap after the deadline was near would overshoot it by as much.
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const auto left = end - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            break;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(1)));
    }
    g_waitedForScreen += std::chrono::steady_clock::now() - start;
}

void waitForWindowsToLeave(const std::vector<QWidget*>& windows, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // With an empty list, all_of is true and the wait ends at once. The test comes before the
        // deadline check, so a timeout of 0 still looks once.
        if (std::all_of(windows.begin(), windows.end(), [](QWidget* window) { return x11::isOffScreen(window); }))
            return;
        if (std::chrono::steady_clock::now() >= end)
            return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::chrono::nanoseconds timeWaitedForScreen()
{
    return g_waitedForScreen;
}

int screenSettleMs()
{
    return g_screenSettleMs;
}

void setScreenSettleMs(int ms)
{
    // The value is taken as given; a zero or negative one makes waitForScreen() handle events once
    // and return.
    g_screenSettleMs = ms;
}

} // namespace platform
