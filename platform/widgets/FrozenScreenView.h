#pragma once

#include "platform/forms/EventHandler.h"

#include <QImage>
#include <QRect>
#include <QWidget>

class QPaintEngine;

namespace platform {

namespace x11 {
class ScreenCopy;
} // namespace x11

// A window over one whole monitor that shows a picture of the screen, one
// picture pixel to one screen pixel where the picture is the screen's own,
// so that the screen looks as it was when the picture was taken. Where it
// can, the X server draws the picture as the window's background and the
// program draws nothing at all, and keeps no picture of the window's size.
// Input on it goes to its handlers.
class FrozenScreenView : public QWidget {
    Q_OBJECT

public:
    // Shows the part `source` of `picture` over the monitor at `monitor`
    // (the X root's device pixels) on `screen`; a source larger than the
    // monitor (a compositor's scaled output) is shown at the monitor's
    // size. `managed`: a full-screen window the window manager places and
    // gives the keyboard to, rather than one over everything that takes the
    // keyboard itself. `onServer`, when given, is the same picture kept by
    // the X server, shown without sending it. `picture` must outlive the
    // view.
    FrozenScreenView(const QImage& picture, const QRect& source, const QRect& monitor, QScreen* screen, bool managed,
                     const x11::ScreenCopy* onServer = nullptr);

    const QRect& monitor() const { return m_monitor; }
    bool drawnByServer() const { return m_drawnByServer; }

    EventHandler<QMouseEvent*> onMouse;
    EventHandler<QWheelEvent*> onWheel;
    EventHandler<QKeyEvent*> onKey;

    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const QImage& m_picture;
    QRect m_source;
    QRect m_monitor;
    bool m_drawnByServer = false;
};

} // namespace platform
