/*
 * Reads pixels through a Wayland screen-copy client, while the display layout it is given,
 * XWayland's, answers every question about size, monitors, primary display and format. The client
 * is made at first use, or made anew when it broke, and it is set to the named protocol each time
 * it is fetched. Each ScreenCopyError a read raises is turned into a ScreenReadError with a
 * message for the user, chosen by its cause. read() composes one picture of the rectangle, while
 * readDesktop() keeps each output's picture apart at that output's resolution.
 */
#include "WaylandScreenReader.h"

#include <QCoreApplication>

#include <utility>

namespace platform {
namespace {

using wayland::ScreenCopyError;

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WaylandScreenReader)
};

// What the user is told when the compositor gave no pixels: what is
// missing and what to do about it.
ScreenReadError userError(const ScreenCopyError& error, const QSize& size)
{
    // The compositor's own detail goes into every message, so the user sees both what went wrong
    // and the underlying reason.
    const QString detail = QString::fromStdString(error.what());
    switch (error.cause()) {
    case ScreenCopyError::Cause::NoCompositor:
        return ScreenReadError(
            Texts::tr("Tintlet cannot reach the Wayland compositor to read the screen (%1). Run \"tintlet "
                      "--check-screen\" to see which way of reading the screen works on this desktop.")
                .arg(detail)
                .toStdString());
    case ScreenCopyError::Cause::NoProtocol:
        return ScreenReadError(
            Texts::tr("This compositor offers no screen copy Tintlet can use (%1), so Tintlet cannot read the screen "
                      "from it. Install xdg-desktop-portal and this desktop's portal back end "
                      "(xdg-desktop-portal-gnome, -kde or -wlr), then start Tintlet again; where "
                      "TINTLET_SCREEN_READER is set, unset it.")
                .arg(detail)
                .toStdString());
    case ScreenCopyError::Cause::NoAnswer:
        return ScreenReadError(Texts::tr("The compositor did not answer Tintlet's request for the screen's pixels (%1).")
                                   .arg(detail)
                                   .toStdString());
    case ScreenCopyError::Cause::Refused:
        return ScreenReadError(
            Texts::tr("The compositor would not copy the screen for Tintlet (%1).").arg(detail).toStdString());
    case ScreenCopyError::Cause::Unreadable:
        return ScreenReadError(Texts::tr("The compositor gave the screen's pixels in a form Tintlet cannot read (%1).")
                                   .arg(detail)
                                   .toStdString());
    case ScreenCopyError::Cause::NoMemory:
        // A NoMemory cause leaves the switch and becomes the shared out-of-memory error for the
        // size asked for, as does any cause not listed.
        break;
    }
    return notEnoughMemory(size);
}

} // namespace

// Without a client, the connection is made by the first read, through client().
WaylandScreenReader::WaylandScreenReader(std::unique_ptr<DisplayLayout> display,
                                         std::optional<wayland::Protocol> protocol)
    : m_protocol(protocol)
    , m_display(std::move(display))
{
}

WaylandScreenReader::WaylandScreenReader(std::unique_ptr<DisplayLayout> display,
                                         std::unique_ptr<wayland::ScreenCopyClient> client,
                                         std::optional<wayland::Protocol> protocol)
    : m_protocol(protocol)
    , m_client(std::move(client))
    , m_display(std::move(display))
{
}

WaylandScreenReader::~WaylandScreenReader() = default;

wayland::ScreenCopyClient& WaylandScreenReader::client()
{
    // A compositor restarted, or a connection that failed, is reached
    // afresh at the next read.
    if (!m_client || m_client->broken()) {
        // The reset closes the old connection before the new one is made, so two connections are
        // never open at once.
        m_client.reset();
        m_client = std::make_unique<wayland::ScreenCopyClient>();
    }
    // The protocol is applied on every fetch, also to a client that already existed. With none
    // named, the client's own choice stands.
    if (m_protocol)
        m_client->use(*m_protocol);
    return *m_client;
}

QSize WaylandScreenReader::screenSize()
{
    return m_display->screenSize();
}

std::vector<Monitor> WaylandScreenReader::monitors()
{
    return m_display->monitors();
}

QRect WaylandScreenReader::primaryDisplay()
{
    return m_display->primaryDisplay();
}

QImage::Format WaylandScreenReader::pictureFormat()
{
    return m_display->pictureFormat();
}

QImage WaylandScreenReader::read(const QRect& rect)
{
    // An empty rectangle gives a null picture without contacting the compositor.
    if (rect.isEmpty())
        return {};
    QImage picture;
    try {
        // compose() puts the outputs' pieces together into one picture covering `rect`.
        picture = wayland::compose(rect, client().read(rect));
    } catch (const ScreenCopyError& error) {
        throw userError(error, rect.size());
    }
    // Its result is not used; the call is there only to throw when the composed picture is null.
    checkedPicture(picture, rect.size());
    const QImage::Format format = pictureFormat();
    // When the display's format is RGB32 the picture is returned as it is. Otherwise it is
    // converted, and checked again, since the conversion can also fail for lack of memory.
    return format == QImage::Format_RGB32 ? picture : checkedPicture(picture.convertToFormat(format), rect.size());
}

DesktopPicture WaylandScreenReader::readDesktop()
{
    const QSize root = screenSize();
    const QRect all(QPoint(0, 0), root);
    std::vector<wayland::OutputPicture> pieces;
    try {
        // One request covers the whole root area. The client answers with a piece per output, each
        // at that output's own resolution: a 2560-pixel-wide output scaled 2 can fill a part 1280
        // root pixels wide.
        pieces = client().read(all);
    } catch (const ScreenCopyError& error) {
        throw userError(error, root);
    }
    DesktopPicture desktop{root, {}};
    for (wayland::OutputPicture& piece : pieces) {
        checkedPicture(piece.pixels, piece.part.size());
        // The monitor takes the output's name and its part in root pixels. The pixels stay at the
        // output's resolution, so pixelAt() and rootOf() scale between the two. Nothing is kept on
        // a server, hence nullptr.
        desktop.monitors.push_back({{piece.output.name, piece.part}, std::move(piece.pixels), nullptr});
    }
    return desktop;
}

} // namespace platform
