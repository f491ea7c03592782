#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> g_writeEnd {-1};
std::atomic<void (*)()> g_hook {nullptr};
struct sigaction g_previous[std::size(handledSignals)];

// Runs in the middle of whatever the program was doing, so it does only
// what is safe there: the hook, which must be, and a write to the pipe,
// which never blocks.
extern "C" void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    if (const auto hook = g_hook.load())
        hook();
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

void setTerminationSignalHook(void (*hook)())
{
    g_hook = hook;
}

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : m_onSignal(std::move(onSignal))
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default action
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    g_writeEnd = m_writeEnd;
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readPipe(); });

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    // Interrupted system calls go on, so a write under way is not cut.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : handledSignals)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < std::size(handledSignals); ++i)
        ::sigaction(handledSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (m_readEnd < 0)
        return;
    for (std::size_t i = 0; i < std::size(handledSignals); ++i)
        ::sigaction(handledSignals[i], &g_previous[i], nullptr);
    g_writeEnd = -1;
    m_notifier.reset();
    ::close(m_readEnd);
    ::close(m_writeEnd);
}

void TerminationSignals::readPipe()
{
    char bytes[64];
    bool signalled = false;
    for (ssize_t got; (got = ::read(m_readEnd, bytes, sizeof bytes)) > 0;)
        signalled = true;
    if (signalled && m_onSignal)
        m_onSignal();
}

} // namespace platform
