#include "GlyphButton.h"

#include "FittedText.h"

#include "platform/forms/EventHandler.h"
#include "EdgePainting_p.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

GlyphButton::GlyphButton(QWidget* parent, const QIcon& glyph, QSize glyphSize, const QString& caption)
    : QWidget(parent), m_glyph(glyph), m_glyphSize(glyphSize), m_caption(caption)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, false);
}

bool GlyphButton::pointerInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void GlyphButton::enter()
{
    if (!m_hover.enter(*this))
        return;
    update();
    onMouseEnter();
}

void GlyphButton::enterEvent(QEnterEvent*)
{
    enter();
}

void GlyphButton::leaveEvent(QEvent*)
{
    if (m_down || !m_hover.leave())
        return;
    update();
    onMouseLeave();
}

void GlyphButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_down = true;
    update();
    if (!m_menu)
        return;

    // Only the press that closes the menu on this button is kept back; a
    // press elsewhere goes wherever the platform sends it.
    m_menu->setAttribute(Qt::WA_NoMouseReplay, false);
    m_menu->installEventFilter(this);
    m_menu->exec(mapToGlobal(QPoint(-1, height())));
    m_menu->removeEventFilter(this);
    releaseAndRecheck(false, false);
}

void GlyphButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    releaseAndRecheck(rect().contains(event->position().toPoint()), true);
}

void GlyphButton::releaseAndRecheck(bool inside, bool click)
{
    m_down = false;
    m_hover.reset();
    update();
    if (click && inside)
        onClick();
    if (pointerInside())
        enter();
}

bool GlyphButton::eventFilter(QObject* watched, QEvent* event)
{
    // A press on this button while its menu is open closes the menu. Where
    // the platform hands such a press on to the window beneath (X11 does
    // not), the button would open the menu again; marking the menu keeps
    // the press from being passed on.
    if (watched == m_menu && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (rect().contains(mapFromGlobal(press->globalPosition().toPoint())))
            m_menu->setAttribute(Qt::WA_NoMouseReplay);
    }
    return QWidget::eventFilter(watched, event);
}

QPixmap GlyphButton::glyphPixmap(bool coloured) const
{
    QPixmap pixmap = m_glyph.pixmap(m_glyphSize, devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (coloured || pixmap.isNull())
        return pixmap;
    QImage grey = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    QPixmap result = QPixmap::fromImage(grey);
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

namespace {

// Between the glyph and the caption, and the least between either and the
// frame.
constexpr int kCaptionGap = 4;

} // namespace

QString GlyphButton::shownCaption() const
{
    // The button's accessible name has the caption whole.
    const int room = width() - 2 * kCaptionGap - m_glyphSize.width() - kCaptionGap;
    return fittedText(fontMetrics(), m_caption, room);
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    // QRect's right and bottom are the last pixel row and column inside,
    // so the frame runs along the button's outermost pixels.
    const QRect r = rect();
    const bool sunken = m_down;
    if (sunken || m_hover.isHovered())
        drawEdges(p, r, pal.color(sunken ? QPalette::Dark : QPalette::Light),
                  pal.color(sunken ? QPalette::Light : QPalette::Dark));

    const QPixmap glyph = glyphPixmap(m_hover.isHovered() || sunken);
    const int shift = sunken ? 1 : 0;
    if (m_caption.isEmpty()) {
        const QPoint at((width() - m_glyphSize.width()) / 2 + shift, (height() - m_glyphSize.height()) / 2 + shift);
        p.drawPixmap(at, glyph);
        return;
    }
    const int gap = kCaptionGap;
    const QString caption = shownCaption();
    const int textWidth = p.fontMetrics().horizontalAdvance(caption);
    const int total = m_glyphSize.width() + gap + textWidth;
    const int left = (width() - total) / 2 + shift;
    p.drawPixmap(QPoint(left, (height() - m_glyphSize.height()) / 2 + shift), glyph);
    p.setPen(pal.color(isEnabled() ? QPalette::ButtonText : QPalette::Dark));
    p.drawText(QRect(left + m_glyphSize.width() + gap, shift, textWidth + 2, height()),
               Qt::AlignVCenter | Qt::AlignLeft, caption);
}

} // namespace platform
