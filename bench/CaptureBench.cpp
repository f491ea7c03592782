// The capture window's two hot paths, in-process against a real X server
// (tests/xsession), each against a baseline measured in the same run:
//  - the hover readout, img1MouseMove on a real snapshot, against setting
//    the window's title to the same texts alone;
//  - a snapshot, TakeSnapshot with its pause for the screen taken off,
//    against reading the same rectangle of the screen and nothing else.
// The program's windows are built as the program builds them, over a
// patterned desktop, so every pixel read differs from its neighbours.

#include "AppFixture.h"
#include "Median.h"
#include "PatternWindow.h"
#include "SnapshotTime.h"
#include "XInput.h"

#include "app/mainf.h"
#include "capture/dcf.h"
#include "platform/screen/ScreenWait.h"
#include "platform/screen/X11ScreenReader.h"
#include "platform/widgets/ImageView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUpRounds = 2;
constexpr int kHoverRounds = 15;
constexpr int kMovesPerRound = 2000;
constexpr int kSnapshotRounds = 11;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Lets the program and the window manager finish what they are doing.
using xinput::settle;

struct Medians {
    double ours = 0;
    double baseline = 0;
};

// The points the pointer passes over, round after round: spread over the
// whole picture, no two neighbours alike.
std::vector<QPoint> hoverPath(QSize picture)
{
    std::vector<QPoint> path;
    for (int i = 0; i < kMovesPerRound; ++i)
        path.emplace_back((i * 7) % picture.width(), (i * 13) % picture.height());
    return path;
}

Medians hover()
{
    const std::vector<QPoint> path = hoverPath(dcform->img1->picture().size());
    // The baseline sets the very titles the readout sets, in the same
    // order, so Qt skips or sends the same title changes in both.
    QStringList titles;
    for (QPoint at : path) {
        dcform->img1MouseMove(dcform->img1, {}, at.x(), at.y());
        titles << dcform->caption();
    }
    std::vector<double> ours, baseline;
    for (int round = 0; round < kWarmUpRounds + kHoverRounds; ++round) {
        auto start = Clock::now();
        for (QPoint at : path)
            dcform->img1MouseMove(dcform->img1, {}, at.x(), at.y());
        const double o = msSince(start);
        settle(20);
        start = Clock::now();
        for (const QString& title : titles)
            dcform->setWindowTitle(title);
        const double b = msSince(start);
        settle(20);
        if (round < kWarmUpRounds)
            continue;
        ours.push_back(o * 1000 / kMovesPerRound);
        baseline.push_back(b * 1000 / kMovesPerRound);
    }
    return {median(ours), median(baseline)};
}

Medians snapshot()
{
    platform::X11ScreenReader reader;
    std::vector<double> ours, baseline;
    for (int round = 0; round < kWarmUpRounds + kSnapshotRounds; ++round) {
        const double o = snapshotMsLessWait();
        settle(150);
        const QRect client = dcform->clientRectInScreenPixels();
        const auto start = Clock::now();
        const QImage read = reader.read(client);
        const double b = msSince(start);
        if (read.size() != client.size()) {
            std::fprintf(stderr, "the screen read gave %dx%d for %dx%d\n", read.width(), read.height(),
                         client.width(), client.height());
            return {};
        }
        settle(150);
        if (round < kWarmUpRounds)
            continue;
        ours.push_back(o);
        baseline.push_back(b);
    }
    return {median(ours), median(baseline)};
}

void printRow(const char* label, const char* ours, const char* baseline, Medians m, const char* unit, double aim)
{
    const double ratio = m.ours / m.baseline;
    std::printf("  %-18s %-30s %9.3f %s\n", label, ours, m.ours, unit);
    std::printf("  %-18s %-30s %9.3f %s\n", "", baseline, m.baseline, unit);
    std::printf("  %-18s %-30s %9.2fx  (aim: at most %.2gx) %s\n", "", "ratio", ratio, aim,
                ratio <= aim ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    PatternWindow desktop;
    settle(200);

    AppFixture application; // the windows, built and shown as the program does
    QDeadlineTimer ready(10000);
    while (dcform->snapshot().isNull() && !ready.hasExpired())
        settle(20);
    if (dcform->snapshot().isNull()) {
        std::fprintf(stderr, "the capture window took no snapshot\n");
        return 1;
    }
    settle(300);

    const QSize picture = dcform->img1->picture().size();
    const Medians hovering = hover();
    const Medians snapshots = snapshot();
    if (snapshots.baseline <= 0)
        return 1;

    std::printf("Capture window, %dx%d picture, medians (Xvfb + openbox)\n", picture.width(), picture.height());
    printRow("hover readout", "img1MouseMove, per move", "setWindowTitle alone, same titles", hovering, "us", 1.5);
    printRow("snapshot", "TakeSnapshot less its 100 ms wait", "screen read of the same rectangle", snapshots, "ms",
             2.0);
    std::printf("  (%d rounds of %d moves, %d snapshots, each after %d warm-up rounds)\n", kHoverRounds,
                kMovesPerRound, kSnapshotRounds, kWarmUpRounds);
    return 0;
}
