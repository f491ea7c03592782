#include "ImageView.h"

#include "ErrorReport.h"
#include "ScreenReader.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace platform {

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void ImageView::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

QSize ImageView::pixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

QImage& ImageView::canvas()
{
    if (m_picture.isNull()) {
        QImage white(pixelSize(), screenPictureFormat());
        white.setDevicePixelRatio(devicePixelRatioF());
        white.fill(Qt::white);
        m_picture = white;
    }
    return m_picture;
}

std::uint32_t ImageView::pixel(int x, int y) const
{
    // Reading does not make a picture: with none, every point reads as
    // outside, and the first paint still finds no picture.
    const QImage& image = m_picture;
    if (!image.valid(x, y))
        return 0xFFFFFFFFu;
    const QColor c = image.pixelColor(x, y);
    return colour::packColour(c.red(), c.green(), c.blue());
}

QPoint ImageView::picturePoint(const QPointF& position) const
{
    // A picture pixel may span several logical units or a fraction of one;
    // the pixel under the pointer is the one whose square holds it.
    const qreal ratio = hasPicture() ? m_picture.devicePixelRatio() : devicePixelRatioF();
    return QPoint(int(std::floor(position.x() * ratio)), int(std::floor(position.y() * ratio)));
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPointF(0, 0), m_picture);
}

void ImageView::pressed(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    if (!onMouseDown)
        return;
    const QPoint at = picturePoint(event->position());
    runHandler(onMouseDown, event->button(), event->modifiers(), at.x(), at.y());
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    pressed(event);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed(event);
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!onMouseMove)
        return;
    const QPoint at = picturePoint(event->position());
    runHandler(onMouseMove, event->modifiers(), at.x(), at.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()) && onClick)
        runHandler(onClick);
}

} // namespace platform
