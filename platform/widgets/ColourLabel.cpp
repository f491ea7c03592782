/*
 * Keeps the colour as set and shows it, through the filter when one is set, by rewriting the
 * palette's WindowText after each change.
 */
#include "ColourLabel.h"

#include "QtColour.h"

namespace platform {

ColourLabel::ColourLabel(QWidget* parent, const QString& text)
    : QLabel(text, parent), m_fontColour(fromQColor(palette().color(QPalette::WindowText)))
{
}

void ColourLabel::setFontColour(colour::ColourRef colour)
{
    m_fontColour = colour;
    showFontColour();
}

void ColourLabel::setColourFilter(ColourFilter filter)
{
    m_filter = std::move(filter);
    showFontColour();
}

void ColourLabel::showFontColour()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, toQColor(shownFontColour()));
    setPalette(pal);
}

} // namespace platform
