/*
 * Keeps the panel's own colour apart from the colour it shows. Each change of colour or filter
 * writes the shown colour into the panel's palette and repaints. Painting fills with the shown
 * colour, then draws two bevels in the parent's light and dark colours.
 */
#include "Panel.h"

#include "EdgePainting_p.h"
#include "QtColour.h"

#include <QPainter>

namespace platform {

// Starts with the parent's window colour, so a new panel matches what it sits on; without a parent
// it starts light grey.
Panel::Panel(QWidget* parent)
    : QWidget(parent), m_colour(fromQColor(parent ? parent->palette().color(QPalette::Window) : QColor(Qt::lightGray)))
{
}

void Panel::setColour(colour::ColourRef colour)
{
    m_colour = colour;
    showColour();
}

void Panel::setColourFilter(ColourFilter filter)
{
    m_filter = std::move(filter);
    showColour();
}

void Panel::showColour()
{
    // Children that take the panel's colour take the shown one.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(shownColour()));
    setPalette(pal);
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(shownColour()));
    const QColor light = parentWidget() ? parentWidget()->palette().color(QPalette::Light) : Qt::white;
    const QColor dark = parentWidget() ? parentWidget()->palette().color(QPalette::Dark) : Qt::gray;
    drawEdges(p, rect(), light, dark);
    drawEdges(p, rect().adjusted(1, 1, -1, -1), dark, light);
}

} // namespace platform
