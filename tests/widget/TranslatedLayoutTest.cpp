// The windows in every language the program ships: the same layout as in
// English, and every text whole in its control.

#include "AppFixture.h"

#include "about/aboutf.h"
#include "app/mainf.h"
#include "capture/dcf.h"
#include "platform/system/Translations.h"
#include "platform/widgets/FlatRadio.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/LinkLabel.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMap>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

#include <memory>

using namespace platform;

namespace {

// Where each named control of a window lies in its parent, and the
// window's size.
using Layout = QMap<QString, QRect>;

Layout layoutOf(QWidget* window, const QStringList& growing = {})
{
    Layout layout;
    layout.insert(QStringLiteral("window"), QRect(QPoint(), window->size()));
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // A label that is as wide as its text keeps its place alone.
        layout.insert(name, growing.contains(name) ? QRect(control->pos(), QSize()) : control->geometry());
    }
    return layout;
}

// The labels of the About window that are as wide as their texts.
const QStringList kAboutLabels = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                                  QStringLiteral("Label4"), QStringLiteral("Label5"), QStringLiteral("Label6"),
                                  QStringLiteral("www_l"), QStringLiteral("email_l")};

struct Windows {
    Layout main;
    Layout capture;
    Layout about;
};

Windows layouts()
{
    return {layoutOf(MainForm), layoutOf(dcform), layoutOf(AboutForm.get(), kAboutLabels)};
}

// What of a label's text does not fit its box; empty when all of it does.
QString cutOff(const QLabel* label)
{
    const QString text = label->text();
    if (text.contains(QChar(0x2026)))
        return QStringLiteral("shortened to \"%1\"").arg(text);
    const QFontMetricsF metrics(label->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QRect room = label->contentsRect();
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room.width())
            return QStringLiteral("\"%1\" is %2 pixels wide in %3")
                .arg(line)
                .arg(metrics.horizontalAdvance(line))
                .arg(room.width());
    }
    if (metrics.lineSpacing() * lines.size() > room.height() + metrics.leading())
        return QStringLiteral("%1 lines are higher than %2 pixels").arg(lines.size()).arg(room.height());
    return {};
}

} // namespace

class TranslatedLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppFixture app;
        m_english = layouts();
    }

    void everyTextWholeInTheLayoutOfEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& language : QStringLiteral(TINTLET_LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyTextWholeInTheLayoutOfEnglish()
    {
        QFETCH(QString, language);
        Translations translations(QStringLiteral(TINTLET_TRANSLATIONS_DIR), {language});
        QCOMPARE(translations.language(), language == QLatin1String("en") ? QString() : language);
        translations.install();
        AppFixture app;
        TAboutForm* about = AboutForm.get();

        // The catalogue is in use: the radio buttons speak the language.
        if (!translations.language().isEmpty())
            QVERIFY(MainForm->fore_c->caption() != QLatin1String("Foreground"));

        const Windows windows = layouts();
        QCOMPARE(windows.main, m_english.main);
        QCOMPARE(windows.capture, m_english.capture);
        QCOMPARE(windows.about, m_english.about);

        QStringList problems;
        for (QWidget* window : {static_cast<QWidget*>(MainForm), static_cast<QWidget*>(about)}) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (const QString cut = cutOff(label); !cut.isEmpty())
                    problems << label->objectName() + QStringLiteral(": ") + cut;
            }
            for (const FlatRadio* radio : window->findChildren<FlatRadio*>()) {
                if (radio->shownCaption() != radio->caption())
                    problems << radio->objectName() + QStringLiteral(": shows \"%1\"").arg(radio->shownCaption());
            }
            for (const GlyphButton* button : window->findChildren<GlyphButton*>()) {
                if (button->shownCaption() != button->caption())
                    problems << button->objectName() + QStringLiteral(": shows \"%1\"").arg(button->shownCaption());
            }
        }
        // The About window's labels are as wide as their texts: each ends a
        // space's width before the next text on its line, and inside the
        // window's margin.
        const std::pair<const QWidget*, int> ends[] = {
            {about->Label1, about->www_l->x()},   {about->Label2, about->email_l->x()},
            {about->Label4, about->Label5->x()},  {about->Label3, about->width() - 8},
            {about->Label5, about->width() - 8}, {about->Label6, about->width() - 8},
        };
        for (auto [label, end] : ends) {
            if (label->geometry().right() + 3 >= end)
                problems << label->objectName() + QStringLiteral(" reaches x %1, the next text begins at %2")
                                                      .arg(label->geometry().right())
                                                      .arg(end);
        }
        // The disclaimer keeps its own line breaks: each of its lines fits
        // the memo, which would otherwise wrap it again.
        const QTextEdit* memo = about->Memo1;
        // The window is not on the screen: the memo's text area is its box
        // less the frame and the scroll bar that is always there.
        const int room = memo->contentsRect().width() - memo->verticalScrollBar()->sizeHint().width()
                         - 2 * int(std::ceil(memo->document()->documentMargin()));
        const QFontMetricsF memoMetrics(memo->font());
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) {
            if (memoMetrics.horizontalAdvance(line) > room)
                problems << QStringLiteral("Memo1: \"%1\" is %2 pixels wide in %3")
                                .arg(line)
                                .arg(memoMetrics.horizontalAdvance(line))
                                .arg(room);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private:
    Windows m_english;
};

QTEST_MAIN(TranslatedLayoutTest)
#include "TranslatedLayoutTest.moc"
