#include "Bevel.h"

#include "EdgePainting_p.h"

#include <QPainter>

namespace platform {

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
        drawEdges(p, outer, light, dark);
        drawEdges(p, inner, light, dark);
    } else {
        drawEdges(p, outer, dark, light);
        drawEdges(p, inner, light, dark);
    }
}

} // namespace platform
