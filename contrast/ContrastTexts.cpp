/*
 * Turns a colour pair into the translated sentences shown in the contrast panel and the sample's
 * tooltip. Figures come from colour::contrastOf and colour::apcaContrastOf, written by ratioText
 * and lcText, and each verdict is the translated word pass or fail. Vision names and seen-with
 * sentences come from one table keyed by colour::Vision, which textsOf searches. seenWithText
 * simulates both colours first and measures the simulated pair, and pairReport stacks the three
 * lines.
 */
#include "ContrastTexts.h"

#include "colour/Apca.h"
#include "colour/ColourTexts.h"
#include "colour/Contrast.h"

#include <QCoreApplication>
#include <QStringList>

namespace contrast {
namespace {

// The texts of the table below, marked for translation where they stand.
QString translated(const char* text)
{
    // The context must be the same "ContrastTexts" as in the table's QT_TRANSLATE_NOOP marks, or
    // the lookup finds no translation.
    return QCoreApplication::translate("ContrastTexts", text);
}

QString verdict(bool pass)
{
    return pass ? QCoreApplication::translate("ContrastTexts", "pass")
                : QCoreApplication::translate("ContrastTexts", "fail");
}

// Each simulation's name as a choice, and the sentence that reports the
// pair as seen with it: a whole sentence each, since a name does not fit
// into one sentence alike in every language.
struct VisionTexts {
    colour::Vision vision;
    const char* name;
    const char* seenWith;
};

// A null seenWith marks a vision with no sentence; seenWithText returns empty for it.
const VisionTexts kVisionTexts[] = {
    {colour::Vision::Normal, QT_TRANSLATE_NOOP("ContrastTexts", "Normal vision"), nullptr},
    {colour::Vision::Protanopia, QT_TRANSLATE_NOOP("ContrastTexts", "Protanopia"),
     QT_TRANSLATE_NOOP("ContrastTexts", "Seen with protanopia: %1 on %2, contrast %3:1, APCA Lc %4")},
    {colour::Vision::Deuteranopia, QT_TRANSLATE_NOOP("ContrastTexts", "Deuteranopia"),
     QT_TRANSLATE_NOOP("ContrastTexts", "Seen with deuteranopia: %1 on %2, contrast %3:1, APCA Lc %4")},
    {colour::Vision::Tritanopia, QT_TRANSLATE_NOOP("ContrastTexts", "Tritanopia"),
     QT_TRANSLATE_NOOP("ContrastTexts", "Seen with tritanopia: %1 on %2, contrast %3:1, APCA Lc %4")},
    {colour::Vision::Achromatopsia, QT_TRANSLATE_NOOP("ContrastTexts", "Achromatopsia"),
     QT_TRANSLATE_NOOP("ContrastTexts", "Seen with achromatopsia: %1 on %2, contrast %3:1, APCA Lc %4")},
};

// A vision missing from the table falls back to the first row, Normal, so no lookup ever fails.
const VisionTexts& textsOf(colour::Vision vision)
{
    for (const VisionTexts& texts : kVisionTexts) {
        if (texts.vision == vision)
            return texts;
    }
    return kVisionTexts[0];
}

} // namespace

QString visionName(colour::Vision vision)
{
    return translated(textsOf(vision).name);
}

QString hexOf(colour::ColourRef c)
{
    return QString::fromStdString(colour::hexText(colour::redOf(c), colour::greenOf(c), colour::blueOf(c)));
}

QString wcagText(colour::ColourRef foreground, colour::ColourRef background)
{
    const colour::Contrast contrast = colour::contrastOf(foreground, background);
    return QCoreApplication::translate("ContrastTexts",
                                       "Contrast %1:1 — AA normal text: %2, AA large text: %3, AAA normal text: %4")
        .arg(QString::fromStdString(colour::ratioText(contrast.ratio)), verdict(contrast.passesAaNormal()),
             verdict(contrast.passesAaLarge()), verdict(contrast.passesAaaNormal()));
}

QString apcaText(colour::ColourRef foreground, colour::ColourRef background)
{
    // The foreground is passed first because the APCA figure treats the first colour as the text.
    const colour::ApcaContrast apca = colour::apcaContrastOf(foreground, background);
    return QCoreApplication::translate("ContrastTexts",
                                       "APCA Lc %1 — body text: %2, content text: %3, large text: %4, "
                                       "headlines: %5")
        .arg(QString::fromStdString(colour::lcText(apca.lc)), verdict(apca.passesBodyText()),
             verdict(apca.passesContentText()), verdict(apca.passesLargeText()), verdict(apca.passesHeadlines()));
}

QString seenWithText(colour::Vision vision, colour::ColourRef foreground, colour::ColourRef background)
{
    const char* sentence = textsOf(vision).seenWith;
    if (!sentence)
        return {};
    // Both colours go through the same simulation, and both contrasts are measured afresh on the
    // simulated pair.
    const colour::ColourRef seenForeground = colour::simulateVision(vision, foreground);
    const colour::ColourRef seenBackground = colour::simulateVision(vision, background);
    // One arg call with four strings fills %1 to %4 in a single pass, so a substituted text is not
    // searched again for markers.
    return translated(sentence).arg(
        hexOf(seenForeground), hexOf(seenBackground),
        QString::fromStdString(colour::ratioText(colour::contrastOf(seenForeground, seenBackground).ratio)),
        QString::fromStdString(colour::lcText(colour::apcaContrastOf(seenForeground, seenBackground).lc)));
}

QString pairReport(colour::Vision vision, colour::ColourRef foreground, colour::ColourRef background)
{
    // The WCAG and APCA lines are always present; the seen-with line is added only when it is not
    // empty.
    QStringList lines{wcagText(foreground, background), apcaText(foreground, background)};
    if (const QString seen = seenWithText(vision, foreground, background); !seen.isEmpty())
        lines << seen;
    return lines.join(QLatin1Char('\n'));
}

} // namespace contrast
