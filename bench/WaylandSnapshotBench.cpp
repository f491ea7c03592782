// A snapshot on a headless sway (tests/waylandsession), in-process, through
// the compositor's screen copy (the reader Tintlet chooses there) and
// through the desktop's Screenshot portal, against the compositor's own
// screenshot tool, grim, reading the same rectangle in the same run, and
// grim reading the whole screen, which is what the portal does. The readers
// take turns round by round, so the machine's load falls on each alike. A
// terminal full of coloured blocks lies beneath, so every one has a real
// picture to read and encode.

#include "AppFixture.h"
#include "Median.h"
#include "SnapshotTime.h"
#include "XInput.h"

#include "capture/dcf.h"
#include "platform/screen/PortalScreenReader.h"
#include "platform/screen/ScreenCapture.h"
#include "platform/screen/ScreenWait.h"
#include "platform/screen/WaylandScreenReader.h"
#include "platform/screen/X11ScreenReader.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 9;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QString blocks()
{
    QString script = QStringLiteral("printf '\\033[?25l");
    for (int row = 0; row < 80; ++row) {
        for (int block = 0; block < 26; ++block) {
            const int c = (row / 3 + block) % 6;
            script += QStringLiteral("\\033[48;2;%1;%2;%3m      ").arg(40 * c).arg(255 - 40 * c).arg(90 + 25 * c);
        }
        script += QStringLiteral("\\033[0m\\n");
    }
    return script + QStringLiteral("'; exec sleep 1000");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QProcess terminal;
    terminal.start(QStringLiteral("foot"), {QStringLiteral("--maximized"), QStringLiteral("sh"), QStringLiteral("-c"), blocks()});
    xinput::settle(1500);

    AppFixture application;
    QDeadlineTimer ready(30000);
    while (dcform->snapshot().isNull() && !ready.hasExpired())
        xinput::settle(20);
    if (dcform->snapshot().isNull() || !application.errors.isEmpty()) {
        std::fprintf(stderr, "the capture window took no snapshot: %s\n", qPrintable(application.errors.join('\n')));
        return 1;
    }
    xinput::settle(300);

    QTemporaryDir folder;
    std::vector<double> direct, portal, baseline, whole;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        platform::screenCapture().setReader(std::make_unique<platform::WaylandScreenReader>(std::make_unique<platform::X11DisplayLayout>()));
        const double d = snapshotMsLessWait();
        xinput::settle(200);
        platform::screenCapture().setReader(std::make_unique<platform::PortalScreenReader>(std::make_unique<platform::X11DisplayLayout>()));
        const double p = snapshotMsLessWait();
        xinput::settle(200);
        if (!application.errors.isEmpty()) {
            std::fprintf(stderr, "a snapshot failed: %s\n", qPrintable(application.errors.join('\n')));
            return 1;
        }

        const QRect client = dcform->clientRectInScreenPixels();
        auto start = Clock::now();
        const int status = QProcess::execute(
            QStringLiteral("grim"), {QStringLiteral("-g"),
                                     QStringLiteral("%1,%2 %3x%4").arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height()),
                                     folder.filePath(QStringLiteral("grim.png"))});
        const double b = msSince(start);
        if (status != 0) {
            std::fprintf(stderr, "grim failed\n");
            return 1;
        }
        xinput::settle(200);
        start = Clock::now();
        QProcess::execute(QStringLiteral("grim"), {folder.filePath(QStringLiteral("whole.png"))});
        const double w = msSince(start);
        xinput::settle(200);
        if (round < kWarmUpRounds)
            continue;
        direct.push_back(d);
        portal.push_back(p);
        baseline.push_back(b);
        whole.push_back(w);
    }
    terminal.kill();
    terminal.waitForFinished();

    const double d = median(direct);
    const double p = median(portal);
    const double b = median(baseline);
    const double w = median(whole);
    const QSize picture = dcform->snapshot().size();
    std::printf("Snapshot on headless sway, %dx%d picture, TakeSnapshot less its 100 ms wait, medians of %d after %d "
                "warm-up rounds\n",
                picture.width(), picture.height(), kRounds, kWarmUpRounds);
    std::printf("  %-18s %-34s %9.3f ms\n", "", "grim, the same rectangle", b);
    std::printf("  %-18s %-34s %9.3f ms\n", "screen copy", "through the compositor's screen copy", d);
    std::printf("  %-18s %-34s %9.2fx  (aim: at most 1.2x) %s\n", "", "ratio to grim", d / b,
                d / b <= 1.2 ? "met" : "MISSED");
    std::printf("  %-18s %-34s %9.3f ms\n", "portal", "through the Screenshot portal", p);
    std::printf("  %-18s %-34s %9.2fx  (aim: at most 1.5x) %s\n", "", "ratio to grim", p / b,
                p / b <= 1.5 ? "met" : "MISSED");
    // The portal has no way to ask for a part of the screen: the wlroots back
    // end shoots all of it, so this is the floor under the portal's figure.
    std::printf("  %-18s %-34s %9.3f ms\n", "", "grim, the whole screen", w);
    std::printf("  %-18s %-34s %9.2fx\n", "", "portal's ratio to the whole screen", p / w);
    return 0;
}
