#pragma once

#include <QImage>
#include <QRect>

namespace platform {

// Reads what the screen shows. Rectangles are in device pixels of the whole
// screen (the root window on X11), whatever scale the widgets are drawn at,
// so a snapshot keeps every screen pixel.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;

    // The pixels the screen shows in `rect`, in the screen's own pixel
    // format (see pictureFormat()). Parts outside the screen read black.
    virtual QImage read(const QRect& rect) = 0;

    // The primary display's area.
    virtual QRect primaryDisplay() = 0;
};

// The format a picture "compatible with the screen" has: 32 bits per pixel
// on a 24- or 32-bit display, 16 on a 16-bit one, 8 with a colour table on a
// palette display.
QImage::Format screenPictureFormat();

// Reads the X server's root window directly, so the pixels are exactly the
// server's, with no scaling and on every monitor.
class X11ScreenReader final : public ScreenReader {
public:
    QImage read(const QRect& rect) override;
    QRect primaryDisplay() override;
};

} // namespace platform
