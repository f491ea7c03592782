#pragma once

#include "ScreenReader.h"

namespace platform {

// The X server's monitors and pixel layout.
class X11DisplayLayout final : public DisplayLayout {
public:
    QSize screenSize() override;
    std::vector<Monitor> monitors() override;
    QRect primaryDisplay() override;
    QImage::Format pictureFormat() override;
};

// Reads the X server's root window directly, so the pixels are exactly the
// server's, with no scaling and on every monitor.
class X11ScreenReader final : public ScreenReader {
public:
    QImage read(const QRect& rect) override;
    // Each monitor copied by the server first and read from the copy: the
    // picture and what the server keeps are the same pixels.
    DesktopPicture readDesktop() override;
    QSize screenSize() override;
    std::vector<Monitor> monitors() override;
    QRect primaryDisplay() override;
    QImage::Format pictureFormat() override;

private:
    X11DisplayLayout m_layout;
};

} // namespace platform
