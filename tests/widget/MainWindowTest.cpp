// The main window as built: its controls, their order and the colour
// readouts, driven with real X input.

#include "AppFixture.h"
#include "XInput.h"

#include "about/aboutf.h"
#include "app/ColourTools.h"
#include "app/mainf.h"
#include "capture/dcf.h"
#include "platform/widgets/ColourLabel.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FlatRadio.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "platform/x11/X11.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace platform;

// Checks the main window as the application first builds it: its fixed size and place, the capture
// window docked to its right, each named control's geometry and visibility, the tab order, the
// starting readouts, how slider writes reach the readouts, how the readout captions follow focus,
// minimising, and the order of shutdown. Each test function gets a fresh application from init and
// loses it in cleanup, so no test sees another's colours, focus or open windows. Input goes
// through the X server via xinput, and the window manager is driven through xdotool, so the checks
// cover what the server and the window manager really did.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from the first state;
    // initialTextsAndColours and the focus checks on r_t_f depend on that.
    void init()
    {
        m_app = std::make_unique<AppFixture>();
        m_app->waitUntilReady();
    }
    // Destroying the fixture takes the application's windows down; closingWithTheHistoryWindowOpen
    // does this itself, before cleanup, to watch the order.
    void cleanup() { m_app.reset(); }

    void windowPlaceSizeAndCaption()
    {
        QCOMPARE(MainForm->caption(), QStringLiteral("Tintlet"));
        // The 255 by 335 client size and the equal minimum and maximum sizes together mean the
        // window cannot be resized.
        QCOMPARE(MainForm->size(), QSize(255, 335));
        QCOMPARE(MainForm->minimumSize(), MainForm->maximumSize());
        QCOMPARE(QPoint(MainForm->outerLeft(), MainForm->outerTop()), QPoint(192, 107));
        // The X server's own view: the client area sits inside the frame
        // whose corner is at (192, 107).
        const QRect client = x11::clientRectOnRoot(MainForm);
        const QMargins frame = MainForm->frameExtents();
        // Subtracting the frame's left and top margins from the client corner gives the frame's
        // outer corner: with margins of 4 and 24, a client at (196, 131) maps back to (192, 107).
        QCOMPARE(client.topLeft() - QPoint(frame.left(), frame.top()), QPoint(192, 107));
        QCOMPARE(client.size(), QSize(255, 335));
        QVERIFY(!MainForm->windowIcon().isNull());
    }

    void captureWindowDockedAndAboutHidden()
    {
        QVERIFY(dcform->isOnScreen());
        QVERIFY(!AboutForm->isOnScreen());
        const QRect mainClient = x11::clientRectOnRoot(MainForm);
        const QRect captureClient = x11::clientRectOnRoot(dcform);
        const QMargins mainFrame = MainForm->frameExtents();
        const QMargins captureFrame = dcform->frameExtents();
        // The capture window's frame top lines up with the main frame's top.
        QCOMPARE(captureClient.top() - captureFrame.top(), mainClient.top() - mainFrame.top());
        // right() is left plus width minus one, so right() + 1 + the main frame's right margin is
        // the first pixel past the main window's outer edge: the capture frame starts exactly
        // there.
        QCOMPARE(captureClient.left() - captureFrame.left(), mainClient.right() + 1 + mainFrame.right());
        QCOMPARE(dcform->outerWidth(), 287);
        QCOMPARE(dcform->outerHeight(), 262);
        QVERIFY(dcform->caption().isEmpty());
    }

    // Geometries are relative to each control's parent: f_hex at (2, 2) sits inside Panel1, and
    // color_label inside color_panel. The background sliders and fields share the places of the
    // foreground ones and start hidden, so only one set shows at a time.
    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        const struct {
            const char* name;
            QRect geometry;
            bool visible;
        } rows[] = {
            {"b_img", {8, 192, 201, 17}, true},      {"g_img", {8, 160, 201, 17}, true},
            {"r_img", {8, 128, 201, 17}, true},      {"Bevel1", {8, 232, 241, 41}, true},
            {"l1", {16, 224, 103, 16}, true},        {"Label3", {24, 248, 24, 16}, true},
            {"Label1", {120, 248, 41, 16}, true},    {"Bevel2", {8, 288, 241, 41}, true},
            {"l2", {16, 280, 106, 16}, true},        {"Label4", {24, 304, 24, 16}, true},
            {"Label2", {120, 304, 41, 16}, true},    {"Bevel3", {0, 4, 255, 33}, true},
            {"save_but", {24, 8, 40, 25}, true},     {"update_but", {144, 8, 40, 25}, true},
            {"about_but", {184, 8, 40, 25}, true},   {"full_but", {104, 8, 40, 25}, true},
            {"sh_but", {64, 8, 40, 25}, true},       {"b_t_b", {1, 200, 216, 17}, false},
            {"g_t_b", {1, 168, 216, 17}, false},     {"r_t_b", {1, 136, 216, 17}, false},
            {"color_panel", {8, 40, 129, 81}, true}, {"color_label", {2, 2, 125, 77}, true},
            {"r_t_f", {1, 136, 216, 17}, true},      {"g_t_f", {1, 168, 216, 17}, true},
            {"b_t_f", {1, 200, 216, 17}, true},      {"fore_c", {144, 48, 89, 20}, true},
            {"back_c", {144, 72, 89, 20}, true},     {"r_l_b", {216, 128, 25, 19}, false},
            {"g_l_b", {216, 160, 25, 19}, false},    {"b_l_b", {216, 192, 25, 19}, false},
            {"r_l_f", {216, 128, 25, 19}, true},     {"g_l_f", {216, 160, 25, 19}, true},
            {"b_l_f", {216, 192, 25, 19}, true},     {"Panel1", {56, 248, 50, 18}, true},
            {"f_hex", {2, 2, 45, 14}, true},         {"Panel3", {168, 248, 73, 18}, true},
            {"f_int", {2, 2, 68, 14}, true},         {"Panel2", {56, 304, 50, 18}, true},
            {"b_hex", {2, 2, 45, 14}, true},         {"Panel4", {168, 304, 73, 18}, true},
            {"b_int", {2, 2, 68, 14}, true},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry << row.visible;
    }

    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        // findChild searches the whole tree, so nested controls such as f_hex are found by name.
        auto* control = MainForm->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isVisible(), visible);
    }

    void slidersCoverTheLowerRowsOfTheirBars()
    {
        // A bar's top eight rows are its own; from the ninth row down the
        // slider lies over it.
        const std::pair<ImageView*, Slider*> bars[] = {
            {MainForm->r_img, MainForm->r_t_f}, {MainForm->g_img, MainForm->g_t_f}, {MainForm->b_img, MainForm->b_t_f}};
        // Each bar lies 8 rows above its slider (r_img at y 128, r_t_f at y 136), so childAt,
        // which returns the topmost widget, finds the bar at row 7 and the slider from row 8 on; x
        // + 100 lies inside both.
        for (auto [bar, slider] : bars) {
            const QPoint top = bar->geometry().topLeft();
            QCOMPARE(MainForm->childAt(top + QPoint(100, 7)), bar);
            QCOMPARE(MainForm->childAt(top + QPoint(100, 8)), slider);
            QCOMPARE(MainForm->childAt(top + QPoint(100, 16)), slider);
        }
        // Captions sit on their frames' top edges, above the frame lines.
        QCOMPARE(MainForm->childAt(QPoint(20, 232)), MainForm->l1);
    }

    void tabOrderVisitsTheVisibleControls()
    {
        // Focus must start on the red foreground slider before any key is sent.
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->r_t_f);
        // Controls missing from this list, such as the buttons, back_c and the hidden background
        // controls, must be skipped by Tab; the final r_t_f checks that the order wraps around.
        const QWidget* expected[] = {MainForm->g_t_f, MainForm->b_t_f, MainForm->fore_c, MainForm->r_l_f,
                                     MainForm->g_l_f, MainForm->b_l_f, MainForm->f_hex, MainForm->f_int,
                                     MainForm->b_hex, MainForm->b_int, MainForm->r_t_f};
        for (const QWidget* next : expected) {
            xinput::key(QStringLiteral("Tab"));
            QTRY_COMPARE(QApplication::focusWidget(), next);
        }
    }

    void initialTextsAndColours()
    {
        const std::pair<QLineEdit*, const char*> texts[] = {
            {MainForm->r_l_f, "0"},        {MainForm->g_l_f, "0"},   {MainForm->b_l_f, "0"},
            {MainForm->r_l_b, "255"},      {MainForm->g_l_b, "255"}, {MainForm->b_l_b, "255"},
            {MainForm->f_hex, "000000"},   {MainForm->f_int, "0"},   {MainForm->b_hex, "FFFFFF"},
            {MainForm->b_int, "16777215"},
        };
        // Black on white: b_int's 16777215 is 0xFFFFFF, the decimal form of b_hex.
        for (auto [edit, text] : texts)
            QCOMPARE(edit->text(), QString::fromLatin1(text));
        QCOMPARE(MainForm->color_panel->colour(), colour::clWhite);
        QCOMPARE(MainForm->l1->fontColour(), colour::clNavy);
        QCOMPARE(MainForm->l2->fontColour(), colour::clNavy);
        // The label starts transparent; rightArrowAfterStartMovesRedToOne shows it becomes opaque
        // after the first colour change.
        QVERIFY(!MainForm->color_label->isOpaque());
        QVERIFY(MainForm->fore_c->isChecked());
        QVERIFY(!MainForm->back_c->isChecked());
        QCOMPARE(MainForm->color_label->text(), QStringLiteral("Sample\ncolor\ntext"));
    }

    void rightArrowAfterStartMovesRedToOne()
    {
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->r_t_f);
        xinput::key(QStringLiteral("Right"));
        QTRY_COMPARE(MainForm->r_t_f->position(), 1);
        QCOMPARE(MainForm->r_l_f->text(), QStringLiteral("1"));
        // Red 1 gives hex "010000" but integer 1, so the integer readout carries red in its lowest
        // byte, as packColour(1, 0, 0) does.
        QCOMPARE(MainForm->f_hex->text(), QStringLiteral("010000"));
        QCOMPARE(MainForm->f_int->text(), QStringLiteral("1"));
        QCOMPARE(MainForm->color_label->fontColour(), colour::packColour(1, 0, 0));
        QVERIFY(MainForm->color_label->isOpaque());
        // The background's readouts are not touched.
        QCOMPARE(MainForm->b_hex->text(), QStringLiteral("FFFFFF"));
    }

    void everyUserNotificationRunsTheChangeRoutine()
    {
        // The left arrow at 0 moves nothing, yet the slider reports it and
        // the change routine rewrites the field from the position.
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->r_t_f);
        // A planted "007" makes a rewrite visible: only the change routine can turn it into "0".
        MainForm->r_l_f->setText(QStringLiteral("007"));
        xinput::key(QStringLiteral("Left"));
        QTRY_COMPARE(MainForm->r_l_f->text(), QStringLiteral("0"));
        QCOMPARE(MainForm->r_t_f->position(), 0);
    }

    void writesAreClampedAndRunOnlyOnChange()
    {
        MainForm->r_l_f->setText(QStringLiteral("007"));
        // Writing the current position sends no notification, so "007" survives.
        MainForm->r_t_f->setPosition(0); // equal: nothing runs
        QCOMPARE(MainForm->r_l_f->text(), QStringLiteral("007"));
        // 300 is clamped to 255, and the change routine then rewrites the hex and integer
        // readouts.
        MainForm->r_t_f->setPosition(300);
        QCOMPARE(MainForm->r_t_f->position(), 255);
        QCOMPARE(MainForm->f_hex->text(), QStringLiteral("FF0000"));
        QCOMPARE(MainForm->f_int->text(), QStringLiteral("255"));
        // Green is already 0, so this only checks that -5 is clamped and not stored.
        MainForm->g_t_f->setPosition(-5);
        QCOMPARE(MainForm->g_t_f->position(), 0);
    }

    void hiddenBackgroundSlidersUpdateTheirFields()
    {
        QVERIFY(!MainForm->r_t_b->isVisible());
        // A hidden slider still drives its field, the hex and integer readouts and the panel's
        // colour, while the foreground readouts stay as they were.
        MainForm->r_t_b->setPosition(10);
        QCOMPARE(MainForm->r_l_b->text(), QStringLiteral("10"));
        QCOMPARE(MainForm->b_hex->text(), QStringLiteral("0AFFFF"));
        QCOMPARE(MainForm->b_int->text(), QString::number(colour::packColour(10, 255, 255)));
        QCOMPARE(MainForm->color_panel->colour(), colour::packColour(10, 255, 255));
        QCOMPARE(MainForm->f_hex->text(), QStringLiteral("000000"));
    }

    void readoutCaptionsFollowTheFocusWithinTheWindow()
    {
        // Clicking a foreground readout colours its caption l1 blue.
        xinput::click(MainForm->f_hex, {10, 5});
        QTRY_COMPARE(MainForm->l1->fontColour(), colour::clBlue);
        xinput::key(QStringLiteral("Tab")); // to f_int: exit then enter
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->f_int);
        QCOMPARE(MainForm->l1->fontColour(), colour::clBlue);
        // Entering a field by Tab selects all of its text.
        QCOMPARE(MainForm->f_int->selectedText(), MainForm->f_int->text());
        xinput::key(QStringLiteral("Tab")); // to b_hex
        QTRY_COMPARE(MainForm->l2->fontColour(), colour::clBlue);
        QCOMPARE(MainForm->l1->fontColour(), colour::clNavy);

        // Another window taking the activation runs neither exit nor enter.
        dcform->activateWindow();
        QTRY_VERIFY(dcform->isActiveWindow());
        QCOMPARE(MainForm->l2->fontColour(), colour::clBlue);
        MainForm->activateWindow();
        QTRY_VERIFY(MainForm->isActiveWindow());
        QCOMPARE(MainForm->l2->fontColour(), colour::clBlue);

        // Focus moving to a foreground field leaves the background group, so l2 returns to navy.
        xinput::click(MainForm->r_l_f, {5, 5});
        QTRY_COMPARE(MainForm->l2->fontColour(), colour::clNavy);
    }

    void minimisingTakesTheOtherWindowsAlong()
    {
        // Through the window manager, as its minimise button and a task
        // list do.
        const QString window = QString::number(MainForm->winId());
        // The window manager minimises the main window, and the capture window must go off screen
        // with it.
        xinput::xdotool({QStringLiteral("windowminimize"), window});
        QTRY_VERIFY(!dcform->isOnScreen());
        QVERIFY(MainForm->isMinimized());
        xinput::xdotool({QStringLiteral("windowactivate"), window});
        QTRY_VERIFY(dcform->isOnScreen());
        QTRY_VERIFY(MainForm->isActiveWindow());
        // The window manager animates the restore; the places count once
        // the frames have come to rest.
        QTRY_COMPARE(QPoint(MainForm->outerLeft(), MainForm->outerTop()), QPoint(192, 107));
        // After the restore, the capture window sits flush against the main window's outer right
        // edge at the same top of 107.
        QTRY_COMPARE(QPoint(dcform->outerLeft(), dcform->outerTop()), QPoint(MainForm->outerLeft() + MainForm->outerWidth(), 107));
    }

    void closingWithTheHistoryWindowOpen()
    {
        // The history window reads a store the main window's tools own;
        // taking the windows down must take it down before the store.
        // (Run under AddressSanitizer, a wrong order is a use after free.)
        QTemporaryDir state;
        // XDG_STATE_HOME points at a temporary directory only while showHistory runs, so the
        // history's store is made there, and then the session's value is put back.
        const QByteArray sessionState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        MainForm->tools().showHistory();
        qputenv("XDG_STATE_HOME", sessionState);
        QPointer<QWidget> history;
        // The history window is found among top-level widgets by its window role.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowRole() == QStringLiteral("history"))
                history = window;
        QVERIFY(history);
        QTRY_VERIFY(history->isVisible());
        // QPointer becomes null when its widget is deleted, so the check after the reset proves
        // that taking the application down deleted the history window.
        m_app.reset();
        QVERIFY(!history);
    }

private:
    std::unique_ptr<AppFixture> m_app;
};

// QTEST_MAIN supplies main(), which runs each private slot with init before it and cleanup after
// it.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
