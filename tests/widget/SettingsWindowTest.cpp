// The Settings window as a user fills it: each template's example follows
// its text, and OK refuses a template it cannot keep with a message naming
// the fault, leaving the window open.

#include "settings/SettingsWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Column 0 of this table holds a template's name, column 1 its text, and column 2 the example the
// window derives from the two.
QTableWidget* table(settings::SettingsWindow& window)
{
    return window.findChild<QTableWidget*>(QStringLiteral("settings_templates"));
}

void setTemplate(settings::SettingsWindow& window, int row, const QString& name, const QString& text)
{
    QTableWidget* t = table(window);
    // Each click on the add button is taken to add one row, so writing row 1 into a table that
    // holds one template costs one click.
    while (t->rowCount() <= row)
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("settings_add")), Qt::LeftButton);
    t->item(row, 0)->setText(name);
    t->item(row, 1)->setText(text);
}

} // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void exampleFollowsTheText()
    {
        // The colour packs 0x33, 0x66 and 0x99, so {hex} must expand to "#336699".
        settings::SettingsWindow window(nullptr, state::Settings{}, colour::packColour(0x33, 0x66, 0x99));
        setTemplate(window, 0, QStringLiteral("css"), QStringLiteral("--accent: {hex};"));
        QCOMPARE(table(window)->item(0, 2)->text(), QStringLiteral("--accent: #336699;"));
        // Only the text cell changes; the example must be derived again from that edit alone.
        table(window)->item(0, 1)->setText(QStringLiteral("{nope}"));
        QCOMPARE(table(window)->item(0, 2)->text(), QStringLiteral("(not a template)"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each row gives a name, a text, and a piece that the refusal's message must contain.
        QTest::newRow("unknown placeholder") << "swift" << "UIColor({red})" << "unknown placeholder, {red}";
        QTest::newRow("unclosed") << "x" << "{r" << "is not closed";
        QTest::newRow("stray brace") << "x" << "r}" << "closes nothing";
        QTest::newRow("empty") << "x" << "" << "is empty";
        QTest::newRow("built-in name") << "oklch" << "{r}" << "name of a built-in format";
        QTest::newRow("bad name") << "my format" << "{r}" << "cannot name a template";
        QTest::newRow("no name") << "" << "{r}" << "has no name";
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The colour is 0 here, since only the refusal is checked, not any example.
        settings::SettingsWindow window(nullptr, state::Settings{}, 0);
        setTemplate(window, 0, name, text);
        // The refusal is read without pressing OK; it is empty when the table can be kept, and
        // otherwise names the row at fault and a message.
        const auto refusal = window.refusal();
        QVERIFY(refusal);
        QCOMPARE(refusal->row, 0);
        QVERIFY2(refusal->message.contains(message), qPrintable(refusal->message));
    }

    void okRefusesWithABoxAndStaysOpen()
    {
        state::Settings start;
        // Starting with one template called "kept", and row 1 given the same name below, makes the
        // duplicate that OK must refuse.
        start.templates = {{QStringLiteral("kept"), QStringLiteral("{r}")}};
        settings::SettingsWindow window(nullptr, start, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setTemplate(window, 1, QStringLiteral("kept"), QStringLiteral("{g}"));

        QString shown;
        // A zero timer fires only once an event loop runs, which here is the modal box's own loop,
        // started from inside accept().
        QTimer::singleShot(0, this, [&shown] {
            // The box is modal; it is read and closed as a user would.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                shown = box->text();
                box->accept();
            }
        });
        window.accept();
        QVERIFY2(shown.contains(QStringLiteral("Two templates are called “kept”")), qPrintable(shown));
        // The refused OK leaves the result equal to the starting settings.
        QCOMPARE(window.result(), start); // nothing taken
        QVERIFY(window.isVisible());

        // Mended, OK keeps the templates and the history's size.
        table(window)->item(1, 0)->setText(QStringLiteral("green"));
        window.findChild<QSpinBox*>(QStringLiteral("settings_history_size"))->setValue(25);
        window.accept();
        QCOMPARE(window.result().historySize, 25);
        // Two templates: the kept one and the renamed "green".
        QCOMPARE(window.result().templates.size(), std::size_t(2));
        QCOMPARE(window.result().templates[1].name, QStringLiteral("green"));
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
