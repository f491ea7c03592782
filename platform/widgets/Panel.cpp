#include "Panel.h"

#include "EdgePainting_p.h"
#include "QtColour.h"

#include <QPainter>

namespace platform {

Panel::Panel(QWidget* parent)
    : QWidget(parent), m_colour(fromQColor(parent ? parent->palette().color(QPalette::Window) : QColor(Qt::lightGray)))
{
}

void Panel::setColour(colour::ColourRef colour)
{
    m_colour = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    setPalette(pal);
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_colour));
    const QColor light = parentWidget() ? parentWidget()->palette().color(QPalette::Light) : Qt::white;
    const QColor dark = parentWidget() ? parentWidget()->palette().color(QPalette::Dark) : Qt::gray;
    drawEdges(p, rect(), light, dark);
    drawEdges(p, rect().adjusted(1, 1, -1, -1), dark, light);
}

} // namespace platform
