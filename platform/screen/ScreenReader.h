#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

namespace x11 {
class ScreenCopy;
} // namespace x11

// A screen read that could not give real pixels. The message says why and
// what the user can do about it; the error report shows it as it stands.
class ScreenReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error of a picture of `size` that memory cannot hold.
ScreenReadError notEnoughMemory(const QSize& size);

// `picture` as it is, or notEnoughMemory(size) thrown when it is empty: Qt
// answers with an empty image where it cannot get the memory for one, and
// a picture of the screen is never empty otherwise.
QImage checkedPicture(QImage picture, const QSize& size);

// A monitor: its name and its area in the X root window's device pixels.
struct Monitor {
    QString name;
    QRect rect;
};

// What one monitor showed at a read, in the read's own pixels for it:
// through the X server those are the root window's; a compositor gives its
// output's own pixels, more of them than the X root has where it scales the
// output, and a pick reaches every one of them.
struct MonitorPicture {
    Monitor monitor;
    QImage pixels;
    // The same pixels kept by the X server, where the read left them there:
    // a window shows them without the program sending them back.
    std::shared_ptr<const x11::ScreenCopy> onServer;

    // The picture's pixel under the top-left corner of the root pixel
    // `root`; beyond the monitor's edges, where its pixels would lie.
    QPoint pixelAt(QPoint root) const;
    // The root pixel that the picture's pixel `pixel` lies in.
    QPoint rootOf(QPoint pixel) const;
};

// The whole desktop, every monitor, as one read saw it.
struct DesktopPicture {
    // The X root window's size in its device pixels: the space the pointer
    // and the monitors are in.
    QSize root;
    std::vector<MonitorPicture> monitors;
};

// What a screen reader knows of the display the program's windows are on,
// apart from its pixels.
class DisplayLayout {
public:
    virtual ~DisplayLayout() = default;

    // The X root window's size in its device pixels: the space the pointer
    // and the monitors are in.
    virtual QSize screenSize() = 0;

    // The monitors as the display lists them now, in those pixels; the
    // whole screen as one monitor where it lists none.
    virtual std::vector<Monitor> monitors() = 0;

    // The primary display's area.
    virtual QRect primaryDisplay() = 0;

    // The format a picture "compatible with the screen" has: 32 bits per
    // pixel on a 24- or 32-bit display, 16 on a 16-bit one, 8 with a colour
    // table on a palette display; 32 bits with 8 a channel on a display
    // whose layout a BMP file cannot hold as it is (30-bit 10-10-10).
    virtual QImage::Format pictureFormat() = 0;
};

// Reads what the screen shows. Rectangles are in device pixels of the whole
// screen (the root window on X11), whatever scale the widgets are drawn at,
// so a snapshot keeps every screen pixel. One implementation per screen
// back end; makeScreenReader() chooses among them.
class ScreenReader : public DisplayLayout {
public:
    // The pixels the screen shows in `rect`, in pictureFormat(). Parts
    // outside the screen read black. Throws ScreenReadError when the pixels,
    // or any part of them, cannot be had, or cannot be held
    // (notEnoughMemory()): never a picture partly left black.
    virtual QImage read(const QRect& rect) = 0;

    // The whole desktop, every monitor, each in the read's own pixels for
    // it. Throws as read() does. By default, read() of each monitor's area
    // in root pixels.
    virtual DesktopPicture readDesktop();
};

} // namespace platform
