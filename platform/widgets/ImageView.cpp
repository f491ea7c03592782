/*
 * Holds a picture in device pixels and turns pointer input into picture coordinates for the
 * handlers. A position goes through devicePoint, then through picturePoint, which undoes the zoom.
 * devicePoint floors Qt's position at scale 1; otherwise it asks the X server for the pointer and
 * subtracts the view's screen corner. nativeOrigin caches that corner and drops it when the
 * top-level window moves or resizes. Painting draws the picture unscaled at 1:1 and through
 * paintZoomed otherwise.
 */
#include "ImageView.h"

#include "platform/forms/EventHandler.h"
#include "platform/widgets/Magnifier.h"
#include "platform/x11/X11.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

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
    m_view = ZoomedView{};
    update();
}

QSize ImageView::pixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    // At ratio 1.25 a 100 by 80 view gives 125 by 100.
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

QImage& ImageView::canvas(QImage::Format format)
{
    // A picture only appears here. Its ratio makes the 1:1 paint cover the view's logical area.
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
    // valid() is false on a null image and on any negative or too-large coordinate.
    if (!image.valid(x, y))
        return 0xFFFFFFFFu;
    const QColor c = image.pixelColor(x, y);
    return colour::packColour(c.red(), c.green(), c.blue());
}

QPoint ImageView::devicePoint(const QPointF& position)
{
    const qreal ratio = hasPicture() ? m_picture.devicePixelRatio() : 1.0;
    // Floor, not truncation: -0.2 gives -1 rather than 0, so a point just left of or above the
    // view stays outside it.
    if (ratio == 1.0)
        return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
    // A picture of screen pixels at a scale other than 1. Qt rounds
    // pointer positions to whole logical pixels, which loses the screen
    // pixel; the X server knows where the pointer is, and where the view's
    // corner is, to the pixel.
    return x11::pointerOnRoot() - nativeOrigin();
}

QPoint ImageView::picturePoint(const QMouseEvent& event)
{
    const QPoint at = devicePoint(event.position());
    // Unmagnified, the device point is returned unchecked, so points off the view can reach
    // handlers.
    if (m_view.zoom == 1)
        return at;
    // Magnified, the view shows only part of the picture: a point off the
    // view is off the picture too.
    if (!QRect(QPoint(0, 0), pixelSize()).contains(at))
        return QPoint(-1, -1);
    return m_view.picturePoint(at);
}

void ImageView::zoomAround(int direction, QPoint at)
{
    if (!hasPicture())
        return;
    const int zoom = steppedZoom(m_view.zoom, direction, 1);
    // At a zoom limit the step changes nothing, and nothing is redrawn.
    if (zoom == m_view.zoom)
        return;
    m_view = zoomedAround(m_view, zoom, at, pixelSize(), m_picture.size());
    update();
}

std::optional<PointerSpace> ImageView::pointerSpace()
{
    if (!x11::available())
        return std::nullopt;
    // The rectangle is the view's screen corner plus its device size; the lambda moves the pointer
    // in root pixels.
    return PointerSpace{QRect(nativeOrigin(), pixelSize()), x11::pointerOnRoot(),
                        [](QPoint at) { x11::warpPointer(at); }};
}

void ImageView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // QWidget's own handler ignores the event, so the wheel goes on to the parent.
    if (!m_zoomable || !hasPicture() || delta == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    const QPoint at = devicePoint(event->position());
    // Any positive delta is one step in, however large.
    zoomAround(delta > 0 ? 1 : -1, at);
    if (onMouseMove) {
        const QPoint shown = m_view.zoom == 1 ? at : m_view.picturePoint(at);
        onMouseMove(event->modifiers(), shown.x(), shown.y());
    }
}

QPoint ImageView::nativeOrigin()
{
    QWidget* top = window();
    // After reparenting, the filter moves to the new window and the cached corner is dropped.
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
        // Example: window at (100, 50) at ratio 2 and the view at (10, 20) in it gives (220, 140).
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
            // Each of these can shift the window on the root, so the next call works out the
            // corner again.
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
    if (m_view.zoom == 1) {
        // The image's ratio makes Qt draw one image pixel per device pixel.
        p.drawImage(QPointF(0, 0), m_picture);
        return;
    }
    // This undoes the painter's logical scaling, so the target is in the same device pixels as
    // pixelSize.
    devicePixels(p, devicePixelRatioF());
    paintZoomed(p, m_picture, m_view, QRect(QPoint(0, 0), pixelSize()));
}

void ImageView::pressed(QMouseEvent* event)
{
    // Set even without an onMouseDown handler, so release can still run onClick.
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

// The second press of a quick pair arrives only as a double click; treating it as a press keeps
// the release working.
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
    const QPoint at = devicePoint(event->position());
    // The size is in devicePoint's units: device pixels for a scaled picture, logical pixels
    // otherwise.
    const QSize size = hasPicture() && m_picture.devicePixelRatio() != 1.0 ? pixelSize() : this->size();
    if (QRect(QPoint(0, 0), size).contains(at))
        onClick();
}

} // namespace platform
