/*
 * Paints panels, bevels and colour labels, and converts between packed colours and QColor. Panel
 * and ColourLabel keep their colour both in a field, read back as a packed colour, and in their
 * palette, which is what the widgets' own drawing and their children follow.
 */
#include "Panel.h"

#include "Frames.h"

#include <QPainter>

namespace platform {

QColor toQColor(colour::ColourRef c)
{
    return QColor(colour::redOf(c), colour::greenOf(c), colour::blueOf(c));
}

colour::ColourRef fromQColor(const QColor& c)
{
    return colour::packColour(c.red(), c.green(), c.blue());
}

// Starts with the parent's window colour, or light grey with no parent; the panel's own palette is
// left untouched until setColour.
Panel::Panel(QWidget* parent)
    : QWidget(parent), m_colour(fromQColor(parent ? parent->palette().color(QPalette::Window) : QColor(Qt::lightGray)))
{
}

void Panel::setColour(colour::ColourRef colour)
{
    m_colour = colour;
    // Setting the palette's window colour too is what lets children without a colour of their own
    // take the panel's.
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
    // The two frames swap light and dark, giving the raised outer and lowered inner bevel; both
    // take the parent's palette colours, or white and grey with no parent.
    drawFrame(p, rect(), light, dark);
    drawFrame(p, rect().adjusted(1, 1, -1, -1), dark, light);
}

Bevel::Bevel(QWidget* parent, Style style)
    : QWidget(parent), m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*)
{
    // Two nested one-pixel frames: an etched line for a raised bevel, a
    // groove for a lowered one.
    QPainter p(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QRect outer = rect();
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (m_style == Style::Raised) {
        drawFrame(p, outer, light, dark);
        drawFrame(p, inner, light, dark);
    } else {
        // A lowered bevel reverses only the outer frame's colours; the inner frame is drawn as in
        // a raised one.
        drawFrame(p, outer, dark, light);
        drawFrame(p, inner, light, dark);
    }
}

// The text colour starts as whatever the inherited palette gives for window text.
ColourLabel::ColourLabel(QWidget* parent, const QString& text)
    : QLabel(text, parent), m_fontColour(fromQColor(palette().color(QPalette::WindowText)))
{
}

void ColourLabel::setFontColour(colour::ColourRef colour)
{
    m_fontColour = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(pal);
}

} // namespace platform
