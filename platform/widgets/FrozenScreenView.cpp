#include "FrozenScreenView.h"

#include "platform/x11/X11.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace platform {
namespace {

Qt::WindowFlags flagsFor(bool managed)
{
    const Qt::WindowFlags own = Qt::Window | Qt::FramelessWindowHint;
    return managed ? own : own | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint;
}

// `rect` in root pixels as `screen`'s logical pixels: Qt keeps a screen's
// corner where it is and divides the rest by the screen's ratio.
QRect logicalRect(const QRect& rect, const QScreen* screen)
{
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint(0, 0);
    const QPoint corner = origin + QPoint(qRound((rect.x() - origin.x()) / ratio), qRound((rect.y() - origin.y()) / ratio));
    return QRect(corner, QSize(qRound(rect.width() / ratio), qRound(rect.height() / ratio)));
}

} // namespace

FrozenScreenView::FrozenScreenView(const QImage& picture, const QRect& source, const QRect& monitor, QScreen* screen,
                                   bool managed, const x11::ScreenCopy* onServer)
    : QWidget(nullptr, flagsFor(managed))
    , m_picture(picture)
    , m_source(source)
    , m_monitor(monitor)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    if (screen)
        setScreen(screen);
    setGeometry(logicalRect(monitor, screen));
    if (managed)
        setWindowState(Qt::WindowFullScreen);

    // The X server draws the picture as the window's background whenever
    // the window shows, from the first moment it is mapped.
    if (onServer && onServer->rect().size() == monitor.size()) {
        x11::setBackgroundCopy(this, *onServer);
        m_drawnByServer = true;
    } else if (source.size() == monitor.size()) {
        m_drawnByServer = x11::setBackgroundPicture(this, picture, source);
    } else if (picture.format() == QImage::Format_RGB32) {
        const QImage shown = picture.copy(source).scaled(monitor.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_drawnByServer = x11::setBackgroundPicture(this, shown);
    }
    if (m_drawnByServer)
        setAttribute(Qt::WA_PaintOnScreen);
}

QPaintEngine* FrozenScreenView::paintEngine() const
{
    // No engine: Qt makes no picture of the window to paint on, and paints
    // nothing over what the server draws.
    return m_drawnByServer ? nullptr : QWidget::paintEngine();
}

void FrozenScreenView::paintEvent(QPaintEvent*)
{
    if (m_drawnByServer)
        return;
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), m_picture, QRectF(m_source));
}

void FrozenScreenView::mousePressEvent(QMouseEvent* event)
{
    onMouse(event);
}

void FrozenScreenView::mouseMoveEvent(QMouseEvent* event)
{
    onMouse(event);
}

void FrozenScreenView::mouseReleaseEvent(QMouseEvent* event)
{
    onMouse(event);
}

void FrozenScreenView::mouseDoubleClickEvent(QMouseEvent* event)
{
    onMouse(event);
}

void FrozenScreenView::wheelEvent(QWheelEvent* event)
{
    onWheel(event);
}

void FrozenScreenView::keyPressEvent(QKeyEvent* event)
{
    onKey(event);
}

} // namespace platform
