#include "Services.h"

#include "X11.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QThread>
#include <QUrl>

namespace platform {
namespace {
int g_beeps = 0;
std::chrono::nanoseconds g_waitedForScreen{0};
int g_screenSettleMs = 100;

// The platform's message boxes come up in the middle of the screen, not
// over the window that asked for them; the window stays their owner, so
// they stay above it.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
        // The box is not framed yet; the manager says how wide its frame
        // will be, and the client area goes where the centred frame leaves
        // it.
        const QMargins device = x11::requestFrameExtents(this).value_or(QMargins());
        const qreal ratio = devicePixelRatioF();
        const QMargins frame(qRound(device.left() / ratio), qRound(device.top() / ratio),
                             qRound(device.right() / ratio), qRound(device.bottom() / ratio));
        QRect outer = geometry().marginsAdded(frame);
        outer.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
        move(outer.topLeft() + QPoint(frame.left(), frame.top()));
    }
};
} // namespace

void beep()
{
    ++g_beeps;
    QApplication::beep();
}

int beepCount()
{
    return g_beeps;
}

void waitForScreen(int ms)
{
    x11::sync();
    const auto start = std::chrono::steady_clock::now();
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, int(deadline.remainingTime()));
        QThread::msleep(1);
    }
    g_waitedForScreen += std::chrono::steady_clock::now() - start;
}

std::chrono::nanoseconds timeWaitedForScreen()
{
    return g_waitedForScreen;
}

int screenSettleMs()
{
    return g_screenSettleMs;
}

void setScreenSettleMs(int ms)
{
    g_screenSettleMs = ms;
}

void showInformation(const QString& text)
{
    ScreenCentredBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok,
                         QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void openAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace platform
