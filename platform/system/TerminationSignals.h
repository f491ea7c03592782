#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// Turns SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C in a terminal, the
// terminal or the session going away) into a call of `onSignal` from the
// event loop, so that the program can end in order, as when its main window
// closes, rather than where it stands. The handler itself only writes the
// signal to a pipe that the event loop watches; whatever the program is
// doing at the time, a save half-written for instance, is finished first,
// so no temporary file is left behind (a save that waits for a reader that
// has stopped reading is ended through setTerminationSignalHook()).
//
// One instance at a time; it needs a QCoreApplication, and puts the
// signals' previous handling back when it goes.
// Also runs `hook` inside the signal handler, at once, on whichever thread
// the signal lands on, before the event loop hears of it: for what cannot
// wait for the loop, such as giving up a write that blocks it. `hook` must
// be async-signal-safe. One hook for the program; nullptr removes it.
void setTerminationSignalHook(void (*hook)());

class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void readPipe();

    std::function<void()> m_onSignal;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace platform
