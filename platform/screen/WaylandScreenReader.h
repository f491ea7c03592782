#pragma once

#include "ScreenReader.h"

#include "platform/wayland/ScreenCopyClient.h"

#include <memory>
#include <optional>

namespace platform {

// Reads the screen straight from a Wayland compositor through its
// screen-copy protocol (ext-image-copy-capture-v1, or wlroots'
// wlr-screencopy), as screenshot tools of those compositors do: only the
// rectangle asked for, with no portal, no file and no picture of the whole
// screen in between. Each output gives its own pixels, and each pixel of
// ours, in XWayland's coordinates, takes the output pixel under its corner
// whatever the output's scale.
class WaylandScreenReader final : public ScreenReader {
public:
    // Reads through `protocol`, or through the newer one the compositor
    // offers. The program's windows live on XWayland, so the monitors and
    // the pixel format are `display`'s, that server's; only the pixels come
    // from the compositor.
    explicit WaylandScreenReader(std::unique_ptr<DisplayLayout> display,
                                 std::optional<wayland::Protocol> protocol = std::nullopt);
    // Reads through a client already connected (the reader factory's, which
    // asked the compositor what it offers).
    WaylandScreenReader(std::unique_ptr<DisplayLayout> display, std::unique_ptr<wayland::ScreenCopyClient> client,
                        std::optional<wayland::Protocol> protocol);
    ~WaylandScreenReader() override;

    QImage read(const QRect& rect) override;
    // Each output in its own pixels.
    DesktopPicture readDesktop() override;
    QSize screenSize() override;
    std::vector<Monitor> monitors() override;
    QRect primaryDisplay() override;
    QImage::Format pictureFormat() override;

private:
    wayland::ScreenCopyClient& client();

    std::optional<wayland::Protocol> m_protocol;
    std::unique_ptr<wayland::ScreenCopyClient> m_client;
    std::unique_ptr<DisplayLayout> m_display;
};

} // namespace platform
