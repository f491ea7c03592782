#pragma once

#include <functional>
#include <utility>

namespace platform {

// Runs one handler on behalf of a Qt event: the one rule every handler of
// the program runs by. An error that escapes the handler stops it there, is
// reported (see reportError), and goes no further: Qt's own frames never
// see an exception. Returns true when the handler finished normally.
bool runHandler(const std::function<void()>& handler);

// The handler a control holds for one of its events. Empty until a window
// binds it; calling it runs the bound function as one handler (see
// runHandler), so an error stops that handler and is reported, and nothing
// happens when nothing is bound. Returns false when the handler stopped on
// an error.
template <class... Args>
class EventHandler {
public:
    EventHandler() = default;

    template <class F>
    EventHandler& operator=(F&& function)
    {
        m_function = std::forward<F>(function);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }

    bool operator()(Args... args) const
    {
        if (!m_function)
            return true;
        return runHandler([&] { m_function(std::forward<Args>(args)...); });
    }

    // Runs the bound function as part of the handler already running, as
    // when a handler sets a control's value and the control's change handler
    // follows at once: an error goes on to that handler, which stops and
    // reports it as its own.
    void runWithin(Args... args) const
    {
        if (m_function)
            m_function(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> m_function;
};

} // namespace platform
