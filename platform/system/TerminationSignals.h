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
// so no temporary file is left behind.
//
// One instance at a time; it needs a QCoreApplication, and puts the
// signals' previous handling back when it goes.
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
