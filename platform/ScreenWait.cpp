/*
 * Waits for the screen to settle before a read, keeping a running total of the time spent waiting
 * and a settable default wait, both in file-level globals.
 */
#include "ScreenWait.h"

#include "X11.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace platform {
namespace {
std::chrono::nanoseconds g_waitedForScreen{0};
int g_screenSettleMs = 100;
} // namespace

void waitForScreen(int ms)
{
    // This runs before the clock starts, so its time is not counted in the total.
    x11::sync();
    const auto start = std::chrono::steady_clock::now();
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        // User input stays queued during the wait; other events still run, each batch bounded by
        // the time left.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, int(deadline.remainingTime()));
        QThread::msleep(1);
    }
    g_waitedForScreen += std::chrono::steady_clock::now() - start;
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
    g_screenSettleMs = ms;
}

} // namespace platform
