#include "ImageView.h"

#include "platform/forms/EventHandler.h"
#include "platform/x11/X11.h"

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

QImage& ImageView::canvas(QImage::Format format)
{
    if (m_picture.isNull()) {
        QImage white(pixelSize(), format);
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

QPoint ImageView::picturePoint(const QMouseEvent& event)
{
    const qreal ratio = hasPicture() ? m_picture.devicePixelRatio() : 1.0;
    if (ratio == 1.0) {
        const QPointF at = event.position();
        return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
    }
    // A picture of screen pixels at a scale other than 1. Qt rounds
    // pointer positions to whole logical pixels, which loses the screen
    // pixel; the X server knows where the pointer is, and where the view's
    // corner is, to the pixel.
    Q_UNUSED(event);
    return x11::pointerOnRoot() - nativeOrigin();
}

QPoint ImageView::nativeOrigin()
{
    QWidget* top = window();
    if (top != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = top;
        top->installEventFilter(this);
        m_nativeOrigin.reset();
    }
    if (!m_nativeOrigin) {
        const qreal ratio = devicePixelRatioF();
        const QPoint inWindow = mapTo(top, QPoint(0, 0));
        const QRect client = x11::clientRectOnRoot(top);
        const QPoint windowOrigin = client.isValid() ? client.topLeft() : (top->geometry().topLeft() * ratio);
        m_nativeOrigin = windowOrigin + QPoint(qRound(inWindow.x() * ratio), qRound(inWindow.y() * ratio));
    }
    return *m_nativeOrigin;
}

bool ImageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            m_nativeOrigin.reset();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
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
    const QPoint at = picturePoint(*event);
    onMouseDown(event->button(), event->modifiers(), at.x(), at.y());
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
    const QPoint at = picturePoint(*event);
    onMouseMove(event->modifiers(), at.x(), at.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    const QPoint at = picturePoint(*event);
    const QSize size = hasPicture() && m_picture.devicePixelRatio() != 1.0 ? pixelSize() : this->size();
    if (QRect(QPoint(0, 0), size).contains(at))
        onClick();
}

} // namespace platform
