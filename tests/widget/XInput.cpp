/*
 * Drives the X server's mouse and keyboard by running xdotool, so the program under test gets real
 * input events, as from a person, with widget points first mapped to global device pixels. Each
 * xdotool run keeps Qt's event loop turning while it waits, so that a menu or modal dialog the
 * input opens can react, and then waits 60 ms more. OtherProgram starts an xmessage window and
 * makes it the active one; its destructor kills it.
 */
#include "XInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace xinput {

void settle(int ms)
{
    QTest::qWait(ms);
}

void xdotool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    if (!process.waitForStarted(5000))
        throw std::runtime_error("xdotool did not start");
    QDeadlineTimer deadline(10000);
    // Waits at most 10 s, handling events in 10 ms slices between 5 ms waits; a command still
    // running at the deadline, or one that fails, is not reported.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process.waitForFinished(5);
    }
    settle(60);
}

QPoint screenPoint(QWidget* widget, QPoint at)
{
    const QPoint logical = widget->mapToGlobal(at);
    const qreal ratio = widget->devicePixelRatioF();
    // mapToGlobal gives logical pixels while xdotool moves in device pixels, so at ratio 2 a
    // global point (100, 50) becomes (200, 100).
    return QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
}

void moveTo(QPoint global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

void moveTo(QWidget* widget, QPoint at)
{
    moveTo(screenPoint(widget, at));
}

void press(int button)
{
    xdotool({QStringLiteral("mousedown"), QString::number(button)});
}

void release(int button)
{
    xdotool({QStringLiteral("mouseup"), QString::number(button)});
}

void click(QWidget* widget, QPoint at, int button)
{
    moveTo(widget, at);
    // The click goes where the pointer already is, which is why the move comes first.
    xdotool({QStringLiteral("click"), QString::number(button)});
}

OtherProgram::OtherProgram()
    : m_process(std::make_unique<QProcess>())
{
    m_process->start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"), QStringLiteral("+900+700"),
                                                  QStringLiteral("-title"), QStringLiteral("OtherProgram"),
                                                  QStringLiteral("Another program")});
    if (!m_process->waitForStarted(5000))
        throw std::runtime_error("xmessage did not start");
    // Waits for the window, then asks the window manager to activate it
    // and waits until it is active.
    xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--pid"),
             QString::number(m_process->processId()), QStringLiteral("--name"), QStringLiteral("OtherProgram"),
             QStringLiteral("windowactivate"), QStringLiteral("--sync")});
}

OtherProgram::~OtherProgram()
{
    m_process->kill();
    m_process->waitForFinished(5000);
    settle();
}

void key(const QString& keys)
{
    // --clearmodifiers lifts any held modifier keys for the press, so "Return" is not sent with
    // Shift still down.
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void type(const QString& text)
{
    // Types with 20 ms between characters.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

} // namespace xinput
