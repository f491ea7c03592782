/*
 * Draws the pick magnifier as a frameless, focusless window that input passes through. setShown
 * stores a Shown and schedules a repaint. paintEvent draws the magnified picture in device pixels
 * in the top square, then a readout band below with four text lines and an optional swatch.
 */
#include "Lens.h"

#include "platform/widgets/Fonts.h"
#include "platform/widgets/Magnifier.h"

#include <QPainter>

namespace pick {
namespace {

constexpr int kMagnified = 176;
constexpr int kLineHeight = 16;
constexpr int kLines = 4;
constexpr int kMargin = 4;

} // namespace

Lens::Lens()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("pickLens"));
    setWindowRole(QStringLiteral("lens"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(platform::sansFont(12));
    resize(lensSize());
}

QSize Lens::magnifiedSize()
{
    return QSize(kMagnified, kMagnified);
}

QSize Lens::lensSize()
{
    // 176 wide and 176 + 4 × 16 + 2 × 4 = 248 tall: the magnified square over four text lines,
    // with a margin above and below them.
    return QSize(kMagnified, kMagnified + kLines * kLineHeight + 2 * kMargin);
}

void Lens::setShown(const Shown& shown)
{
    m_shown = shown;
    update();
}

void Lens::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    {
        painter.save();
        platform::devicePixels(painter, ratio);
        // The target is in device pixels, so at a ratio of 2 the 176-pixel square is painted as
        // 352 × 352.
        const QRect target(QPoint(0, 0), magnifiedSize() * ratio);
        const platform::ZoomedView view = platform::centredView(m_shown.centre, m_shown.zoom, target.size());
        platform::paintZoomed(painter, m_shown.picture ? *m_shown.picture : QImage(), view, target);
        if (m_shown.picture) {
            if (m_shown.square > 1)
                platform::outlinePixels(painter, view, target, platform::squareAround(m_shown.centre, m_shown.square));
            // The picked pixel is outlined last, so its outline lies over the averaging square's.
            platform::outlinePixels(painter, view, target, QRect(m_shown.centre, QSize(1, 1)));
        }
        painter.restore();
    }
    const QRect readout(0, kMagnified, width(), height() - kMagnified);
    painter.fillRect(readout, palette().color(QPalette::Window));
    if (m_shown.colour) {
        // Side 2 × 16 − 4 = 28: the swatch spans the first two text lines at the right, its top at
        // 176 + 4 + 2 = 182.
        const int side = 2 * kLineHeight - 4;
        const QRect swatch(width() - kMargin - side - 1, kMagnified + kMargin + 2, side, side);
        painter.fillRect(swatch, QColor::fromRgb(*m_shown.colour));
        painter.setPen(palette().color(QPalette::Dark));
        // Widened up and left by one, the outline sits just around the filled square instead of
        // over its edges.
        painter.drawRect(swatch.adjusted(-1, -1, 0, 0));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < kLines; ++i)
        painter.drawText(QRect(kMargin, kMagnified + kMargin + i * kLineHeight, width() - 2 * kMargin, kLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, m_shown.lines[i]);
    painter.setPen(palette().color(QPalette::Dark));
    // The −1 keeps the border's right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace pick
