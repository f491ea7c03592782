/*
 * Catches anything a handler throws, reports it through reportException, and returns false instead
 * of propagating it.
 */
#include "EventHandler.h"

#include "ErrorReport.h"

namespace platform {

bool runHandler(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
}

} // namespace platform
