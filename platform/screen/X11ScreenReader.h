#pragma once

#include "ScreenReader.h"

namespace platform {

// The X server's monitors and pixel layout.
class X11DisplayLayout final : public DisplayLayout {
public:
    QRect primaryDisplay() override;
    QImage::Format pictureFormat() override;
};

// Reads the X server's root window directly, so the pixels are exactly the
// server's, with no scaling and on every monitor.
class X11ScreenReader final : public ScreenReader {
public:
    QImage read(const QRect& rect) override;
    QRect primaryDisplay() override;
    QImage::Format pictureFormat() override;

private:
    X11DisplayLayout m_layout;
};

} // namespace platform
