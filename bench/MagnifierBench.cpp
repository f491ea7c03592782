// One magnifier update of a pick from the screen, in-process against a real
// X server (tests/xsession, a 3840×2160 screen): the pick moved to another
// pixel as a pointer move moves it, the magnifier repainted and moved, and
// the X server done with it all; against the 16.7 ms of a frame at 60 Hz.
// The frozen desktop is a picture of the screen's size, so a cost that grew
// with the screen would show.

#include "Median.h"

#include "pick/Lens.h"
#include "pick/PickSession.h"
#include "platform/widgets/FrozenScreenView.h"
#include "platform/screen/ScreenReader.h"
#include "platform/x11/X11.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpMoves = 200;
constexpr int kMoves = 2000;
constexpr double kAimMs = 1.0;
constexpr double kFrameMs = 1000.0 / 60;

// A desktop in which every pixel differs from its neighbours.
QImage patterned(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3) & 0xFF, (y * 5 + x * 2) & 0xFF, ((x ^ y) * 11) & 0xFF);
    }
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    const QSize root = platform::x11::rootSize();
    if (root.isEmpty()) {
        std::fprintf(stderr, "magnifier benchmark: no X screen\n");
        return 1;
    }
    platform::DesktopPicture desktop{root, {}};
    desktop.monitors.push_back({{QStringLiteral("screen"), QRect(QPoint(0, 0), root)}, patterned(root), nullptr});

    pick::PickSession session(desktop);
    session.show();
    const QDeadlineTimer shown(5000);
    while (!(session.lens()->isVisible() && session.lens()->windowHandle()->isExposed()) && !shown.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    // A pointer's path across the screen, one pixel to the next, with a
    // jump now and then; the averaging square at its largest.
    for (int presses = 0; presses < 3; ++presses) {
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(session.views().front().get(), &a);
    }
    std::vector<double> times;
    for (int i = 0; i < kWarmUpMoves + kMoves; ++i) {
        const QPoint at((i * 37) % root.width(), (i * 3 + (i / 100) * 211) % root.height());
        const auto start = Clock::now();
        session.pointAt(at);
        session.lens()->repaint();
        platform::x11::sync();
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (i >= kWarmUpMoves)
            times.push_back(took);
    }
    session.hide();

    const double m = median(times);
    std::printf("Magnifier update on a pointer move, %dx%d, %d moves, median (Xvfb, in-process)\n", root.width(),
                root.height(), kMoves);
    std::printf("  %-48s %9.3f ms  (aim: at most %.0f ms) %s\n", "pick moved, magnifier repainted and moved", m,
                kAimMs, m <= kAimMs ? "met" : "MISSED");
    std::printf("  %-48s %9.3fx\n", "ratio to a 60 Hz frame (16.7 ms)", m / kFrameMs);
    return 0;
}
