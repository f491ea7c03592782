#pragma once

#include "ErrorReport.h"

#include <functional>
#include <utility>

namespace platform {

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
        return runHandler(m_function, std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> m_function;
};

} // namespace platform
