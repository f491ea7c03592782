// The About window as built, and its links and OK button driven with real X
// input while the window runs modally.

#include "AppFixture.h"
#include "XInput.h"

#include "about/aboutf.h"
#include "app/mainf.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/LinkLabel.h"
#include "platform/x11/X11.h"

#include <QDesktopServices>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

using namespace platform;

namespace {

// Returns the widget's WindowText colour as a QRgb with full alpha, the same form qRgb gives, so
// the two compare directly.
QRgb textColour(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText).rgb();
}

// The silver and white text colours the labels are checked against.
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kWhite = qRgb(255, 255, 255);

} // namespace

// Each test function runs against freshly built windows: init builds a new AppFixture and cleanup
// destroys it. While a test runs, https and mailto links reach openUrl instead of a browser or
// mail program.
class AboutWindowTest : public QObject {
    Q_OBJECT

public slots:
    // The desktop's handler for the link schemes, in place of the browser
    // and the mail program.
    void openUrl(const QUrl& url) { m_opened << url.toString(); }

private slots:
    // The URL handlers are set by slot name. A link click therefore appends to m_opened, which is
    // emptied here so each test sees only its own clicks.
    void init()
    {
        m_app = std::make_unique<AppFixture>();
        m_app->waitUntilReady();
        m_opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openUrl");
    }

    // The handlers are removed before the windows go. A button left held by a failed step is
    // released, so the next test's X input does not start with a button down.
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        if (x11::anyMouseButtonDown())
            xinput::release();
        m_app.reset();
    }

    void windowDefinition()
    {
        // Equal minimum and maximum sizes below make the window fixed in size. The last check
        // shows it is not on the screen until something opens it.
        QCOMPARE(AboutForm->caption(), QStringLiteral("About ..."));
        QCOMPARE(AboutForm->size(), QSize(305, 219));
        QCOMPARE(AboutForm->minimumSize(), AboutForm->maximumSize());
        QCOMPARE(AboutForm->palette().color(QPalette::Window).rgb(), qRgb(51, 102, 154));
        const Qt::WindowFlags flags = AboutForm->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!AboutForm->isOnScreen());
    }

    void controls_data()
    {
        // Each row names a direct child of the form. For a label, an empty text only requires the
        // label's text to be non-empty, and the size column is not used.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size"); // invalid: the control sizes itself to its text
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        const struct {
            const char* name;
            QPoint place;
            QSize size;
            QString text;
            bool bold;
        } rows[] = {
            {"Image1", {0, 0}, {115, 65}, {}, false},
            {"Label1", {16, 168}, {}, QStringLiteral("WWW:"), false},
            {"Label2", {16, 192}, {}, QStringLiteral("E-Mail:"), false},
            {"www_l", {56, 168}, {}, makerWebAddress(), false},
            {"RxSpeedButton1", {224, 184}, {73, 25}, {}, false},
            {"email_l", {56, 192}, {}, makerEmailAddress(), false},
            {"Label3", {128, 8}, {}, QStringLiteral("Tintlet v. 1.00"), true},
            {"Label4", {128, 24}, {}, {}, true},
            {"Label5", {184, 24}, {}, {}, true},
            {"Label6", {128, 48}, {}, {}, false},
            {"Memo1", {8, 72}, {289, 89}, {}, false},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.place << row.size << row.text << row.bold;
    }

    void controls()
    {
        // Every control, label or not, must sit at its row's place with an 11-pixel font whose
        // boldness matches the row.
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        auto* control = AboutForm->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->pos(), place);
        QCOMPARE(control->font().pixelSize(), 11);
        QCOMPARE(control->font().bold(), bold);
        // Labels are told apart by qobject_cast. The image, the button and the memo fall to the
        // else branch and are held to the row's fixed size.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QVERIFY(!label->text().isEmpty());
            if (!text.isEmpty())
                QCOMPARE(label->text(), text);
            // Labels size themselves to their text, one line of the font.
            QCOMPARE(control->size(), label->sizeHint());
            QCOMPARE(control->height(), 13);
        } else {
            QCOMPARE(control->size(), size);
        }
    }

    void labelColoursBeforeAnyHover()
    {
        // The colour read off Label2 is the reference for the web link. It must differ from both
        // silver and white for the later checks to tell anything apart.
        const QRgb menu = textColour(AboutForm->Label2);
        QCOMPARE(textColour(AboutForm->Label1), kSilver);
        QVERIFY(menu != kSilver && menu != kWhite);
        QCOMPARE(textColour(AboutForm->www_l), menu);
        // The web link's own colour value must equal Label2's colour packed from its three
        // channels, while the e-mail link starts silver.
        QCOMPARE(AboutForm->www_l->fontColour(), colour::packColour(qRed(menu), qGreen(menu), qBlue(menu)));
        QCOMPARE(AboutForm->email_l->fontColour(), colour::clSilver);
        QCOMPARE(textColour(AboutForm->Label3), AboutForm->palette().color(QPalette::Base).rgb());
        QCOMPARE(textColour(AboutForm->Label4), AboutForm->palette().color(QPalette::Base).rgb());
        QCOMPARE(textColour(AboutForm->Label5), kWhite);
        QCOMPARE(textColour(AboutForm->Label6), AboutForm->palette().color(QPalette::Base).rgb());
        // Before any hover, both links already show the pointing hand and have no underline.
        for (LinkLabel* link : {AboutForm->www_l, AboutForm->email_l}) {
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!link->font().underline());
        }
    }

    void logoAndMemo()
    {
        // The logo is 117×64 at 24 bits. The memo is read-only, keeps its scroll bar shown, and
        // holds 15 blocks, each centred and already upper case.
        const QImage& logo = AboutForm->Image1->picture();
        QCOMPARE(logo.size(), QSize(117, 64));
        QCOMPARE(logo.depth(), 24);

        QTextEdit* memo = AboutForm->Memo1;
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->palette().color(QPalette::Base).rgb(), qRgb(51, 102, 154));
        QCOMPARE(memo->palette().color(QPalette::Text).rgb(), kWhite);
        QCOMPARE(memo->document()->blockCount(), 15);
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(b.text(), b.text().toUpper());
        }
        const QString text = memo->toPlainText();
        for (const char* words : {"WITHOUT WARRANTY", "MERCHANTABILITY", "FITNESS", "NON-CRITICAL DATA", "ENTIRE RISK"})
            QVERIFY2(text.contains(QLatin1String(words)), words);

        // The memo is the only control that takes the focus.
        for (QWidget* w : AboutForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only the form's direct children are checked; controls nested deeper are not.
            if (w != memo)
                QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
    }

    void focusInTheMemoAndTheOkButtonCloses()
    {
        // The focus is read inside the steps, once the window is active and before the click, so
        // it is the focus the window opened with.
        QWidget* focus = nullptr;
        const int result = runWhileOpen([&] {
            QTRY_VERIFY(AboutForm->isActiveWindow());
            focus = QApplication::focusWidget();
            // The point (36, 12) lies inside the 73×25 OK button. The button closes the window
            // itself, so runWhileOpen has nothing to close, and the modal result is mrCancel.
            xinput::click(AboutForm->RxSpeedButton1, {36, 12});
        });
        QCOMPARE(focus, AboutForm->Memo1);
        QVERIFY(!m_closedForSteps);
        QCOMPARE(result, int(Form::mrCancel));
        QVERIFY(!AboutForm->isOnScreen());
    }

    void linksLightUpWhileHoveredAndStaySilverAfterwards()
    {
        // The web link's colour is saved before any showing, to show that hovering the e-mail link
        // leaves it alone.
        const colour::ColourRef menu = AboutForm->www_l->fontColour();
        runWhileOpen([&] {
            QTRY_VERIFY(AboutForm->isActiveWindow());
            // Hovering turns the link white and underlined. Moving the pointer onto the memo turns
            // it silver, with no underline and no bold.
            xinput::moveTo(AboutForm->email_l, {10, 6});
            QTRY_COMPARE(AboutForm->email_l->fontColour(), colour::clWhite);
            QVERIFY(AboutForm->email_l->font().underline());
            QCOMPARE(textColour(AboutForm->email_l), kWhite);
            xinput::moveTo(AboutForm->Memo1, {100, 40});
            QTRY_COMPARE(AboutForm->email_l->fontColour(), colour::clSilver);
            QVERIFY(!AboutForm->email_l->font().underline());
            QVERIFY(!AboutForm->email_l->font().bold());
            QCOMPARE(AboutForm->www_l->fontColour(), menu);
        });

        // The next showing keeps the colours; the web link turns silver
        // only once the pointer has passed over it. It comes, as it would
        // for a user, once the main window has the activation back.
        QTRY_VERIFY(MainForm->isActiveWindow());
        // The second showing must start with the colours the first one left.
        runWhileOpen([&] {
            QTRY_VERIFY(AboutForm->isActiveWindow());
            QCOMPARE(AboutForm->email_l->fontColour(), colour::clSilver);
            QCOMPARE(AboutForm->www_l->fontColour(), menu);
            xinput::moveTo(AboutForm->www_l, {10, 6});
            QTRY_COMPARE(AboutForm->www_l->fontColour(), colour::clWhite);
            QVERIFY(AboutForm->www_l->font().underline());
            xinput::moveTo(AboutForm->Memo1, {100, 40});
            QTRY_COMPARE(AboutForm->www_l->fontColour(), colour::clSilver);
            QVERIFY(!AboutForm->www_l->font().underline());
        });
    }

    void linkClicksHandTheirAddressesToTheDesktop()
    {
        // Each click must reach openUrl before the next is made. After a short settle, the window
        // is still modal and on the screen, so a link click does not close it.
        runWhileOpen([&] {
            QTRY_VERIFY(AboutForm->isActiveWindow());
            xinput::click(AboutForm->www_l, {10, 6});
            QTRY_COMPARE(m_opened.size(), 1);
            xinput::click(AboutForm->email_l, {10, 6});
            QTRY_COMPARE(m_opened.size(), 2);
            xinput::settle(100);
            QVERIFY(AboutForm->isModal());
            QVERIFY(AboutForm->isOnScreen());
        });
        // The web link is handed over as its address as it stands; the e-mail link has mailto: in
        // front.
        QCOMPARE(m_opened, (QStringList{makerWebAddress(), QStringLiteral("mailto:") + makerEmailAddress()}));
    }

private:
    // Shows the About window modally, as its button does, and runs `steps`
    // from the window's own loop once it is on the screen; returns the
    // modal result. Steps that leave the window open have it closed for
    // them: a window the steps closed has ended its loop before the next
    // timer could run in it.
    int runWhileOpen(std::function<void()> steps)
    {
        // showModal blocks until the window closes. A 20 ms timer therefore runs inside the
        // window's own loop and waits until the window is both modal and on the screen. It then
        // stops and deletes itself, so the steps run once.
        m_closedForSteps = false;
        auto* poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this, poll, steps] {
            if (!AboutForm->isModal() || !AboutForm->isOnScreen())
                return;
            poll->stop();
            poll->deleteLater();
            steps();
            // This zero-delay timer runs only after the steps return. If the window is still
            // modal, it closes it and notes that it did, so a test can tell whether its own steps
            // closed the window.
            QTimer::singleShot(0, this, [this] {
                if (!AboutForm->isModal())
                    return;
                m_closedForSteps = true;
                AboutForm->closeForm();
            });
        });
        poll->start();
        // Returns once the window has been closed, either by the steps or by the timer above.
        return AboutForm->showModal();
    }

    // Owned per test function: created in init, destroyed in cleanup.
    std::unique_ptr<AppFixture> m_app;
    // Every URL the desktop was handed, in the order the clicks arrived.
    QStringList m_opened;
    // Set only by runWhileOpen's follow-up timer when it had to close the window.
    bool m_closedForSteps = false;
};

// Expands to a main that creates the application and runs each private slot, with init before it
// and cleanup after it.
QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
