#pragma once

#include "colour/ColourRef.h"
#include "platform/forms/EventHandler.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace platform {

// Shows a picture of its own, drawn unscaled at its top-left corner. The
// picture is held in device pixels, so at any scale one picture pixel is
// one screen pixel; positions handed to the handlers are in picture pixels.
class ImageView : public QWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent);

    bool hasPicture() const { return !m_picture.isNull(); }
    const QImage& picture() const { return m_picture; }

    // Takes a copy of `picture` and shows it; an empty image clears it.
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

    EventHandler<Qt::MouseButton, Qt::KeyboardModifiers, int, int> onMouseDown;
    EventHandler<Qt::KeyboardModifiers, int, int> onMouseMove;
    EventHandler<> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint picturePoint(const QMouseEvent& event);
    QPoint nativeOrigin();
    void pressed(QMouseEvent* event);

    QImage m_picture;
    bool m_leftPressed = false;
    // Where the view's top-left corner is on the screen, in screen pixels;
    // found out again after its window moves.
    std::optional<QPoint> m_nativeOrigin;
    QWidget* m_watchedWindow = nullptr;
};

} // namespace platform
