#include "ScreenReaderFactory.h"

#include "PortalScreenReader.h"
#include "WaylandScreenReader.h"
#include "X11ScreenReader.h"

#include "platform/wayland/ScreenCopyClient.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <optional>

namespace platform {
namespace {

using wayland::Protocol;
using wayland::ScreenCopyClient;
using wayland::ScreenCopyError;

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScreenReaderFactory)
};

QString x11Name()
{
    return Texts::tr("X11 (the X server's root window)");
}

QString waylandName(Protocol protocol)
{
    return Texts::tr("Wayland screen copy (%1)").arg(QString::fromLatin1(wayland::protocolName(protocol)));
}

QString portalName()
{
    return Texts::tr("Screenshot portal (org.freedesktop.portal.Screenshot)");
}

ScreenReaderChoice chosen(std::unique_ptr<ScreenReader> reader, QString name, std::vector<PassedOverReader> passedOver)
{
    return {std::move(reader), std::move(name), std::move(passedOver)};
}

// The reader TINTLET_SCREEN_READER names, if it names one.
std::optional<ScreenReaderChoice> forcedReader(const QByteArray& forced)
{
    const QString why = Texts::tr("TINTLET_SCREEN_READER=%1 names another reader").arg(QString::fromLocal8Bit(forced));
    const auto others = [&](const QString& kept) {
        std::vector<PassedOverReader> passedOver;
        for (const QString& name : {x11Name(), waylandName(Protocol::ImageCopyCapture),
                                    waylandName(Protocol::WlrScreencopy), portalName()}) {
            if (name != kept)
                passedOver.push_back({name, why});
        }
        return passedOver;
    };
    if (forced == "x11")
        return chosen(std::make_unique<X11ScreenReader>(), x11Name(), others(x11Name()));
    if (forced == "portal")
        return chosen(std::make_unique<PortalScreenReader>(std::make_unique<X11DisplayLayout>()), portalName(), others(portalName()));
    std::optional<Protocol> protocol;
    if (forced == "wayland-ext")
        protocol = Protocol::ImageCopyCapture;
    else if (forced == "wayland-wlr")
        protocol = Protocol::WlrScreencopy;
    else if (forced != "wayland")
        return std::nullopt;
    // The compositor is asked which protocol it offers only when none is
    // named; a compositor that cannot be reached says so at the first read.
    if (!protocol) {
        try {
            ScreenCopyClient client;
            protocol = client.protocol();
        } catch (const ScreenCopyError&) {
            protocol = Protocol::WlrScreencopy;
        }
    }
    return chosen(std::make_unique<WaylandScreenReader>(std::make_unique<X11DisplayLayout>(), protocol), waylandName(*protocol), others(waylandName(*protocol)));
}

} // namespace

ScreenReaderChoice chooseScreenReader()
{
    std::vector<PassedOverReader> passedOver;
    // A compositor that misbehaves, or a test, can name the reader outright.
    const QByteArray forced = qgetenv("TINTLET_SCREEN_READER");
    if (!forced.isEmpty()) {
        if (std::optional<ScreenReaderChoice> choice = forcedReader(forced))
            return std::move(*choice);
        passedOver.push_back({QStringLiteral("TINTLET_SCREEN_READER=%1").arg(QString::fromLocal8Bit(forced)),
                              Texts::tr("names no reader (x11, portal, wayland, wayland-ext, wayland-wlr); "
                                        "left aside")});
    }

    if (!onWaylandDesktop())
        return chosen(std::make_unique<X11ScreenReader>(), x11Name(), std::move(passedOver));

    // On a Wayland desktop the program's windows live on XWayland, whose
    // root window holds only X clients' pixels and is black elsewhere.
    passedOver.push_back(
        {x11Name(), Texts::tr("on a Wayland desktop the X server (XWayland) holds only X programs' pixels")});
    // The compositor's own screen copy reads just the rectangle wanted; the
    // portal, on every desktop that has one, writes a picture of the whole
    // screen to a file first.
    try {
        auto client = std::make_unique<ScreenCopyClient>();
        for (const Protocol protocol : {Protocol::ImageCopyCapture, Protocol::WlrScreencopy}) {
            if (client->offers(protocol)) {
                client->use(protocol);
                return chosen(std::make_unique<WaylandScreenReader>(std::make_unique<X11DisplayLayout>(), std::move(client), protocol),
                              waylandName(protocol), std::move(passedOver));
            }
            passedOver.push_back({waylandName(protocol), Texts::tr("the compositor does not offer it")});
        }
    } catch (const ScreenCopyError& error) {
        const QString reason =
            Texts::tr("the compositor cannot be reached (%1)").arg(QString::fromStdString(error.what()));
        passedOver.push_back({waylandName(Protocol::ImageCopyCapture), reason});
        passedOver.push_back({waylandName(Protocol::WlrScreencopy), reason});
    }
    return chosen(std::make_unique<PortalScreenReader>(std::make_unique<X11DisplayLayout>()), portalName(), std::move(passedOver));
}

std::unique_ptr<ScreenReader> makeScreenReader()
{
    return chooseScreenReader().reader;
}

bool onWaylandDesktop()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

} // namespace platform
