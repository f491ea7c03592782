#include "app/PickCommand.h"

#include "app/PickFormats.h"
#include "pick/PickMode.h"
#include "platform/accessible/Accessibility.h"
#include "platform/screen/ScreenReader.h"
#include "platform/system/DisplayCheck.h"
#include "platform/system/NoDisplayReport.h"
#include "platform/system/Translations.h"
#include "platform/system/TerminationSignals.h"
#include "state/HistoryStore.h"

#include <QApplication>
#include <QClipboard>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int kPicked = 0;
constexpr int kCancelled = 1;
constexpr int kUnreadable = 2;

// Where the answer goes: standard output, or, in the process that stays
// to serve the clipboard, a pipe to the process the shell waits for.
struct Answer {
    int pipe = -1;

    void give(int status, const std::string& text) const
    {
        if (pipe < 0) {
            if (!text.empty()) {
                std::fputs(text.c_str(), stdout);
                std::fflush(stdout);
            }
            return;
        }
        std::string message(1, char(status));
        message += text;
        for (std::size_t done = 0; done < message.size();) {
            const ssize_t n = ::write(pipe, message.data() + done, message.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += std::size_t(n);
        }
    }
};

// The process the shell waits for: it prints what the picking process
// sends and ends with its status, while that one may stay behind to serve
// the clipboard.
int relay(int pipe, pid_t picker)
{
    std::string message;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(pipe, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        message.append(buffer, std::size_t(n));
    }
    ::close(pipe);
    if (message.empty()) {
        // The picker ended without an answer: its own status says how.
        int status = 0;
        while (::waitpid(picker, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status))
            return WEXITSTATUS(status);
        std::fputs("tintlet: the pick ended unexpectedly\n", stderr);
        return kUnreadable;
    }
    if (message.size() > 1) {
        std::fputs(message.c_str() + 1, stdout);
        std::fflush(stdout);
    }
    // A picker that gave its answer and stays is not waited for; one that
    // has already ended is reaped by whoever inherits it.
    return int(static_cast<unsigned char>(message[0]));
}

// Lets go of the terminal and of the shell's pipes: the picker stays to
// serve the clipboard as a process of its own, and `$(tintlet --pick
// --copy)` returns at once.
void detach(Answer& answer)
{
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (null > STDERR_FILENO)
            ::close(null);
    }
    ::close(answer.pipe);
    answer.pipe = -1;
}

int pickAndAnswer(int argc, char** argv, const PickOptions& options, platform::Translations& translations,
                  Answer& answer)
{
    // Screen reading and window placement talk to the X server; under a
    // Wayland session the program runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Without a display there is no screen to read: one line, status 2.
    platform::NoDisplayReport noDisplay(translations, kUnreadable);
    QApplication qt(argc, argv);
    translations.install();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintlet.Tintlet"));
    noDisplay.displayOpened();
    if (!platform::canDrawOnDisplay()) {
        answer.give(kUnreadable, {});
        return kUnreadable;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installAccessibility();
    // A signal during the pick cancels it, as Escape does.
    const platform::TerminationSignals termination([] { QCoreApplication::exit(kCancelled); });

    std::optional<colour::ColourRef> picked;
    try {
        picked = pick::pickFromScreen({});
    } catch (const platform::ScreenReadError& error) {
        std::fprintf(stderr, "tintlet: %s\n", error.what());
        std::fflush(stderr);
        answer.give(kUnreadable, {});
        return kUnreadable;
    }
    if (!picked) {
        answer.give(kCancelled, {});
        return kCancelled;
    }
    // The pick goes into the history as a pick in the running program
    // does, before the answer, so that a script that reads the history
    // after the pick finds it there. A history that cannot be written
    // costs the pick nothing: a line on standard error.
    try {
        state::addToHistory(*picked);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tintlet: %s\n", error.what());
        std::fflush(stderr);
    }
    const std::string text = findPickFormat(options.format)->print(*picked);
    if (!options.copy) {
        answer.give(kPicked, text + "\n");
        return kPicked;
    }

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
    answer.give(kPicked, text + "\n");
    detach(answer);
    // Served until another program takes the clipboard over.
    QObject::connect(clipboard, &QClipboard::changed, &qt, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::exit(kPicked);
    });
    if (!clipboard->ownsClipboard())
        return kPicked;
    QApplication::exec();
    return kPicked;
}

}

int runPick(int argc, char** argv, const PickOptions& options, platform::Translations& translations)
{
    Answer answer;
    if (!options.copy)
        return pickAndAnswer(argc, argv, options, translations, answer);

    // The process that will stay to serve the clipboard is made before
    // anything starts a thread; the one the shell started only relays its
    // answer.
    int ends[2];
    if (::pipe(ends) != 0)
        return pickAndAnswer(argc, argv, options, translations, answer);
    const pid_t picker = ::fork();
    if (picker < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return pickAndAnswer(argc, argv, options, translations, answer);
    }
    if (picker > 0) {
        ::close(ends[1]);
        return relay(ends[0], picker);
    }
    ::close(ends[0]);
    answer.pipe = ends[1];
    const int status = pickAndAnswer(argc, argv, options, translations, answer);
    if (answer.pipe >= 0)
        ::close(answer.pipe);
    return status;
}

}
