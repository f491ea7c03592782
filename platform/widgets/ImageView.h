#pragma once

#include "colour/ColourRef.h"
#include "platform/forms/EventHandler.h"
#include "platform/input/PointerKeys.h"
#include "platform/widgets/ZoomGeometry.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace platform {

// Shows a picture of its own, drawn unscaled at its top-left corner. The
// picture is held in device pixels, so at any scale one picture pixel is
// one screen pixel; positions handed to the handlers are in picture pixels.
// A view made zoomable magnifies its picture on the wheel, around the
// pointer; a new picture shows 1:1 again.
class ImageView : public QWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent);

    bool hasPicture() const { return !m_picture.isNull(); }
    const QImage& picture() const { return m_picture; }

    // Takes a copy of `picture` and shows it, 1:1; an empty image clears it.
    void setPicture(const QImage& picture);
    void clearPicture() { setPicture(QImage()); }

    // The picture to draw on. With none, the view first makes a white one of
    // its own size in `format` (the caller knows what it will draw).
    QImage& canvas(QImage::Format format);

    // The packed colour of the picture's pixel at (x, y); 0xFFFFFFFF for a
    // point outside the picture or when there is no picture.
    std::uint32_t pixel(int x, int y) const;

    // The view's size in picture pixels.
    QSize pixelSize() const;

    // Whether the view paints its whole area itself, so that its window
    // need not paint beneath it. A view is opaque while it has a picture:
    // every picture is made at the view's size, and a view that grows
    // later keeps counting as opaque until its picture is replaced.
    bool isOpaque() const { return hasPicture(); }

    // Whether the wheel magnifies the picture (from 2 to 32 times, and back
    // to 1:1). Off by default.
    void setZoomable(bool zoomable) { m_zoomable = zoomable; }
    const ZoomedView& zoomedView() const { return m_view; }
    // Magnifies one step more (`direction` > 0) or less around the view's
    // device pixel `at`, which keeps showing the same picture pixel; the
    // handlers then hear of a move, the pixel under the pointer being
    // another where the picture's edge stopped the view.
    void zoomAround(int direction, QPoint at);

    // The view on the screen, the pointer and its moves, in the screen's
    // device pixels, for the pointer keys; nothing where the X server
    // cannot say where the view is.
    std::optional<PointerSpace> pointerSpace();

    EventHandler<Qt::MouseButton, Qt::KeyboardModifiers, int, int> onMouseDown;
    EventHandler<Qt::KeyboardModifiers, int, int> onMouseMove;
    EventHandler<> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the pointer is, in the view's device pixels.
    QPoint devicePoint(const QPointF& position);
    QPoint picturePoint(const QMouseEvent& event);
    QPoint nativeOrigin();
    void pressed(QMouseEvent* event);

    QImage m_picture;
    bool m_leftPressed = false;
    bool m_zoomable = false;
    ZoomedView m_view;
    // Where the view's top-left corner is on the screen, in screen pixels;
    // found out again after its window moves.
    std::optional<QPoint> m_nativeOrigin;
    QWidget* m_watchedWindow = nullptr;
};

} // namespace platform
