#include "Bevel.h"

#include "Frames.h"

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
        drawFrame(p, outer, light, dark);
        drawFrame(p, inner, light, dark);
    } else {
        drawFrame(p, outer, dark, light);
        drawFrame(p, inner, light, dark);
    }
}

} // namespace platform
