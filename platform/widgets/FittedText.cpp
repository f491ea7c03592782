/*
 * Shortens each line of a text on its own to a pixel width, and sets a label's text that way
 * within its contents rect, excluding margins.
 */
#include "FittedText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace platform {

QString fittedText(const QFontMetrics& metrics, const QString& text, int width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

void setFittedText(QLabel* label, const QString& text)
{
    const QString shown = fittedText(label->fontMetrics(), text, label->contentsRect().width());
    label->setText(shown);
    const bool shortened = shown != text;
    // The empty strings clear what an earlier, longer text left behind.
    label->setToolTip(shortened ? text : QString());
    label->setAccessibleName(shortened ? text : QString());
}

} // namespace platform
