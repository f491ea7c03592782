// The flat glyph button's hover, click and drop-down rules, driven with real
// X input on a small window of its own, so each rule shows in the order of
// the events it runs.

#include "XInput.h"

#include "platform/widgets/GlyphButton.h"
#include "platform/x11/X11.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <memory>

using namespace platform;

namespace {

// A glyph in one saturated colour, so grey and colour tell apart on the
// screen.
QIcon redGlyph()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(QRect(2, 2, 16, 16), QColor(220, 30, 30));
    return QIcon(pixmap);
}

bool saturated(QRgb c)
{
    return qRed(c) > qGreen(c) + 60;
}

} // namespace

class GlyphButtonTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->setWindowTitle(QStringLiteral("GlyphButtonTest"));
        m_host->setFixedSize(240, 140);
        m_host->move(100, 100);
        m_a = button(10);
        m_b = button(50);
        m_dropDown = button(90);
        m_menu = new QMenu(m_host.get());
        m_item = m_menu->addAction(QStringLiteral("First item"));
        m_menu->addAction(QStringLiteral("Second item"));
        m_dropDown->setDropDownMenu(m_menu);
        connect(m_menu, &QMenu::aboutToShow, this, [this] { m_log << QStringLiteral("menu opens"); });
        connect(m_item, &QAction::triggered, this, [this] { m_log << QStringLiteral("first item"); });
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        x11::activate(m_host.get());
        QTRY_VERIFY(m_host->isActiveWindow());
        xinput::moveTo(m_host.get(), {200, 120});
        m_log.clear();
    }

    void cleanup()
    {
        // A failed check may leave the mouse button held.
        if (x11::anyMouseButtonDown())
            xinput::release();
        m_host.reset();
        xinput::settle();
    }

    void enterAndLeaveRunOnceEach()
    {
        xinput::moveTo(m_a, {20, 12});
        QTRY_COMPARE(m_log, QStringList{QStringLiteral("a enter")});
        QVERIFY(m_a->isHovered());
        xinput::moveTo(m_host.get(), {200, 120});
        QTRY_COMPARE(m_log, (QStringList{QStringLiteral("a enter"), QStringLiteral("a leave")}));
        QVERIFY(!m_a->isHovered());
        QVERIFY(m_a->toolTip().isEmpty());
    }

    void movingStraightToTheNextButtonLeavesThenEnters()
    {
        xinput::moveTo(m_a, {20, 12});
        xinput::moveTo(m_b, {20, 12});
        QTRY_COMPARE(m_log, (QStringList{QStringLiteral("a enter"), QStringLiteral("a leave"), QStringLiteral("b enter")}));
    }

    void noEnterWhileAnotherProgramIsActive()
    {
        {
            xinput::OtherProgram other;
            QTRY_VERIFY(!QApplication::activeWindow());
            xinput::moveTo(m_a, {20, 12});
            xinput::moveTo(m_b, {20, 12});
            xinput::moveTo(m_host.get(), {200, 120});
            xinput::settle(100);
            QCOMPARE(m_log, QStringList());
            QVERIFY(!m_a->isHovered());
        }
        x11::activate(m_host.get());
        QTRY_VERIFY(m_host->isActiveWindow());
        xinput::moveTo(m_a, {20, 12});
        QTRY_COMPARE(m_log, QStringList{QStringLiteral("a enter")});
    }

    void releaseInsideEndsHoverClicksAndEntersAgain()
    {
        xinput::moveTo(m_a, {20, 12});
        xinput::press();
        QTRY_VERIFY(m_a->isDown());
        xinput::release();
        QTRY_COMPARE(m_log, (QStringList{QStringLiteral("a enter"), QStringLiteral("a click"), QStringLiteral("a enter")}));
        QVERIFY(m_a->isHovered());
        QVERIFY(!m_a->isDown());
    }

    void noLeaveWhileHeldAndNoClickWhenReleasedOutside()
    {
        xinput::moveTo(m_a, {20, 12});
        xinput::press();
        xinput::moveTo(m_host.get(), {200, 120});
        xinput::settle(100);
        QCOMPARE(m_log, QStringList{QStringLiteral("a enter")});
        QVERIFY(m_a->isHovered());
        xinput::release();
        xinput::settle(100);
        // The hover ended without a leave, and nothing was clicked.
        QCOMPARE(m_log, QStringList{QStringLiteral("a enter")});
        QVERIFY(!m_a->isHovered());
        QVERIFY(!m_a->isDown());

        // The button enters again the next time the pointer comes onto it.
        xinput::moveTo(m_a, {20, 12});
        QTRY_COMPARE(m_log, (QStringList{QStringLiteral("a enter"), QStringLiteral("a enter")}));
    }

    void flatAwayRaisedOnHoverSunkenWhenPressed()
    {
        const QRgb light = m_a->palette().color(QPalette::Light).rgb();
        const QRgb dark = m_a->palette().color(QPalette::Dark).rgb();
        const QRgb face = m_host->palette().color(QPalette::Window).rgb();
        struct Look {
            QRgb topLeft;
            QRgb bottomRight;
            bool colouredGlyph;
        };
        const auto look = [this] {
            // Read back from the X server: what the screen really shows.
            const QRect r = m_a->geometry();
            const QImage shot = m_host->screen()->grabWindow(m_host->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
            bool coloured = false;
            for (int y = 2; y < 23; ++y)
                for (int x = 2; x < 38; ++x)
                    coloured = coloured || saturated(shot.pixel(x, y));
            return Look{shot.pixel(0, 0), shot.pixel(39, 24), coloured};
        };

        Look away = look();
        QCOMPARE(away.topLeft, face);
        QCOMPARE(away.bottomRight, face);
        QVERIFY(!away.colouredGlyph);

        xinput::moveTo(m_a, {20, 12});
        QTRY_VERIFY(m_a->isHovered());
        xinput::settle();
        Look hover = look();
        QCOMPARE(hover.topLeft, light);
        QCOMPARE(hover.bottomRight, dark);
        QVERIFY(hover.colouredGlyph);

        xinput::press();
        QTRY_VERIFY(m_a->isDown());
        xinput::settle();
        Look pressed = look();
        QCOMPARE(pressed.topLeft, dark);
        QCOMPARE(pressed.bottomRight, light);
        xinput::moveTo(m_host.get(), {200, 120});
        xinput::release();
    }

    void pressOpensTheMenuBelowTheButtonDrawnPressed()
    {
        bool menuChecked = false;
        whenTheMenuOpens([&] {
            QTRY_VERIFY(m_menu->isVisible());
            QVERIFY(m_dropDown->isDown());
            QCOMPARE(m_menu->geometry().topLeft(), m_dropDown->mapToGlobal(QPoint(-1, 25)));
            // The release that ends the opening click leaves the menu open.
            xinput::release();
            QVERIFY(m_menu->isVisible());
            QVERIFY(m_dropDown->isDown());
            xinput::click(m_menu, m_menu->actionGeometry(m_item).center());
            menuChecked = true;
        });
        xinput::moveTo(m_dropDown, {20, 12});
        xinput::press();
        QVERIFY(menuChecked);

        // Choosing an item closed the menu and released the button, without
        // a click; the pointer lies below the button, so it did not enter.
        QTRY_VERIFY(!m_menu->isVisible());
        QCOMPARE(m_log, (QStringList{QStringLiteral("menu enter"), QStringLiteral("menu opens"), QStringLiteral("first item")}));
        QVERIFY(!m_dropDown->isDown());
        QVERIFY(!m_dropDown->isHovered());
    }

    void pressOnTheButtonWhileItsMenuIsOpenClosesTheMenuForGood()
    {
        whenTheMenuOpens([&] {
            QTRY_VERIFY(m_menu->isVisible());
            xinput::release();
            // The user presses on the button again; the menu's loop ends
            // with this press, and its release comes after.
            xinput::press();
            QTRY_VERIFY(!m_menu->isVisible());
        });
        xinput::moveTo(m_dropDown, {20, 12});
        xinput::press();
        xinput::release();
        xinput::settle(200);

        QVERIFY(!m_menu->isVisible());
        // The menu opened once; the closing press neither opened it again
        // nor clicked. The button ended its hover and, finding the pointer
        // on it, entered again.
        QCOMPARE(m_log, (QStringList{QStringLiteral("menu enter"), QStringLiteral("menu opens"), QStringLiteral("menu enter")}));
        QVERIFY(!m_dropDown->isDown());
        QVERIFY(m_dropDown->isHovered());

        // The next press opens it again.
        whenTheMenuOpens([&] {
            xinput::release();
            xinput::key(QStringLiteral("Escape"));
        });
        xinput::press();
        QCOMPARE(m_log.count(QStringLiteral("menu opens")), 2);
    }

private:
    // A press opens the menu inside the button's press handler, which
    // returns only when the menu has closed; the steps to take while it is
    // open run from the menu's own loop. They must close it; should a check
    // fail first, the menu is closed for them.
    void whenTheMenuOpens(std::function<void()> steps)
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(m_menu, &QMenu::aboutToShow, this, [this, steps, connection] {
            disconnect(*connection);
            QTimer::singleShot(0, this, [this, steps] {
                // Input reaches the menu once the server has mapped it.
                if (QTest::qWaitForWindowExposed(m_menu))
                    steps();
                else
                    QTest::qFail("the menu never showed", __FILE__, __LINE__);
                if (m_menu->isVisible())
                    m_menu->hide();
            });
        });
    }

    GlyphButton* button(int x)
    {
        auto* b = new GlyphButton(m_host.get(), redGlyph(), {20, 20});
        b->setGeometry(x, 10, 40, 25);
        const QString name = x == 10 ? QStringLiteral("a") : x == 50 ? QStringLiteral("b") : QStringLiteral("menu");
        b->onMouseEnter = [this, name] { m_log << name + QStringLiteral(" enter"); };
        b->onMouseLeave = [this, name] { m_log << name + QStringLiteral(" leave"); };
        b->onClick = [this, name] { m_log << name + QStringLiteral(" click"); };
        return b;
    }

    std::unique_ptr<QWidget> m_host;
    GlyphButton* m_a = nullptr;
    GlyphButton* m_b = nullptr;
    GlyphButton* m_dropDown = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_item = nullptr;
    QStringList m_log;
};

QTEST_MAIN(GlyphButtonTest)
#include "GlyphButtonTest.moc"
