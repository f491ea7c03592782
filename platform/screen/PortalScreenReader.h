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
// out of it and deletes the file, when it is plainly the one the portal made
// for the request. The same calls serve every desktop that has a portal back
// end, so nothing here knows which desktop it is.
class PortalScreenReader final : public ScreenReader {
public:
    // How long a read waits for the portal's answer: longer than a desktop's
    // own permission question stays open, so the desktop's answer comes
    // first when it asks the user.
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    // The monitors and the pixel format are `display`'s: the program's
    // windows live on the X server (XWayland on a Wayland desktop), so the
    // layout is that server's; only the pixels have to come from the
    // compositor.
    explicit PortalScreenReader(std::unique_ptr<DisplayLayout> display,
                                std::chrono::milliseconds timeout = kDefaultTimeout);
    ~PortalScreenReader() override;

    QImage read(const QRect& rect) override;
    // The portal's picture as it is: on an output the compositor scales,
    // every one of its pixels.
    DesktopPicture readDesktop() override;
    QSize screenSize() override;
    std::vector<Monitor> monitors() override;
    QRect primaryDisplay() override;
    QImage::Format pictureFormat() override;

private:
    // The whole screen as the portal gives it, the file it wrote deleted.
    // Reads only a regular file, so nothing the answer names can hold it;
    // fails at once when the session bus goes away.
    QImage screenshot();

    std::chrono::milliseconds m_timeout;
    std::unique_ptr<DisplayLayout> m_display;
};

} // namespace platform
