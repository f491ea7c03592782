#pragma once

// Times one snapshot of the capture window as the refresh button takes it,
// less the pause for the screen, which is the same for every reader.

#include "capture/dcf.h"
#include "platform/screen/ScreenWait.h"

#include <chrono>

inline double snapshotMsLessWait()
{
    const auto waitedBefore = platform::timeWaitedForScreen();
    const auto start = std::chrono::steady_clock::now();
    dcform->discardSnapshot();
    dcform->TakeSnapshot();
    const auto took = std::chrono::steady_clock::now() - start;
    const auto waited = platform::timeWaitedForScreen() - waitedBefore;
    return std::chrono::duration<double, std::milli>(took - waited).count();
}
