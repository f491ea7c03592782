#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace platform {

// The application's title, as error boxes show it: the executable's file
// name without its folder and without everything from its first full stop
// on, the first letter in upper case and every later letter in lower case.
QString applicationTitle();
QString applicationTitleFor(const QString& executablePath);

// An error's message as the box shows it: with a full stop appended when
// the message's last character sorts after ".".
QString reportText(const QString& message);

// The default error report: a modal box with the message, the application's
// title as caption, the error icon and one OK button.
void reportError(const QString& message);

// Tests observe reports here instead of a box; pass an empty function to
// bring the box back.
using ErrorReportHook = std::function<void(const QString& text, const QString& caption)>;
void setErrorReportHook(ErrorReportHook hook);

void reportException(const std::exception_ptr& error);

// Runs one handler on behalf of a Qt event. An error that escapes the
// handler stops it there, is reported, and goes no further: Qt's own frames
// never see an exception. Returns true when the handler finished normally.
template <class Handler, class... Args>
bool runHandler(Handler&& handler, Args&&... args)
{
    try {
        std::forward<Handler>(handler)(std::forward<Args>(args)...);
        return true;
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
}

} // namespace platform
