// Typing channel values into the numeric fields, switching the colour being
// edited, and pressing the gradient bars, all with real X input.

#include "AppFixture.h"
#include "XInput.h"

#include "app/mainf.h"
#include "colour/Gradient.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FlatRadio.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Slider.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace platform;

namespace {

// The message the handlers report for an empty field; it is the same text errorFor gives for an
// empty string, kept as its own constant for the empty-field checks.
const QString kEmptyError = QStringLiteral("'' is not a valid integer value.");

// Builds the expected failure message by quoting the field's text whole inside the fixed sentence.
// "abc" gives "'abc' is not a valid integer value.", and the NUL test relies on arg() keeping
// every character.
QString errorFor(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}

} // namespace

// Each test drives MainForm with real X events through xinput. It then checks slider positions,
// field texts and the failure messages the fixture collects in m_app->errors.
class ChannelEntryTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and every data row, so each case starts from a
    // new fixture. Slider positions, checked radio buttons and collected errors never carry over.
    // waitUntilReady must finish before any input is sent.
    void init()
    {
        m_app = std::make_unique<AppFixture>();
        m_app->waitUntilReady();
    }
    // Destroys the fixture after each case, so the next init builds a new one rather than sharing
    // state.
    void cleanup() { m_app.reset(); }

    // Typing into the red field over its selected text, then leaving it by
    // Enter or Tab, with the slider at a given place before.
    void commitsOnEnterAndOnExit_data()
    {
        QTest::addColumn<int>("sliderBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leaveKey");
        QTest::addColumn<int>("sliderAfter");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<bool>("changeRan");

        // Worked rows: at 100, "300" with Enter clamps the slider to 255 and rewrites the field to
        // "255", and the change runs because the position moved. At 255 the field is still
        // rewritten but nothing changes. Tab at 255 leaves "300" in the field. "007" at 7 stays
        // "007" with no change, while at 5 it moves the slider to 7 and the field shows "7". In
        // "a+- .x1" only the digit 1 survives.
        QTest::newRow("300 Enter at 100") << 100 << "300" << "Return" << 255 << "255" << true;
        QTest::newRow("300 Enter at 255") << 255 << "300" << "Return" << 255 << "255" << false;
        QTest::newRow("300 Tab at 100") << 100 << "300" << "Tab" << 255 << "255" << true;
        QTest::newRow("300 Tab at 255") << 255 << "300" << "Tab" << 255 << "300" << false;
        QTest::newRow("007 Tab at 7") << 7 << "007" << "Tab" << 7 << "007" << false;
        QTest::newRow("007 Tab at 5") << 5 << "007" << "Tab" << 7 << "7" << true;
        QTest::newRow("007 Enter at 5") << 5 << "007" << "Return" << 7 << "7" << true;
        QTest::newRow("filtered characters") << 5 << "a+- .x1" << "Return" << 1 << "1" << true;
    }

    void commitsOnEnterAndOnExit()
    {
        QFETCH(int, sliderBefore);
        QFETCH(QString, typed);
        QFETCH(QString, leaveKey);
        QFETCH(int, sliderAfter);
        QFETCH(QString, fieldAfter);
        QFETCH(bool, changeRan);

        MainForm->r_t_f->setPosition(sliderBefore);
        // A marker in a readout shows whether the change routine ran.
        MainForm->f_int->setText(QStringLiteral("marker"));
        // The click at (12, 9) lands inside the field. The two checks after it confirm focus and a
        // whole-text selection, so the typed text replaces the old value rather than being added
        // to it.
        xinput::click(MainForm->r_l_f, {12, 9});
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->r_l_f);
        QCOMPARE(MainForm->r_l_f->selectedText(), MainForm->r_l_f->text());
        xinput::type(typed);
        xinput::key(leaveKey);

        // QTRY_COMPARE retries because X events reach the application asynchronously. The later
        // checks can be plain, since the slider has already settled by then.
        QTRY_COMPARE(MainForm->r_t_f->position(), sliderAfter);
        QCOMPARE(MainForm->r_l_f->text(), fieldAfter);
        // The marker survives only if the change routine did not rewrite f_int, so inequality
        // means the change ran.
        QCOMPARE(MainForm->f_int->text() != QStringLiteral("marker"), changeRan);
        // No row may report a failure; on a mismatch the collected messages are printed joined by
        // newlines.
        QVERIFY2(m_app->errors.isEmpty(), qPrintable(m_app->errors.join('\n')));
    }

    void typedNumbersComeBackIntoRangeAtTheNextCharacter()
    {
        xinput::click(MainForm->r_l_f, {12, 9});
        xinput::type(QStringLiteral("256"));
        // While typing, "256" is shown as typed. The clamp is expected only when the next
        // character arrives.
        QTRY_COMPARE(MainForm->r_l_f->text(), QStringLiteral("256"));
        xinput::key(QStringLiteral("BackSpace"));
        // "256" became "255" first, then the backspace took its last digit.
        QTRY_COMPARE(MainForm->r_l_f->text(), QStringLiteral("25"));

        MainForm->r_l_f->setText(QStringLiteral("-5")); // as if pasted
        xinput::key(QStringLiteral("End"));
        xinput::type(QStringLiteral("3"));
        // The test expects "-5" followed by typing "3" at the end to leave "03", with the slider
        // at 0.
        QTRY_COMPARE(MainForm->r_l_f->text(), QStringLiteral("03"));
        QCOMPARE(MainForm->r_t_f->position(), 0);
    }

    void failuresAreReportedAsManyTimesAsTheHandlersFail()
    {
        // An emptied field: leaving it changes nothing and reports nothing;
        // Enter reports once.
        MainForm->r_t_f->setPosition(40);
        xinput::click(MainForm->r_l_f, {12, 9});
        xinput::key(QStringLiteral("BackSpace"));
        QTRY_COMPARE(MainForm->r_l_f->text(), QString());
        // Tab moves focus on to g_l_f. Leaving the empty field must leave both its text and the
        // slider at 40 unchanged, with no report.
        xinput::key(QStringLiteral("Tab"));
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->g_l_f);
        QCOMPARE(MainForm->r_l_f->text(), QString());
        QCOMPARE(MainForm->r_t_f->position(), 40);
        QVERIFY(m_app->errors.isEmpty());

        // Clicking gives focus back to r_l_f. Enter on the empty text must add exactly one
        // kEmptyError.
        xinput::click(MainForm->r_l_f, {12, 9});
        xinput::key(QStringLiteral("Return"));
        QTRY_COMPARE(m_app->errors, QStringList{kEmptyError});
        m_app->errors.clear();

        // A text that does not convert, as pasting would leave it: each
        // character reports once and is not applied, Enter twice, leaving
        // once; the slider never moves.
        MainForm->r_l_f->setText(QStringLiteral("abc"));
        // Typing "1" and then BackSpace are two keystrokes and add two reports. Neither edit
        // sticks, so the field still reads "abc".
        xinput::type(QStringLiteral("1"));
        xinput::key(QStringLiteral("BackSpace"));
        QTRY_COMPARE(m_app->errors.size(), 2);
        QCOMPARE(MainForm->r_l_f->text(), QStringLiteral("abc"));
        xinput::key(QStringLiteral("Return"));
        // Enter adds two reports (2 to 4) and leaving by Tab adds one (4 to 5), matching the
        // counts the comment above states.
        QTRY_COMPARE(m_app->errors.size(), 4);
        xinput::key(QStringLiteral("Tab"));
        QTRY_COMPARE(m_app->errors.size(), 5);
        for (const QString& error : m_app->errors)
            QCOMPARE(error, errorFor(QStringLiteral("abc")));
        QCOMPARE(MainForm->r_t_f->position(), 40);
        QCOMPARE(MainForm->r_l_f->text(), QStringLiteral("abc"));
    }

    void aPastedNulIsQuotedWhole()
    {
        // What a handler reports stops nowhere short of the field's text:
        // the message quotes a NUL and what follows it.
        const QString pasted = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
        MainForm->r_t_f->setPosition(40);
        xinput::click(MainForm->r_l_f, {12, 9});
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->r_l_f);
        // setText after focus puts the NUL in without passing through the typing path; the next
        // comparison confirms it is stored.
        MainForm->r_l_f->setText(pasted);
        QCOMPARE(MainForm->r_l_f->text(), pasted);
        xinput::key(QStringLiteral("Return"));
        // Enter reports twice, as with "abc". Each message must quote all three characters.
        QTRY_COMPARE(m_app->errors.size(), 2);
        for (const QString& error : m_app->errors)
            QCOMPARE(error, errorFor(pasted));
        QCOMPARE(MainForm->r_t_f->position(), 40);
    }

    // Ten zeros convert to 0, so typing them reports nothing. Putting 9 in front gives
    // 90000000000, which is above 2147483647, the largest 32-bit int. The field shows it
    // unclamped, Enter reports it twice, and b_t_f stays at 0.
    void aNinePutBeforeTenZerosOverflows()
    {
        xinput::click(MainForm->b_l_f, {12, 9});
        xinput::type(QStringLiteral("0000000000"));
        xinput::key(QStringLiteral("Home"));
        xinput::type(QStringLiteral("9"));
        QTRY_COMPARE(MainForm->b_l_f->text(), QStringLiteral("90000000000"));
        QVERIFY(m_app->errors.isEmpty());
        xinput::key(QStringLiteral("Return"));
        QTRY_COMPARE(m_app->errors.size(), 2);
        QCOMPARE(m_app->errors.constFirst(), errorFor(QStringLiteral("90000000000")));
        QCOMPARE(MainForm->b_t_f->position(), 0);
    }

    void anyMouseButtonSelectsTheWholeText()
    {
        MainForm->g_l_f->setText(QStringLiteral("123"));
        // X button numbers: 1 left, 3 right, 2 middle.
        for (int button : {1, 3, 2}) {
            // Clearing the selection first means the check below proves that this click selected
            // the text.
            MainForm->g_l_f->deselect();
            xinput::click(MainForm->g_l_f, {20, 9}, button);
            // A right click also opens the edit box's context menu. Escape closes it so the next
            // click reaches the field.
            if (button == 3)
                xinput::key(QStringLiteral("Escape")); // the edit box's own menu
            QTRY_COMPARE(MainForm->g_l_f->selectedText(), MainForm->g_l_f->text());
        }
    }

    void radioButtonsSwitchTheChannelEditors()
    {
        // A pending text is committed by the press on the radio button,
        // before the editors switch.
        xinput::click(MainForm->r_l_f, {12, 9});
        xinput::type(QStringLiteral("300"));
        // The press on back_c commits the pending "300" to r_t_f as 255 before the editors switch.
        xinput::click(MainForm->back_c, {30, 10});
        QTRY_VERIFY(MainForm->back_c->isChecked());
        QCOMPARE(MainForm->r_t_f->position(), 255);
        QVERIFY(!MainForm->fore_c->isChecked());
        for (QWidget* w : {static_cast<QWidget*>(MainForm->r_t_b), static_cast<QWidget*>(MainForm->r_l_b)})
            QVERIFY(w->isVisible());
        for (QWidget* w : {static_cast<QWidget*>(MainForm->r_t_f), static_cast<QWidget*>(MainForm->r_l_f)})
            QVERIFY(!w->isVisible());
        // The background editors start at FFFFFF.
        QCOMPARE(MainForm->b_hex->text(), QStringLiteral("FFFFFF"));
        // Only the checked button takes Tab focus; the unchecked one takes none.
        QCOMPARE(MainForm->back_c->focusPolicy(), Qt::TabFocus);
        QCOMPARE(MainForm->fore_c->focusPolicy(), Qt::NoFocus);

        // Clicking the checked button again, or pressing keys on it, does
        // nothing; a right click does nothing either.
        xinput::click(MainForm->back_c, {30, 10});
        xinput::key(QStringLiteral("space"));
        // Button 3 is a right click, so fore_c must stay unchecked.
        xinput::click(MainForm->fore_c, {30, 10}, 3);
        QVERIFY(MainForm->back_c->isChecked());
        QVERIFY(MainForm->r_t_b->isVisible());

        xinput::click(MainForm->fore_c, {30, 10});
        QTRY_VERIFY(MainForm->fore_c->isChecked());
        QVERIFY(MainForm->r_t_f->isVisible());
        QVERIFY(!MainForm->r_t_b->isVisible());
    }

    void releasingOutsideTheRadioButtonDoesNotCheckIt()
    {
        xinput::moveTo(MainForm->back_c, {30, 10});
        xinput::press();
        // The pointer moves to y 40 before release, so the release does not happen at the press
        // point.
        xinput::moveTo(MainForm->back_c, {30, 40});
        xinput::release();
        QVERIFY(MainForm->fore_c->isChecked());
        QVERIFY(!MainForm->back_c->isChecked());
    }

    void barsShowPureRamps()
    {
        // Pairs each bar with the channel index that should carry the ramp.
        const std::pair<ImageView*, int> bars[] = {{MainForm->r_img, 0}, {MainForm->g_img, 1}, {MainForm->b_img, 2}};
        for (auto [bar, channel] : bars) {
            const QImage& picture = bar->picture();
            QCOMPARE(picture.size(), QSize(201, 17));
            QCOMPARE(picture.format(), QImage::Format_RGB888);
            for (int column = 0; column < 201; ++column) {
                // gradientValue gives the expected level for each of the 201 columns. The other
                // two channels must be 0. Only the top and bottom rows are checked.
                const int v = colour::gradientValue(column, 201);
                const QColor expected(channel == 0 ? v : 0, channel == 1 ? v : 0, channel == 2 ? v : 0);
                QCOMPARE(picture.pixelColor(column, 0), expected);
                QCOMPARE(picture.pixelColor(column, 16), expected);
            }
        }
    }

    void pressingABarSetsTheActiveColoursChannelToTheColumn()
    {
        // Column 100 sets r_t_f to 100, so f_hex reads "640000" (100 is 0x64). r_t_b stays 255
        // because only the active colour changes.
        xinput::click(MainForm->r_img, {100, 3});
        QTRY_COMPARE(MainForm->r_t_f->position(), 100);
        QCOMPARE(MainForm->f_hex->text(), QStringLiteral("640000"));
        QCOMPARE(MainForm->r_t_b->position(), 255);

        xinput::click(MainForm->g_img, {37, 5}, 3); // any button
        QTRY_COMPARE(MainForm->g_t_f->position(), 37);
        // Column 200, the last one, maps to 200 with the middle button.
        xinput::click(MainForm->b_img, {200, 0}, 2);
        QTRY_COMPARE(MainForm->b_t_f->position(), 200);

        xinput::click(MainForm->back_c, {30, 10});
        QTRY_VERIFY(MainForm->back_c->isChecked());
        // With the background active, column 37 sets g_t_b. g_t_f keeps its earlier 37. 37 is
        // 0x25, giving "FF25FF" with red and blue still at 255.
        xinput::click(MainForm->g_img, {37, 7});
        QTRY_COMPARE(MainForm->g_t_b->position(), 37);
        QCOMPARE(MainForm->g_t_f->position(), 37);
        QCOMPARE(MainForm->b_hex->text(), QStringLiteral("FF25FF"));

        // The lower rows belong to the slider lying over the bar.
        xinput::click(MainForm->r_img, {50, 12});
        // A fixed wait is used because QTRY cannot wait for something to not happen.
        QTest::qWait(100);
        QVERIFY(MainForm->r_t_b->position() != 50);
    }

    void aPressOnABarLeavesAPendingFieldAlone()
    {
        xinput::click(MainForm->g_l_f, {12, 9});
        xinput::type(QStringLiteral("77"));
        // Column 10 of the blue bar sets b_t_f to 10 without taking focus from g_l_f.
        xinput::click(MainForm->b_img, {10, 3});
        QTRY_COMPARE(MainForm->b_t_f->position(), 10);
        QCOMPARE(QApplication::focusWidget(), MainForm->g_l_f);
        // The blue change rewrote every foreground field, the pending green
        // text included.
        QCOMPARE(MainForm->g_l_f->text(), QStringLiteral("0"));
        // The pending "77" was never applied, so g_t_f stays 0.
        QCOMPARE(MainForm->g_t_f->position(), 0);
    }

private:
    // Owned here; init creates it and cleanup releases it.
    std::unique_ptr<AppFixture> m_app;
};

// Generates main, which creates the QApplication and runs every private slot in order, with init
// and cleanup around each one.
QTEST_MAIN(ChannelEntryTest)
#include "ChannelEntryTest.moc"
