#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <stdexcept>

namespace platform {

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

// What a screen reader knows of the display the program's windows are on,
// apart from its pixels.
class DisplayLayout {
public:
    virtual ~DisplayLayout() = default;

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
};

} // namespace platform
