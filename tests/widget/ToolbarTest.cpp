// The main window's toolbar with real X input: the captions its buttons
// put in the title, in the order they come; the window menu with the text
// of its first item, the capture window it hides and shows, and the
// information box of "Hide main window".

#include "AppFixture.h"
#include "XInput.h"

#include "app/mainf.h"
#include "capture/dcf.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/ImageView.h"
#include "platform/x11/X11.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace platform;

class ToolbarTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_app = std::make_unique<AppFixture>();
        m_app->waitUntilReady();
    }

    void cleanup()
    {
        if (x11::anyMouseButtonDown())
            xinput::release();
        m_app.reset();
    }

    void movingAlongTheToolbarLeavesEachButtonBeforeEnteringTheNext()
    {
        QStringList titles;
        connect(MainForm, &QWidget::windowTitleChanged, this, [&](const QString& t) { titles << t; });
        GlyphButton* buttons[] = {MainForm->save_but, MainForm->sh_but, MainForm->full_but, MainForm->update_but,
                                  MainForm->about_but};
        for (GlyphButton* b : buttons)
            xinput::moveTo(b, {20, 12});
        xinput::moveTo(MainForm, {70, 80});
        const QString tintlet = QStringLiteral("Tintlet");
        QTRY_COMPARE(titles, (QStringList{QStringLiteral("Save picture"), tintlet, QStringLiteral("Show/Hide forms"), tintlet,
                                          QStringLiteral("Full screen capture and save to a file"), tintlet,
                                          QStringLiteral("Update screen capture form"), tintlet,
                                          QStringLiteral("About..."), tintlet}));
        for (GlyphButton* b : buttons)
            QVERIFY(b->toolTip().isEmpty());
    }

    void firstItemHidesAndShowsTheCaptureWindowAndSaysWhichItWillDo()
    {
        QCOMPARE(MainForm->hsc1->text(), QStringLiteral("Hide screen capture window"));
        QCOMPARE(MainForm->hmc1->text(), QStringLiteral("Hide main window"));
        const qint64 picture = dcform->img1->picture().cacheKey();

        choose(MainForm->hsc1);
        QTRY_VERIFY(!dcform->isOnScreen());
        QCOMPARE(MainForm->hsc1->text(), QStringLiteral("Show screen capture window"));

        // The main window moves; the capture window comes back docked to
        // its new place, with the picture it had.
        MainForm->moveFrame(QPoint(MainForm->outerLeft() + 37, MainForm->outerTop() + 23));
        choose(MainForm->hsc1);
        QTRY_VERIFY(dcform->isOnScreen());
        QCOMPARE(MainForm->hsc1->text(), QStringLiteral("Hide screen capture window"));
        QCOMPARE(dcform->outerTop(), MainForm->outerTop());
        QCOMPARE(dcform->outerLeft(), MainForm->outerLeft() + MainForm->outerWidth());
        xinput::settle(300);
        QCOMPARE(dcform->img1->picture().cacheKey(), picture);
        QCOMPARE(MainForm->hmc1->text(), QStringLiteral("Hide main window"));
    }

    void aCaptureWindowPutBackDirectlyIsHiddenByTheFirstItem()
    {
        choose(MainForm->hsc1);
        QTRY_VERIFY(!dcform->isOnScreen());
        // A refresh puts the window back on the screen directly, while the
        // menu still offers to show it.
        dcform->showNative();
        QVERIFY(dcform->isOnScreen());
        // As after a refresh: the capture window ends active.
        QTRY_VERIFY(dcform->isActiveWindow());
        choose(MainForm->hsc1);
        QTRY_VERIFY(!dcform->isOnScreen());
        QCOMPARE(MainForm->hsc1->text(), QStringLiteral("Show screen capture window"));
    }

    void hidingTheMainWindowWithoutCaptureWindowIsRefusedWithAnInformationBox()
    {
        choose(MainForm->hsc1);
        QTRY_VERIFY(!dcform->isOnScreen());

        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        bool modal = false;
        whenABoxOpens([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            modal = box->windowModality() == Qt::ApplicationModal;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QLatin1Char('&'));
            QTRY_VERIFY(box->isActiveWindow());
            // Escape answers the box as well as its one button does.
            xinput::key(QStringLiteral("Escape"));
        });
        choose(MainForm->hmc1);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(caption, QStringLiteral("Information"));
        QCOMPARE(text, QStringLiteral("Can't hide main window while screen capture window not visible"));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(modal);
        QVERIFY(MainForm->isOnScreen());
        QVERIFY(!dcform->isOnScreen());
        QCOMPARE(MainForm->hsc1->text(), QStringLiteral("Show screen capture window"));
    }

    void hidingTheMainWindowLeavesItCountedVisible()
    {
        const QPoint place(MainForm->outerLeft(), MainForm->outerTop());
        choose(MainForm->hmc1);
        QTRY_VERIFY(!MainForm->isOnScreen());
        QVERIFY(MainForm->formVisible());
        QVERIFY(dcform->isOnScreen());

        // A left click on the capture window's picture brings it back where
        // it was, without docking the capture window again.
        const QPoint capturePlace(dcform->outerLeft(), dcform->outerTop());
        xinput::click(dcform->img1, {40, 40});
        QTRY_VERIFY(MainForm->isOnScreen());
        QCOMPARE(QPoint(MainForm->outerLeft(), MainForm->outerTop()), place);
        QCOMPARE(QPoint(dcform->outerLeft(), dcform->outerTop()), capturePlace);
    }

private:
    // The box runs a loop of its own; the steps run from it once the box
    // is the active modal window. They must close it.
    void whenABoxOpens(std::function<void(QMessageBox*)> steps)
    {
        auto* poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [poll, steps] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            steps(box);
        });
        poll->start();
    }

    // Chooses `item` from the window menu the way a user does: a press on
    // sh_but opens the menu, and a click on the item closes it. The press
    // returns only once the menu has closed, so the click is made from the
    // menu's own loop.
    void choose(QAction* item)
    {
        QMenu* menu = MainForm->PopupMenu1;
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(menu, &QMenu::aboutToShow, this, [this, menu, item, connection] {
            disconnect(*connection);
            QTimer::singleShot(0, this, [menu, item] {
                // Clicks reach the menu once the server has mapped it.
                const bool exposed = QTest::qWaitForWindowExposed(menu);
                xinput::release();
                if (exposed)
                    xinput::click(menu, menu->actionGeometry(item).center());
                else
                    QTest::qFail("the menu never showed", __FILE__, __LINE__);
                if (menu->isVisible())
                    menu->hide();
            });
        });
        xinput::moveTo(MainForm->sh_but, {20, 12});
        xinput::press();
    }

    std::unique_ptr<AppFixture> m_app;
};

QTEST_MAIN(ToolbarTest)
#include "ToolbarTest.moc"
