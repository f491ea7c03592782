#pragma once

#include "ScreenReader.h"

#include <QString>

#include <chrono>
#include <memory>

namespace platform {

// Reads the screen through the desktop's Screenshot portal
// (org.freedesktop.portal.Screenshot on the session bus), the one way a
// Wayland compositor lets a program see other programs' windows. The portal
// writes a PNG of the whole screen; the reader takes the rectangle asked for
// out of it and deletes the file. The same calls serve every desktop that
// has a portal back end, so nothing here knows which desktop it is.
class PortalScreenReader final : public ScreenReader {
public:
    // How long a read waits for the portal's answer: longer than a desktop's
    // own permission question stays open, so the desktop's answer comes
    // first when it asks the user.
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    explicit PortalScreenReader(std::chrono::milliseconds timeout = kDefaultTimeout);
    ~PortalScreenReader() override;

    QImage read(const QRect& rect) override;
    QRect primaryDisplay() override;
    QImage::Format pictureFormat() override;

private:
    // The whole screen as the portal gives it, the file it wrote deleted.
    QImage screenshot();

    std::chrono::milliseconds m_timeout;
    // The program's windows live on the X server (XWayland on a Wayland
    // desktop), so the monitors and the depth are that server's; only the
    // pixels have to come from the compositor.
    std::unique_ptr<ScreenReader> m_display;
};

} // namespace platform
