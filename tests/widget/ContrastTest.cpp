// The pair's contrast beyond the WCAG ratio: the sample's tooltip, the pair
// shown as other eyes see it, the nearest passing colours and the contrast
// panel, driven with real X input where a person would use them.

#include "AppFixture.h"
#include "XInput.h"

#include "app/mainf.h"
#include "colour/Contrast.h"
#include "contrast/ContrastPanel.h"
#include "contrast/ContrastTexts.h"
#include "platform/widgets/ColourLabel.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "platform/system/Translations.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace platform;

namespace {

void setForeground(int r, int g, int b)
{
    MainForm->r_t_f->setPosition(r);
    MainForm->g_t_f->setPosition(g);
    MainForm->b_t_f->setPosition(b);
}

void setBackground(int r, int g, int b)
{
    MainForm->r_t_b->setPosition(r);
    MainForm->g_t_b->setPosition(g);
    MainForm->b_t_b->setPosition(b);
}

QStringList readouts()
{
    QStringList texts;
    for (const char* name : {"r_l_f", "g_l_f", "b_l_f", "f_hex", "f_int", "r_l_b", "g_l_b", "b_l_b", "b_hex", "b_int"})
        texts << MainForm->findChild<QLineEdit*>(QLatin1String(name))->text();
    return texts;
}

// The colours the sample shows on the screen: its panel just inside the
// bevels, and every other colour found on it (the text's, less the
// anti-aliased edges, which mix the two).
QSet<QRgb> sampleColours()
{
    const QImage shown = MainForm->color_panel->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 2; y < shown.height() - 2; ++y) {
        for (int x = 2; x < shown.width() - 2; ++x)
            colours.insert(shown.pixel(x, y) & 0xFFFFFF);
    }
    return colours;
}

QRgb rgbOf(const char* hex)
{
    return QColor(QLatin1Char('#') + QLatin1String(hex)).rgb() & 0xFFFFFF;
}

template <class T>
T* inPanel(const char* name)
{
    T* widget = ContrastForm->findChild<T*>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_app = std::make_unique<AppFixture>();
        m_app->waitUntilReady();
    }
    void cleanup() { m_app.reset(); }

    // The WCAG line as it always was, the APCA line beneath it, with the
    // foreground as the text: APCA's sign and size change with the order.
    void tooltipGivesWcagAndApca_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("black on white")
            << QColor(0, 0, 0) << QColor(255, 255, 255)
            << QStringLiteral("Contrast 21.00:1 — AA normal text: pass, AA large text: pass, AAA normal text: pass\n"
                              "APCA Lc 106.0 — body text: pass, content text: pass, large text: pass, headlines: pass");
        QTest::newRow("#888888 on white")
            << QColor(0x88, 0x88, 0x88) << QColor(255, 255, 255)
            << QStringLiteral("Contrast 3.54:1 — AA normal text: fail, AA large text: pass, AAA normal text: fail\n"
                              "APCA Lc 63.0 — body text: fail, content text: fail, large text: pass, headlines: pass");
        QTest::newRow("white on #888888")
            << QColor(255, 255, 255) << QColor(0x88, 0x88, 0x88)
            << QStringLiteral("Contrast 3.54:1 — AA normal text: fail, AA large text: pass, AAA normal text: fail\n"
                              "APCA Lc -68.5 — body text: fail, content text: fail, large text: pass, headlines: pass");
        QTest::newRow("#112233 on #444444")
            << QColor(0x11, 0x22, 0x33) << QColor(0x44, 0x44, 0x44)
            << QStringLiteral("Contrast 1.65:1 — AA normal text: fail, AA large text: fail, AAA normal text: fail\n"
                              "APCA Lc 8.3 — body text: fail, content text: fail, large text: fail, headlines: fail");
    }
    void tooltipGivesWcagAndApca()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(QString, tooltip);
        setForeground(foreground.red(), foreground.green(), foreground.blue());
        setBackground(background.red(), background.green(), background.blue());
        QCOMPARE(MainForm->color_panel->toolTip(), tooltip);
        QVERIFY(MainForm->color_panel->accessibleDescription().endsWith(tooltip));
    }

    // The sample's tooltip and description in each language shipped: every
    // line of them, the WCAG line included, in that language, none of its
    // words left in English (the conditions' names are Portuguese and
    // Italian too); German word for word.
    void tooltipAndDescriptionInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("description");
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringLiteral("Text 888888 auf FFFFFF. Kontrast 3.54:1 — AA normaler Text: nicht erfüllt, "
                                              "AA großer Text: erfüllt, AAA normaler Text: nicht erfüllt\n"
                                              "APCA Lc 63.0 — Fließtext: nicht erfüllt, Inhaltstext: nicht erfüllt, "
                                              "großer Text: erfüllt, Überschriften: erfüllt\n"
                                              "Gesehen bei Protanopie: 888888 auf FFFFFF, Kontrast 3.54:1, APCA Lc 63.0");
        for (const QString& language : QStringLiteral(TINTLET_LANGUAGES).split(QLatin1Char(','))) {
            if (language != QLatin1String("de"))
                QTest::newRow(qPrintable(language)) << language << QString();
        }
    }
    void tooltipAndDescriptionInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, description);
        Translations translations(QStringLiteral(TINTLET_TRANSLATIONS_DIR), {language});
        QCOMPARE(translations.language(), language);
        translations.install();
        MainForm->setVision(colour::Vision::Protanopia);
        setForeground(0x88, 0x88, 0x88);
        const QString tooltip = MainForm->color_panel->toolTip();
        const QString shown = MainForm->color_panel->accessibleDescription();
        QVERIFY(shown.endsWith(tooltip));
        QCOMPARE(tooltip.count(QLatin1Char('\n')), 2);
        if (!description.isEmpty())
            QCOMPARE(shown, description);
        static const QRegularExpression english(QStringLiteral(
            "\\b(Text [0-9A-F]{6} on|Contrast|contrast|normal text|large text|pass|fail|body text|content text|"
            "headlines|Seen with|on FFFFFF)\\b"));
        QVERIFY2(!english.match(shown).hasMatch(), qPrintable(shown));
    }

    // Showing the pair as seen with protanopia changes the sample on the
    // screen and adds the simulated pair to the tooltip; the readouts, the
    // colours the sample holds and the verdicts stay; switching back shows
    // the pair as it is.
    void visionChangesTheSampleAndNothingElse()
    {
        setForeground(255, 0, 0);
        const QStringList before = readouts();
        const QString tooltip = MainForm->color_panel->toolTip();
        QVERIFY(sampleColours().contains(rgbOf("FF0000")));

        MainForm->setVision(colour::Vision::Protanopia);
        const QSet<QRgb> seen = sampleColours();
        QVERIFY(seen.contains(rgbOf("6D5F00")));
        QVERIFY(seen.contains(rgbOf("FFFFFF")));
        QVERIFY(!seen.contains(rgbOf("FF0000")));
        QCOMPARE(readouts(), before);
        QCOMPARE(MainForm->color_label->fontColour(), colour::packColour(255, 0, 0));
        QCOMPARE(MainForm->color_panel->colour(), colour::packColour(255, 255, 255));
        QCOMPARE(MainForm->color_panel->toolTip(),
                 tooltip + QStringLiteral("\nSeen with protanopia: 6D5F00 on FFFFFF, contrast 6.38:1, APCA Lc 81.5"));
        QVERIFY(MainForm->visionActions[1]->isChecked());

        // A change of colour while it is shown goes through the simulation.
        setBackground(0, 0, 255);
        QVERIFY(sampleColours().contains(rgbOf("0059FF")));
        QCOMPARE(MainForm->b_hex->text(), QStringLiteral("0000FF"));

        MainForm->visionActions[0]->trigger();
        QTRY_VERIFY(sampleColours().contains(rgbOf("FF0000")));
        QVERIFY(sampleColours().contains(rgbOf("0000FF")));
        QVERIFY(!MainForm->color_panel->toolTip().contains(QStringLiteral("Seen with")));
        QVERIFY(MainForm->visionActions[0]->isChecked());
    }

    // The offers are written through the sliders, so every readout follows,
    // and the pair then passes; there is nothing to offer for a passing pair.
    void nearestColoursThroughTheSliders()
    {
        QVERIFY(!MainForm->nearestForegroundAction->isEnabled());
        setForeground(0x77, 0x77, 0x77);
        QVERIFY(MainForm->nearestForegroundAction->isEnabled());
        QVERIFY(MainForm->nearestBackgroundAction->isEnabled());

        MainForm->nearestForegroundAction->trigger();
        QTRY_COMPARE(MainForm->f_hex->text(), QStringLiteral("767676"));
        QCOMPARE(MainForm->r_l_f->text(), QStringLiteral("118"));
        QVERIFY(!MainForm->nearestForegroundAction->isEnabled());

        setForeground(0x77, 0x77, 0x77);
        MainForm->nearestBackgroundAction->trigger();
        QTRY_VERIFY(MainForm->b_hex->text() != QStringLiteral("FFFFFF"));
        const colour::ColourRef background = colour::packColour(
            MainForm->r_t_b->position(), MainForm->g_t_b->position(), MainForm->b_t_b->position());
        QVERIFY(colour::contrastOf(colour::packColour(0x77, 0x77, 0x77), background).passesAaNormal());
        QCOMPARE(MainForm->f_hex->text(), QStringLiteral("777777"));
    }

    // The panel opens on Alt+C from the main window, below it; a person
    // chooses a vision and takes an offer with the mouse and the keyboard;
    // Escape closes it.
    void contrastPanelByKeyAndMouse()
    {
        setForeground(0x77, 0x77, 0x77);
        QTRY_VERIFY(MainForm->isActiveWindow());
        xinput::key(QStringLiteral("alt+c"));
        QTRY_VERIFY(ContrastForm.isBuilt() && ContrastForm->isOnScreen());
        QTRY_VERIFY(ContrastForm->isActiveWindow());
        QVERIFY(ContrastForm->outerTop() >= MainForm->outerTop() + MainForm->outerHeight());
        QCOMPARE(ContrastForm->caption(), QStringLiteral("Contrast"));
        QCOMPARE(inPanel<QLabel>("wcag")->text(), contrast::wcagText(colour::packColour(0x77, 0x77, 0x77), colour::clWhite));
        QCOMPARE(inPanel<QLabel>("foregroundOffer")->text(), QStringLiteral("767676"));
        const QSize panelSize = ContrastForm->size();

        // A vision chosen in the panel is the main window's.
        const QList<QRadioButton*> visions = ContrastForm->findChildren<QRadioButton*>();
        QCOMPARE(visions.size(), 5);
        QRadioButton* deuteranopia = visions.at(2);
        QCOMPARE(deuteranopia->text(), QStringLiteral("Deuteranopia"));
        xinput::click(deuteranopia, QPoint(8, deuteranopia->height() / 2));
        QTRY_COMPARE(MainForm->vision(), colour::Vision::Deuteranopia);
        QVERIFY(MainForm->color_panel->toolTip().contains(QStringLiteral("Seen with deuteranopia")));
        QVERIFY(inPanel<QLabel>("seenWith")->text().startsWith(QStringLiteral("Seen with deuteranopia")));
        QCOMPARE(ContrastForm->size(), panelSize);
        // And one chosen in the sample's menu is the panel's.
        MainForm->visionActions[0]->trigger();
        QTRY_VERIFY(visions.at(0)->isChecked());
        QCOMPARE(inPanel<QLabel>("seenWith")->text(), QStringLiteral("The pair as it is."));
        // The panel keeps its size whatever its texts say.
        QCOMPARE(ContrastForm->size(), panelSize);

        // The offer, taken with the mouse.
        auto* useForeground = inPanel<QPushButton>("useForeground");
        QVERIFY(useForeground->isEnabled());
        xinput::click(useForeground, useForeground->rect().center());
        QTRY_COMPARE(MainForm->f_hex->text(), QStringLiteral("767676"));
        QTRY_VERIFY(!useForeground->isEnabled());
        QVERIFY(inPanel<QLabel>("foregroundOffer")->text().contains(QStringLiteral("passes already")));

        // The other offer, taken from the keyboard: Tab moves to it.
        setForeground(0x77, 0x77, 0x77);
        auto* useBackground = inPanel<QPushButton>("useBackground");
        QTRY_VERIFY(useBackground->isEnabled());
        ContrastForm->activate();
        QTRY_VERIFY(ContrastForm->isActiveWindow());
        for (int i = 0; i < 8 && QApplication::focusWidget() != useBackground; ++i)
            xinput::key(QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), useBackground);
        xinput::key(QStringLiteral("space"));
        QTRY_VERIFY(MainForm->b_hex->text() != QStringLiteral("FFFFFF"));

        xinput::key(QStringLiteral("Escape"));
        QTRY_VERIFY(!ContrastForm->isOnScreen());
    }

private:
    std::unique_ptr<AppFixture> m_app;
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
