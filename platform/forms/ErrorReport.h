#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace platform {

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

// An error whose message is reported whole. what() ends at the message's
// first NUL; the message may hold any character, as a text pasted into a
// field may, and the report shows all of it.
class MessageError : public std::exception {
public:
    explicit MessageError(const QString& message)
        : m_message(message)
        , m_what(message.toStdString())
    {
    }

    const char* what() const noexcept override { return m_what.c_str(); }
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
    std::string m_what;
};

// Reports an error that escaped a handler: a MessageError with its whole
// message, any other exception with its what(), anything else as "Unknown
// error".
void reportException(const std::exception_ptr& error);

} // namespace platform
