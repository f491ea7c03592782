#include "NoDisplayReport.h"

#include "Translations.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

// Qt's xcb connection already runs a thread of its own while the
// application is being built, and it may log too.
std::mutex heldLock;
std::vector<HeldMessage> held;
bool xcbComplained = false;
// The display the xcb plugin tried, from its own message: the -display
// option, when given, wins over DISPLAY.
std::optional<QString> displayTried;

const QLatin1String kCouldNotConnect("could not connect to display ");
int failureStatus = 1;

// The lines below in the user's language, looked up before the failure:
// the application object that would look them up is the one failing.
struct FailureTexts {
    QString notSet;
    QString cannotOpen;
    QString cannotStart;
};
FailureTexts failureTexts;

// The one line a person needs: which display could not be opened, or Qt's
// own first line when the failure was not about the X display.
QByteArray failureLine(const QString& qtMessage)
{
    if (xcbComplained) {
        const QString display = displayTried.value_or(qEnvironmentVariable("DISPLAY"));
        if (display.isEmpty())
            return failureTexts.notSet.toLocal8Bit();
        return failureTexts.cannotOpen.arg(display).toLocal8Bit();
    }
    return failureTexts.cannotStart.arg(qtMessage.section(QLatin1Char('\n'), 0, 0)).toLocal8Bit();
}

// The context as Qt gave it: a missing name stays missing, not empty.
const char* orNull(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(heldLock);
    if (type == QtFatalMsg) {
        const QByteArray line = failureLine(text) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        // Nothing half-built may run its destructors: end here.
        std::_Exit(failureStatus);
    }
    if (context.category && std::strcmp(context.category, "qt.qpa.xcb") == 0) {
        xcbComplained = true;
        if (text.startsWith(kCouldNotConnect))
            displayTried = text.mid(kCouldNotConnect.size()).trimmed();
    }
    held.push_back({type, context.category, context.file, context.function, context.line, text});
}

}

NoDisplayReport::NoDisplayReport(const Translations& translations, int status)
{
    {
        const std::lock_guard lock(heldLock);
        failureStatus = status;
    }
    failureTexts = {
        translations.translate("NoDisplayReport", "tintlet: no X display: DISPLAY is not set; Tintlet needs an X11 "
                                                  "session"),
        translations.translate("NoDisplayReport", "tintlet: cannot open the X display \"%1\"; Tintlet needs an X11 "
                                                  "session"),
        translations.translate("NoDisplayReport", "tintlet: cannot start: %1"),
    };
    m_previous = qInstallMessageHandler(holdOrFail);
}

NoDisplayReport::~NoDisplayReport()
{
    displayOpened();
}

void NoDisplayReport::displayOpened()
{
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(m_previous);

    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
        xcbComplained = false;
        displayTried.reset();
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function), orNull(m.category));
        qt_message_output(m.type, context, m.text);
    }
}

}
