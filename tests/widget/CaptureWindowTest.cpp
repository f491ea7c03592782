// The capture window against the real X server: what it reads off the
// screen, what the pointer reads off its picture, and when it retakes.
//
// A lowered, unmanaged helper window covers the whole screen with a pattern
// whose colour is a function of the screen pixel, like a patterned desktop,
// so every pixel read can be checked. The same tests run at a device pixel
// ratio of 1 and of 2 (QT_SCALE_FACTOR=2): pictures and readouts are in
// screen pixels either way.

#include "AppFixture.h"
#include "PatternWindow.h"
#include "XInput.h"

#include "app/mainf.h"
#include "capture/dcf.h"
#include "pick/PickMode.h"
#include "platform/forms/EventHandler.h"
#include "platform/screen/ScreenCapture.h"
#include "platform/screen/ScreenWait.h"
#include "platform/screen/X11ScreenReader.h"
#include "platform/system/Sound.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FlatRadio.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Slider.h"
#include "platform/x11/X11.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <signal.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

using namespace platform;


namespace {

// The test's own look at the X server, through Qt's connection.
xcb_connection_t* xcbConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Counts the screen reads, each one a snapshot.
class CountingReader : public ScreenReader {
public:
    QImage read(const QRect& rect) override
    {
        ++reads;
        QImage read = m_real.read(rect);
        if (afterRead)
            afterRead();
        return read;
    }
    QSize screenSize() override { return m_real.screenSize(); }
    std::vector<Monitor> monitors() override { return m_real.monitors(); }
    QRect primaryDisplay() override { return m_real.primaryDisplay(); }
    QImage::Format pictureFormat() override { return m_real.pictureFormat(); }
    int reads = 0;
    std::function<void()> afterRead;

private:
    X11ScreenReader m_real;
};

// A screen that cannot be read at all.
class FailingReader : public ScreenReader {
public:
    QImage read(const QRect&) override { throw ScreenReadError("The screen cannot be read here"); }
    QSize screenSize() override { return m_real.screenSize(); }
    std::vector<Monitor> monitors() override { return m_real.monitors(); }
    QRect primaryDisplay() override { return m_real.primaryDisplay(); }
    QImage::Format pictureFormat() override { return m_real.pictureFormat(); }

private:
    X11ScreenReader m_real;
};

// A window's CARDINAL property `name`; none where the window has not got it.
std::optional<uint32_t> cardinalProperty(xcb_window_t window, const QByteArray& name)
{
    xcb_connection_t* c = xcbConnection();
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr), &std::free);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> value(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!value || xcb_get_property_value_length(value.get()) != 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(value.get()));
}

// The opacity a compositing window manager is asked to draw `window` at;
// none without the property, which means opaque.
std::optional<uint32_t> compositedOpacity(QWidget* window)
{
    return cardinalProperty(static_cast<xcb_window_t>(window->winId()), "_NET_WM_WINDOW_OPACITY");
}

// The window manager's process, which openbox names on the root window.
std::optional<pid_t> windowManagerProcess()
{
    const std::optional<uint32_t> pid = cardinalProperty(xcb_setup_roots_iterator(xcb_get_setup(xcbConnection())).data->root, "_OPENBOX_PID");
    return pid ? std::optional<pid_t>(pid_t(*pid)) : std::nullopt;
}

// Notes at what opacity each window would be drawn while the screen is
// read, then reads it or fails as told.
class OpacityNotingReader : public ScreenReader {
public:
    explicit OpacityNotingReader(bool failing) : m_failing(failing) {}
    QImage read(const QRect& rect) override
    {
        mainOpacity = compositedOpacity(MainForm);
        captureOpacity = compositedOpacity(dcform);
        if (m_failing)
            throw ScreenReadError("The screen cannot be read here");
        return m_real.read(rect);
    }
    QSize screenSize() override { return m_real.screenSize(); }
    std::vector<Monitor> monitors() override { return m_real.monitors(); }
    QRect primaryDisplay() override { return m_real.primaryDisplay(); }
    QImage::Format pictureFormat() override { return m_real.pictureFormat(); }
    std::optional<uint32_t> mainOpacity;
    std::optional<uint32_t> captureOpacity;

private:
    bool m_failing;
    X11ScreenReader m_real;
};

// Checks that the snapshot and the picture hold the pattern that lies at
// `client` on the screen, pixel for pixel.
bool showsPatternAt(const QRect& client, int variant, QString* why)
{
    const QImage& snapshot = dcform->snapshot();
    const QImage& picture = dcform->img1->picture();
    if (snapshot.size() != client.size() || picture.size() != client.size()) {
        *why = QStringLiteral("sizes: snapshot %1x%2, picture %3x%4, client %5x%6")
                   .arg(snapshot.width()).arg(snapshot.height()).arg(picture.width()).arg(picture.height())
                   .arg(client.width()).arg(client.height());
        return false;
    }
    for (int y = 0; y < client.height(); ++y) {
        for (int x = 0; x < client.width(); ++x) {
            const QRgb expected = patternAt(client.x() + x, client.y() + y, variant) & 0xFFFFFF;
            if ((snapshot.pixel(x, y) & 0xFFFFFF) != expected || (picture.pixel(x, y) & 0xFFFFFF) != expected) {
                *why = QStringLiteral("pixel %1,%2: snapshot %3, picture %4, pattern %5")
                           .arg(x).arg(y)
                           .arg(snapshot.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                           .arg(picture.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                           .arg(expected, 6, 16, QLatin1Char('0'));
                return false;
            }
        }
    }
    return true;
}

// The capture window's frame in screen pixels.
QMargins deviceFrame()
{
    return x11::readFrameExtents(dcform).value_or(QMargins());
}

QString readout(QRgb c)
{
    return QStringLiteral("R: %1 G: %2 B: %3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

class CaptureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_pattern = std::make_unique<PatternWindow>();
        PickedR = PickedG = PickedB = 0;
        m_app = std::make_unique<AppFixture>();
        m_app->waitUntilReady();
        auto reader = std::make_unique<CountingReader>();
        m_reads = reader.get();
        screenCapture().setReader(std::move(reader));
    }

    void cleanup()
    {
        m_app.reset();
        m_pattern.reset();
        // The next test's program starts with a snapshot of the real screen.
        screenCapture().setReader(std::make_unique<X11ScreenReader>());
    }

    void definition()
    {
        QCOMPARE(dcform->outerWidth(), 287);
        QCOMPARE(dcform->outerHeight(), 262);
        QVERIFY(dcform->caption().isEmpty());
        QCOMPARE(dcform->img1->geometry(), dcform->rect());
        QVERIFY(dcform->windowType() == Qt::Tool);
        QVERIFY(!(dcform->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dcform->windowFlags() & Qt::WindowSystemMenuHint));
    }

    void firstSnapshotHoldsTheScreenBeneath()
    {
        QString why;
        QVERIFY2(showsPatternAt(x11::clientRectOnRoot(dcform), 0, &why), qPrintable(why));
        QCOMPARE(dcform->snapshot().format(), QImage::Format_RGB888);
        QCOMPARE(dcform->img1->picture().format(), screenCapture().pictureFormat());
        QCOMPARE(dcform->img1->picture().depth(), 32);
        // Repaints do not take snapshots again.
        dcform->update();
        dcform->repaint();
        QTest::qWait(300);
        QCOMPARE(m_reads->reads, 0);
    }

    void hoverReadsThePixelUnderThePointer()
    {
        const QRect client = x11::clientRectOnRoot(dcform);
        for (QPoint at : {QPoint(0, 0), QPoint(13, 200), QPoint(client.width() - 1, client.height() - 1)}) {
            xinput::moveTo(client.topLeft() + at);
            QTRY_COMPARE(dcform->caption(), readout(patternAt(client.x() + at.x(), client.y() + at.y(), 0)));
        }
        // Holding a button pressed on the picture and leaving it reads
        // white; coming back reads real pixels again.
        xinput::press(3);
        xinput::moveTo(client.topLeft() + QPoint(-30, 40));
        QTRY_COMPARE(dcform->caption(), QStringLiteral("R: 255 G: 255 B: 255"));
        xinput::moveTo(client.topLeft() + QPoint(5, 6));
        QTRY_COMPARE(dcform->caption(), readout(patternAt(client.x() + 5, client.y() + 6, 0)));
        xinput::release(3);
    }

    // The arrow keys move the pointer one screen pixel at every scale, so
    // that every pixel of the picture can be read and picked, ten with
    // Shift; magnified, one of the picture's pixels.
    void arrowKeysStepOneScreenPixel()
    {
        dcform->activate();
        QTRY_VERIFY(dcform->isActiveWindow());
        const QRect client = x11::clientRectOnRoot(dcform);
        const auto readsAt = [&client](QPoint at) { return readout(patternAt(client.x() + at.x(), client.y() + at.y(), 0)); };
        const QPoint start(41, 33);
        xinput::moveTo(client.topLeft() + start);
        QTRY_COMPARE(dcform->caption(), readsAt(start));
        struct Step {
            const char* key;
            QPoint to;
        };
        for (const Step& step : {Step{"Right", {42, 33}}, Step{"Down", {42, 34}}, Step{"shift+Right", {52, 34}},
                                 Step{"Left", {51, 34}}, Step{"Up", {51, 33}}}) {
            xinput::key(QLatin1String(step.key));
            QTRY_COMPARE(dcform->caption(), readsAt(step.to));
            QCOMPARE(x11::pointerOnRoot(), client.topLeft() + step.to);
        }
        while (dcform->img1->zoomedView().zoom < 4)
            xinput::xdotool({QStringLiteral("click"), QStringLiteral("4")});
        QCOMPARE(dcform->img1->zoomedView().zoom, 4);
        QTRY_COMPARE(dcform->caption(), readsAt({51, 33}));
        xinput::key(QStringLiteral("Right"));
        QTRY_COMPARE(dcform->caption(), readsAt({52, 33}));
        QCOMPARE(x11::pointerOnRoot(), client.topLeft() + QPoint(51 + 4, 33));
    }

    // The wheel magnifies the picture around the pointer: the title keeps
    // reading the screen pixel under it, and a pixel further along lies as
    // many magnified pixels away. A retake shows the picture 1:1 again,
    // the server drawing it as it is.
    void theWheelMagnifiesAroundThePointer()
    {
        const QRect client = x11::clientRectOnRoot(dcform);
        const auto readsAt = [&client](QPoint at) { return readout(patternAt(client.x() + at.x(), client.y() + at.y(), 0)); };
        const QPoint at(101, 57);
        xinput::moveTo(client.topLeft() + at);
        QTRY_COMPARE(dcform->caption(), readsAt(at));
        const QImage picture = dcform->img1->picture();
        for (int zoom : {4, 16}) {
            for (int turns = 0; dcform->img1->zoomedView().zoom < zoom && turns < 10; ++turns)
                xinput::xdotool({QStringLiteral("click"), QStringLiteral("4")});
            QCOMPARE(dcform->img1->zoomedView().zoom, zoom);
            QTRY_COMPARE(dcform->caption(), readsAt(at));
            xinput::moveTo(client.topLeft() + at + QPoint(3 * zoom, 2 * zoom));
            QTRY_COMPARE(dcform->caption(), readsAt(at + QPoint(3, 2)));
            xinput::moveTo(client.topLeft() + at + QPoint(3 * zoom - 1, 2 * zoom - 1));
            QTRY_COMPARE(dcform->caption(), readsAt(at + QPoint(2, 1)));
            xinput::moveTo(client.topLeft() + at);
            QTRY_COMPARE(dcform->caption(), readsAt(at));
        }
        // On the screen, the pixel under the pointer covers 16 × 16 screen
        // pixels from the pointer on (the first row and column carry the
        // grid).
        const QImage shown = X11ScreenReader().read(QRect(client.topLeft() + at + QPoint(1, 1), QSize(15, 15)));
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x)
                QCOMPARE(shown.pixel(x, y) & 0xFFFFFF, patternAt(client.x() + at.x(), client.y() + at.y(), 0) & 0xFFFFFF);
        }
        // The picture itself stays 1:1.
        QCOMPARE(dcform->img1->picture().cacheKey(), picture.cacheKey());

        dcform->activate();
        QTRY_VERIFY(dcform->isActiveWindow());
        xinput::key(QStringLiteral("alt+u"));
        QTRY_COMPARE(m_reads->reads, 1);
        QCOMPARE(dcform->img1->zoomedView().zoom, 1);
        xinput::moveTo(client.topLeft() + at + QPoint(3, 2));
        QTRY_COMPARE(dcform->caption(), readsAt(at + QPoint(3, 2)));
        QString why;
        QTRY_VERIFY2(showsPatternAt(client, 0, &why), qPrintable(why));
    }

    void aPressCopiesThePixelIntoTheActiveColour()
    {
        const QRect client = x11::clientRectOnRoot(dcform);
        const QPoint at(40, 77);
        const QRgb c = patternAt(client.x() + at.x(), client.y() + at.y(), 0);
        xinput::moveTo(client.topLeft() + at);
        xinput::press(2);
        xinput::release(2);
        QTRY_COMPARE(MainForm->r_t_f->position(), qRed(c));
        QCOMPARE(MainForm->g_t_f->position(), qGreen(c));
        QCOMPARE(MainForm->b_t_f->position(), qBlue(c));
        QCOMPARE(MainForm->r_t_b->position(), 255);

        xinput::click(MainForm->back_c, {30, 10});
        QTRY_VERIFY(MainForm->back_c->isChecked());
        const QPoint other(100, 3);
        const QRgb d = patternAt(client.x() + other.x(), client.y() + other.y(), 0);
        xinput::moveTo(client.topLeft() + other);
        xinput::press(3);
        xinput::release(3);
        QTRY_COMPARE(MainForm->b_hex->text(),
                     QStringLiteral("%1%2%3").arg(qRed(d), 2, 16, QLatin1Char('0')).arg(qGreen(d), 2, 16, QLatin1Char('0'))
                         .arg(qBlue(d), 2, 16, QLatin1Char('0')).toUpper());
    }

    void aPressBeforeAnyMovePicksBlack()
    {
        // Nothing has been read yet: the stored channels are 0.
        MainForm->r_t_f->setPosition(9);
        dcform->img1MouseDown(dcform->img1, Qt::LeftButton, {}, 10, 10);
        QCOMPARE(MainForm->r_t_f->position(), 0);
        QCOMPARE(MainForm->f_hex->text(), QStringLiteral("000000"));
    }

    void aLeftClickBringsBackTheHiddenMainWindow()
    {
        const QPoint place(MainForm->outerLeft(), MainForm->outerTop());
        MainForm->hideNative();
        QTRY_VERIFY(!MainForm->isOnScreen());
        xinput::click(dcform->img1, {20, 20}, 3);
        QTest::qWait(200);
        QVERIFY(!MainForm->isOnScreen());
        xinput::click(dcform->img1, {20, 20}, 1);
        QTRY_VERIFY(MainForm->isOnScreen());
        QTRY_COMPARE(QPoint(MainForm->outerLeft(), MainForm->outerTop()), place);
        QVERIFY(MainForm->formVisible());
    }

    void keysRetakeAndRefuseToClose()
    {
        const QRect before = x11::clientRectOnRoot(dcform);
        dcform->activate();
        QTRY_VERIFY(dcform->isActiveWindow());
        m_pattern->setVariant(1);
        xinput::key(QStringLiteral("alt+u"));
        QTRY_COMPARE(m_reads->reads, 1);
        // The window manager puts the window back a while after the program
        // has shown it again.
        QTRY_COMPARE(x11::clientRectOnRoot(dcform), before);
        QString why;
        QVERIFY2(showsPatternAt(before, 1, &why), qPrintable(why));
        QTRY_VERIFY(dcform->isActiveWindow());

        const int beeps = beepCount();
        xinput::key(QStringLiteral("alt+F4"));
        QTRY_COMPARE(beepCount(), beeps + 1);
        QTest::qWait(200);
        QVERIFY(dcform->isOnScreen());
        QVERIFY(MainForm->isOnScreen());

        xinput::key(QStringLiteral("u"));
        xinput::key(QStringLiteral("F4"));
        QTest::qWait(200);
        QCOMPARE(m_reads->reads, 1);
        QCOMPARE(beepCount(), beeps + 1);
    }

    void draggingRetakesWhereTheWindowIsLetGo()
    {
        const QRect before = x11::clientRectOnRoot(dcform);
        const QMargins frame = deviceFrame();
        const QPoint title = before.topLeft() + QPoint(before.width() / 2, -frame.top() / 2);
        xinput::moveTo(title);
        xinput::press();
        for (int step = 1; step <= 5; ++step)
            xinput::moveTo(title + QPoint(step * 20, step * 15));
        QTest::qWait(200);
        QCOMPARE(m_reads->reads, 0); // nothing while the button is held
        xinput::release();
        QTRY_COMPARE(m_reads->reads, 1);
        QTest::qWait(300);
        QCOMPARE(m_reads->reads, 1);
        QTRY_COMPARE(x11::clientRectOnRoot(dcform).topLeft() - before.topLeft(), QPoint(100, 75));
        const QRect after = x11::clientRectOnRoot(dcform);
        QString why;
        QVERIFY2(showsPatternAt(after, 0, &why), qPrintable(why));
        // The main window stays where it was.
        QCOMPARE(QPoint(MainForm->outerLeft(), MainForm->outerTop()), QPoint(192, 107));
    }

    void sizingRetakesAtTheNewSize()
    {
        const QRect before = x11::clientRectOnRoot(dcform);
        const QMargins frame = deviceFrame();
        // The frame's bottom-right corner.
        const QPoint corner = before.bottomRight() + QPoint(frame.right(), frame.bottom());
        xinput::moveTo(corner);
        xinput::press();
        xinput::moveTo(corner + QPoint(30, 20));
        xinput::moveTo(corner + QPoint(60, 40));
        QTest::qWait(200);
        QCOMPARE(m_reads->reads, 0);
        xinput::release();
        QTRY_COMPARE(m_reads->reads, 1);
        QTRY_COMPARE(x11::clientRectOnRoot(dcform).topLeft(), before.topLeft());
        // The program has shown the window again; the hover below is a move
        // into it, which it sees only once the window manager has put it
        // back on the screen. (A hidden window keeps its place on the X
        // server, so the place alone does not tell.)
        QTRY_VERIFY(!x11::isOffScreen(dcform));
        const QRect after = x11::clientRectOnRoot(dcform);
        QVERIFY(after.width() > before.width());
        QVERIFY(after.height() > before.height());
        QString why;
        QVERIFY2(showsPatternAt(after, 0, &why), qPrintable(why));
        // Hovering in the enlarged part reads real pixels.
        const QPoint far(after.width() - 2, after.height() - 2);
        xinput::moveTo(after.topLeft() + far);
        QTRY_COMPARE(dcform->caption(), readout(patternAt(after.x() + far.x(), after.y() + far.y(), 0)));
    }

    void theProgramsOwnMovesTakeNoSnapshot()
    {
        dcform->moveFrame(QPoint(dcform->outerLeft() + 40, dcform->outerTop() + 30));
        dock(*dcform, *MainForm);
        QTest::qWait(400);
        QCOMPARE(m_reads->reads, 0);
    }

    void refreshWhileHiddenTakesTheSnapshotWhereTheWindowWas()
    {
        const QRect before = x11::clientRectOnRoot(dcform);
        MainForm->hsc1Click(MainForm->hsc1);
        QTRY_VERIFY(!dcform->isOnScreen());
        m_pattern->setVariant(1);
        MainForm->update_butClick(MainForm->update_but);
        QVERIFY(dcform->isOnScreen());
        QTRY_VERIFY(dcform->isActiveWindow());
        QTRY_COMPARE(x11::clientRectOnRoot(dcform), before);
        QString why;
        QVERIFY2(showsPatternAt(before, 1, &why), qPrintable(why));
        // The menu can hide the window again although it came back by itself.
        MainForm->hsc1Click(MainForm->hsc1);
        QTRY_VERIFY(!dcform->isOnScreen());
    }

    void readsWhatLiesBeneathOnASecondMonitor()
    {
        if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
            QSKIP("one scale is enough for the monitor layout");
        // Two monitors side by side on the one screen.
        const QRect screen = x11::primaryMonitorRect();
        const int half = screen.width() / 2;
        QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("tintlet-left"),
                                                     QStringLiteral("%1/100x%2/100+0+0").arg(half).arg(screen.height()),
                                                     QStringLiteral("none")});
        QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("tintlet-right"),
                                                     QStringLiteral("%1/100x%2/100+%1+0").arg(half).arg(screen.height()),
                                                     QStringLiteral("none")});
        QTRY_VERIFY(QGuiApplication::screens().size() >= 2);
        dcform->moveFrame(QPoint(half + 100, 300));
        dcform->discardSnapshot();
        dcform->TakeSnapshot();
        QTRY_VERIFY(x11::clientRectOnRoot(dcform).left() > half);
        const QRect client = x11::clientRectOnRoot(dcform);
        QString why;
        QVERIFY2(showsPatternAt(client, 0, &why), qPrintable(why));
        QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("tintlet-left")});
        QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("tintlet-right")});
    }

    // The window comes back from a snapshot showing the new picture before
    // it has painted: the X server draws it as the window's background
    // wherever the window is uncovered.
    void theServerDrawsThePictureBeforeTheWindowPaints()
    {
        xcb_connection_t* c = xcbConnection();
        const auto w = static_cast<xcb_window_t>(dcform->winId());
        const QRect client = x11::clientRectOnRoot(dcform);
        // Paint the window over with one colour behind the program's back,
        // then have the server uncover it all.
        const xcb_gcontext_t gc = xcb_generate_id(c);
        const uint32_t magenta = 0xFF00FF;
        xcb_create_gc(c, gc, w, XCB_GC_FOREGROUND, &magenta);
        const xcb_rectangle_t all{0, 0, uint16_t(client.width()), uint16_t(client.height())};
        xcb_poly_fill_rectangle(c, w, gc, 1, &all);
        xcb_free_gc(c, gc);
        xcb_clear_area(c, 0, w, 0, 0, 0, 0);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, uint16_t(client.width()),
                                              uint16_t(client.height()), ~0u),
                                nullptr),
            &std::free);
        QVERIFY(image);
        QCOMPARE(image->depth, uint8_t(24));
        const QImage drawn(xcb_get_image_data(image.get()), client.width(), client.height(), client.width() * 4,
                           QImage::Format_RGB32);
        const QImage& picture = dcform->img1->picture();
        QCOMPARE(drawn.size(), picture.size());
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if ((drawn.pixel(x, y) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF))
                    QFAIL(qPrintable(QStringLiteral("the server draws %1 at %2,%3, the picture has %4")
                                         .arg(drawn.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                         .arg(x).arg(y)
                                         .arg(picture.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
            }
        }
        dcform->update();
    }

    // Each window taken off the screen for a read is transparent while it
    // is away, so that a compositor fading it out shows nothing of it to
    // the read; every window comes back opaque, the read failed or not.
    void windowsAwayForAReadAreTransparentAndComeBackOpaque()
    {
        const std::optional<uint32_t> transparent = 0;
        const std::optional<uint32_t> untouched;
        struct Case {
            const char* name;
            void (TMainForm::*handler)(QObject*);
            bool failing;
            std::optional<uint32_t> main;
        };
        // A full-screen capture that succeeds opens its save dialog; the
        // failed one shows the same windows going away.
        for (const Case& c : {Case{"snapshot", &TMainForm::update_butClick, false, untouched},
                              Case{"failed snapshot", &TMainForm::update_butClick, true, untouched},
                              Case{"failed full-screen capture", &TMainForm::full_butClick, true, transparent}}) {
            auto reader = std::make_unique<OpacityNotingReader>(c.failing);
            OpacityNotingReader* noted = reader.get();
            screenCapture().setReader(std::move(reader));
            m_app->errors.clear();
            runHandler([&c] { (MainForm->*c.handler)(nullptr); });
            QCOMPARE(m_app->errors.size(), c.failing ? 1 : 0);
            QVERIFY2(noted->captureOpacity == transparent, c.name);
            QVERIFY2(noted->mainOpacity == c.main, c.name);
            QTRY_VERIFY(dcform->isOnScreen());
            QTRY_VERIFY(MainForm->isOnScreen());
            QVERIFY2(compositedOpacity(dcform) == untouched, c.name);
            QVERIFY2(compositedOpacity(MainForm) == untouched, c.name);
        }
    }

    // A window manager busy elsewhere takes the hidden capture window's frame
    // away late, here well after the pause for the screen: the snapshot waits
    // for it, and does not read the window's old picture inside the frame.
    void aSnapshotWaitsForABusyWindowManagerToTakeTheFrameAway()
    {
        const std::optional<pid_t> manager = windowManagerProcess();
        if (!manager)
            QSKIP("the window manager does not name its process");
        const QRect before = x11::clientRectOnRoot(dcform);
        m_pattern->setVariant(1);
        struct GoesOn {
            pid_t pid;
            ~GoesOn() { ::kill(pid, SIGCONT); }
        } goesOn{*manager};
        QCOMPARE(::kill(*manager, SIGSTOP), 0);
        QTimer::singleShot(4 * screenSettleMs(), [pid = *manager] { ::kill(pid, SIGCONT); });
        dcform->discardSnapshot();
        dcform->TakeSnapshot();
        QTRY_COMPARE(x11::clientRectOnRoot(dcform), before);
        QString why;
        QVERIFY2(showsPatternAt(before, 1, &why), qPrintable(why));
    }

    // A window manager that gets to the window only after the snapshot is
    // done reports its place as it maps and frames it again; the window
    // ends where its picture was read, so nothing is retaken and the
    // keyboard stays where the snapshot left it. A window moved elsewhere
    // with no hand on it is retaken there.
    void theManagersOwnPlacesRetakeOnlyAwayFromThePicture()
    {
        const std::optional<pid_t> manager = windowManagerProcess();
        if (!manager)
            QSKIP("the window manager does not name its process");
        const QRect before = x11::clientRectOnRoot(dcform);
        {
            struct GoesOn {
                pid_t pid;
                ~GoesOn() { ::kill(pid, SIGCONT); }
            } goesOn{*manager};
            // The manager stops once the screen is read, before the window
            // is asked back onto it.
            m_reads->afterRead = [pid = *manager] { ::kill(pid, SIGSTOP); };
            MainForm->update_butClick(MainForm->update_but);
            m_reads->afterRead = nullptr;
            QCOMPARE(m_reads->reads, 1);
            QVERIFY(x11::isOffScreen(dcform));
        }
        QTRY_VERIFY(!x11::isOffScreen(dcform));
        QTRY_COMPARE(x11::clientRectOnRoot(dcform), before);
        QTRY_VERIFY(dcform->isActiveWindow());
        QTest::qWait(500);
        QCOMPARE(m_reads->reads, 1);
        QString why;
        QVERIFY2(showsPatternAt(before, 0, &why), qPrintable(why));

        // Another program moves the window, as a window manager's keyboard
        // move or a script would.
        m_pattern->setVariant(1);
        xinput::xdotool({QStringLiteral("windowmove"), QString::number(dcform->winId()),
                         QString::number(before.x() + 50), QString::number(before.y() + 40)});
        QTRY_COMPARE(m_reads->reads, 2);
        QTRY_VERIFY(!x11::isOffScreen(dcform));
        const QRect after = x11::clientRectOnRoot(dcform);
        QVERIFY(after.topLeft() != before.topLeft());
        QVERIFY2(showsPatternAt(after, 1, &why), qPrintable(why));
    }

    // A snapshot whose read fails reports why, brings the windows back and
    // keeps the picture it had; a full-screen capture that cannot read the
    // screen asks for no file.
    void aFailedReadKeepsThePictureAndSavesNothing()
    {
        const QImage before = dcform->img1->picture();
        const QImage snapshotBefore = dcform->snapshot();
        screenCapture().setReader(std::make_unique<FailingReader>());
        for (auto handler : {&TMainForm::update_butClick, &TMainForm::full_butClick}) {
            m_app->errors.clear();
            runHandler([handler] { (MainForm->*handler)(nullptr); });
            QCOMPARE(m_app->errors, QStringList{QStringLiteral("The screen cannot be read here.")});
            QTRY_VERIFY(dcform->isOnScreen());
            QTRY_VERIFY(MainForm->isOnScreen());
            QCOMPARE(dcform->img1->picture(), before);
            QCOMPARE(dcform->snapshot(), snapshotBefore);
            QVERIFY(!MainForm->SaveDlg1 || !MainForm->SaveDlg1->isVisible());
        }
        // A pick from the screen that cannot read it says so the same way
        // and changes no colour.
        const QString foreground = MainForm->f_hex->text();
        m_app->errors.clear();
        runHandler([] { MainForm->pickFromScreen(); });
        QCOMPARE(m_app->errors, QStringList{QStringLiteral("The screen cannot be read here.")});
        QTRY_VERIFY(dcform->isOnScreen());
        QTRY_VERIFY(MainForm->isOnScreen());
        QCOMPARE(MainForm->f_hex->text(), foreground);
        QVERIFY(!pick::picking());
    }

private:
    std::unique_ptr<PatternWindow> m_pattern;
    std::unique_ptr<AppFixture> m_app;
    CountingReader* m_reads = nullptr;
};

QTEST_MAIN(CaptureWindowTest)
#include "CaptureWindowTest.moc"
