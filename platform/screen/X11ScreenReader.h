#pragma once

#include "ScreenReader.h"

namespace platform {

// Reads the X server's root window directly, so the pixels are exactly the
// server's, with no scaling and on every monitor.
class X11ScreenReader final : public ScreenReader {
public:
    QImage read(const QRect& rect) override;
    QRect primaryDisplay() override;
    QImage::Format pictureFormat() override;
};

} // namespace platform
