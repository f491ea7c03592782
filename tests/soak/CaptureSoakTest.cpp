// The capture window over a long run, against the real X server: 10,000
// snapshots and 100,000 moves of the X pointer over the picture must leave
// the program's resident memory where it stood after a warm-up. In a
// sanitized build LeakSanitizer checks the same run for leaks at exit, and
// the memory figures are only printed: AddressSanitizer holds freed memory
// back on purpose.
//
// The desktop is a root window tiled with a pattern in which nearby pixels
// differ, so each move reads a new colour and retitles the window.

#include "AppFixture.h"

#include "capture/dcf.h"
#include "platform/screen/ScreenWait.h"
#include "platform/widgets/ImageView.h"
#include "platform/x11/X11.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TINTLET_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TINTLET_ASAN 1
#endif
#endif

namespace {

constexpr int kRounds = 10000; // one snapshot each
constexpr int kMovesPerRound = 10;
constexpr int kWarmUpRounds = 1000;
constexpr int kReportEvery = 1000;
constexpr qint64 kAllowedGrowthKiB = 1024;
// Long enough for every request before it to reach the X server, short
// enough for thousands of snapshots.
constexpr int kSettleMs = 1;

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// A connection of its own to the X server, through which the test moves the
// pointer with XTest, as a mouse does, and paints the desktop.
class XServer {
public:
    XServer()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            qFatal("cannot connect to the X server");
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        auto* version = xcb_test_get_version_reply(m_c, xcb_test_get_version(m_c, 2, 2), nullptr);
        if (!version)
            qFatal("the X server has no XTest extension");
        std::free(version);
    }
    ~XServer() { xcb_disconnect(m_c); }

    // Queues a move of the pointer to `at` on the root window.
    void movePointer(QPoint at)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen->root, int16_t(at.x()),
                            int16_t(at.y()), 0);
    }

    void flush() { xcb_flush(m_c); }

    // Whether the window is mapped, and its frame too: pointer motion goes
    // to it only then.
    bool isViewable(xcb_window_t window)
    {
        auto* r = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return viewable;
    }

    // Tiles the root window with a 256x256 pattern: red follows the column,
    // green the row, blue both.
    void paintDesktop()
    {
        constexpr int kTile = 256;
        constexpr int kRowsPerRequest = 32; // keeps each request under the core size limit
        if (m_screen->root_depth != 24)
            qFatal("the soak test needs a 24-bit screen");
        const xcb_pixmap_t tile = xcb_generate_id(m_c);
        xcb_create_pixmap(m_c, m_screen->root_depth, tile, m_screen->root, kTile, kTile);
        const xcb_gcontext_t gc = xcb_generate_id(m_c);
        xcb_create_gc(m_c, gc, tile, 0, nullptr);
        std::vector<uint32_t> rows(std::size_t(kTile) * kRowsPerRequest);
        for (int top = 0; top < kTile; top += kRowsPerRequest) {
            for (int y = 0; y < kRowsPerRequest; ++y) {
                for (int x = 0; x < kTile; ++x) {
                    const uint32_t row = uint32_t(top + y);
                    rows[std::size_t(y) * kTile + std::size_t(x)] =
                        (uint32_t(x) << 16) | (row << 8) | ((uint32_t(x) + row * 3) & 0xFF);
                }
            }
            xcb_put_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, tile, gc, kTile, kRowsPerRequest, 0, int16_t(top), 0,
                          m_screen->root_depth, uint32_t(rows.size() * sizeof(uint32_t)),
                          reinterpret_cast<const uint8_t*>(rows.data()));
        }
        xcb_change_window_attributes(m_c, m_screen->root, XCB_CW_BACK_PIXMAP, &tile);
        xcb_clear_area(m_c, 0, m_screen->root, 0, 0, 0, 0);
        xcb_free_gc(m_c, gc);
        xcb_free_pixmap(m_c, tile);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

private:
    xcb_connection_t* m_c;
    xcb_screen_t* m_screen = nullptr;
};

// Sees every mouse move the picture gets, before it handles it.
class MoveWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            ++moves;
            last = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        }
        return false;
    }
    qint64 moves = 0;
    QPoint last;
};

} // namespace

class CaptureSoakTest : public QObject {
    Q_OBJECT

private slots:
    void snapshotsAndHoverMoves();
};

void CaptureSoakTest::snapshotsAndHoverMoves()
{
    // Qt merges a run of queued pointer moves into the last one; here every
    // move is to reach the picture's handler.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    XServer server;
    server.paintDesktop();
    platform::setScreenSettleMs(kSettleMs);
    AppFixture app;
    app.waitUntilReady();

    MoveWatch watch;
    dcform->img1->installEventFilter(&watch);
    const QSize area = dcform->img1->size();
    QVERIFY(area.width() > 100 && area.height() > 100);

    QElapsedTimer clock;
    clock.start();
    qint64 warmKiB = 0;
    qint64 move = 0;
    QPoint target;
    for (int round = 1; round <= kRounds; ++round) {
        dcform->discardSnapshot();
        dcform->TakeSnapshot();
        QVERIFY(!dcform->snapshot().isNull());
        // The snapshot ends with the window asked back on the screen; the
        // window manager maps it a moment later, and a move before that
        // would go to the desktop.
        const auto window = xcb_window_t(dcform->winId());
        QTRY_VERIFY_WITH_TIMEOUT(server.isViewable(window), 5000);

        // The moves sweep the picture in strides of 7 columns and 13 rows,
        // wrapping at its edges, so no two moves in a row go to one place. The X server knows where the
        // window is; Qt's idea of it may lag behind a showing.
        const QPoint origin = platform::x11::clientRectOnRoot(dcform).topLeft();
        for (int i = 0; i < kMovesPerRound; ++i, ++move) {
            target = origin + QPoint(int(move * 7 % area.width()), int(move * 13 % area.height()));
            server.movePointer(target);
        }
        server.flush();
        // Qt takes the batch in; the last move's arrival ends it.
        QDeadlineTimer deadline(10000);
        while (watch.last != target && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QVERIFY2(watch.last == target,
                 qPrintable(QStringLiteral("round %1: the move to %2,%3 did not arrive; the last one was to %4,%5")
                                .arg(round).arg(target.x()).arg(target.y()).arg(watch.last.x()).arg(watch.last.y())));

        if (round == kWarmUpRounds)
            warmKiB = residentKiB();
        if (round % kReportEvery == 0)
            qInfo("%6d snapshots, %7lld moves sent, %7lld handled: VmRSS %lld KiB, %.1f s", round, move,
                  watch.moves, residentKiB(), clock.elapsed() / 1000.0);
    }

    // Every move reached the handler, and the last one read the pixel under
    // it into the title.
    QVERIFY2(watch.moves >= move, qPrintable(QStringLiteral("%1 of %2 moves reached the picture")
                                                  .arg(watch.moves).arg(move)));
    const QPoint last = target - platform::x11::clientRectOnRoot(dcform).topLeft();
    const QColor under = dcform->snapshot().pixelColor(last);
    QCOMPARE(dcform->caption(),
             QStringLiteral("R: %1 G: %2 B: %3").arg(under.red()).arg(under.green()).arg(under.blue()));

    const qint64 endKiB = residentKiB();
    qInfo("VmRSS after warm-up (%d snapshots, %d moves): %lld KiB; at the end: %lld KiB; growth %lld KiB",
          kWarmUpRounds, kWarmUpRounds * kMovesPerRound, warmKiB, endKiB, endKiB - warmKiB);
    dcform->img1->removeEventFilter(&watch);
    platform::setScreenSettleMs(100);
#ifdef TINTLET_ASAN
    qInfo("AddressSanitizer build: resident memory is not checked, LeakSanitizer checks the exit");
#else
    QVERIFY2(endKiB - warmKiB <= kAllowedGrowthKiB,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB after the warm-up").arg(endKiB - warmKiB)));
#endif
}

QTEST_MAIN(CaptureSoakTest)
#include "CaptureSoakTest.moc"
