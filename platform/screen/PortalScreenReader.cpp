#include "PortalScreenReader.h"

#include "platform/wayland/OutputLayout.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortalScreenReader)
};

// What a failed call to the portal tells the user: the piece that is
// missing, by the D-Bus error, and what to install.
QString callFailure(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return Texts::tr("No screenshot portal runs on this desktop: nothing on the session bus provides "
                         "org.freedesktop.portal.Desktop (%1). Install xdg-desktop-portal and this desktop's back end "
                         "(xdg-desktop-portal-gnome, -kde, or -wlr with grim), then log in again. Run \"tintlet "
                         "--check-screen\" to see how Tintlet reads the screen here.")
            .arg(error.message());
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return Texts::tr("The desktop's portal (xdg-desktop-portal) runs but offers no Screenshot interface: its back "
                         "end for this desktop is missing or did not start (%1). Install xdg-desktop-portal-gnome, "
                         "-kde, or -wlr with grim, whichever fits this desktop, then log in again. Run \"tintlet "
                         "--check-screen\" to see how Tintlet reads the screen here.")
            .arg(error.message());
    default:
        return Texts::tr("The desktop's screenshot portal did not take the request (%1). Check that "
                         "xdg-desktop-portal and this desktop's back end (xdg-desktop-portal-gnome, -kde or -wlr) are "
                         "installed and running. Run \"tintlet --check-screen\" to see how Tintlet reads the screen "
                         "here.")
            .arg(error.message());
    }
}

[[noreturn]] void fail(const QString& message)
{
    throw ScreenReadError(message.toStdString());
}

// QtDBus hands signals to slots only; this one keeps the portal's answer
// and ends the wait for it.
class ResponseCatcher : public QObject {
    Q_OBJECT
public:
    explicit ResponseCatcher(QEventLoop& loop)
        : m_loop(loop)
    {
    }

    std::optional<uint> code;
    QVariantMap results;

public slots:
    void response(uint responseCode, const QVariantMap& responseResults)
    {
        code = responseCode;
        results = responseResults;
        m_loop.quit();
    }

private:
    QEventLoop& m_loop;
};

// The object path the portal gives a request made with `token`, known
// before the call so the answer can be listened for before it can come.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

bool listen(QDBusConnection& bus, const QString& path, ResponseCatcher* catcher, bool on)
{
    return on ? bus.connect(kService, path, kRequestInterface, QStringLiteral("Response"), catcher,
                            SLOT(response(uint, QVariantMap)))
              : bus.disconnect(kService, path, kRequestInterface, QStringLiteral("Response"), catcher,
                               SLOT(response(uint, QVariantMap)));
}

// The X root's size in device pixels: the space the rectangles asked for
// are in. On a compositor scaling its outputs the portal's picture is
// larger by the scale.
QSize rootSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect all = screen->virtualGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return QSize(qRound((all.x() + all.width()) * ratio), qRound((all.y() + all.height()) * ratio));
}

// Reads the portal's PNG with Qt's own PNG reader only: the file is
// named by another process, and no other image plugin has any business
// with it.
QImage readPng(const QString& path, QString* error)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        *error = reader.errorString();
    return image;
}

} // namespace

PortalScreenReader::PortalScreenReader(std::unique_ptr<DisplayLayout> display, std::chrono::milliseconds timeout)
    : m_timeout(timeout)
    , m_display(std::move(display))
{
}

PortalScreenReader::~PortalScreenReader() = default;

QRect PortalScreenReader::primaryDisplay()
{
    return m_display->primaryDisplay();
}

QImage::Format PortalScreenReader::pictureFormat()
{
    return m_display->pictureFormat();
}

QImage PortalScreenReader::screenshot()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        fail(Texts::tr("Tintlet cannot read this desktop's screen: there is no D-Bus session bus to reach the "
                       "desktop's screenshot portal. Start the program from the desktop's own session, where "
                       "xdg-desktop-portal runs. Run \"tintlet --check-screen\" to see how Tintlet reads the screen "
                       "here."));

    QEventLoop loop;
    ResponseCatcher catcher(loop);
    // Request paths are the connection's, not the reader's: a second reader
    // on the same bus must not ask on a path the first one used, which the
    // wlroots back end keeps and refuses to serve again.
    static int requests = 0;
    const QString token = QStringLiteral("tintlet%1").arg(++requests);
    QString path = requestPath(bus, token);
    listen(bus, path, &catcher, true);

    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("interactive"), false);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenshotInterface, QStringLiteral("Screenshot"));
    call << QString() << options;
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, int(m_timeout.count())));

    std::optional<QDBusError> callError;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            callError = reply.error();
            loop.quit();
            return;
        }
        // A portal older than the handle_token convention answers on a
        // path of its own choosing.
        const QString given = reply.value().path();
        if (given != path && !catcher.code) {
            listen(bus, path, &catcher, false);
            path = given;
            listen(bus, path, &catcher, true);
        }
    });
    QTimer::singleShot(m_timeout, &loop, &QEventLoop::quit);
    // Like the wait for the screen to settle, the wait for the portal lets
    // no input reach the program's windows, which are off the screen.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    listen(bus, path, &catcher, false);

    if (callError)
        fail(callFailure(*callError));
    if (!catcher.code)
        fail(Texts::tr("The desktop's screenshot portal did not answer within %1 s. Check that xdg-desktop-portal and "
                       "this desktop's back end (xdg-desktop-portal-gnome, -kde or -wlr) are installed and running.")
                 .arg(m_timeout.count() / 1000.0));
    const QString file = QUrl(catcher.results.value(QStringLiteral("uri")).toString()).toLocalFile();
    if (*catcher.code == 1)
        fail(Texts::tr("The desktop did not let Tintlet take a screenshot. Allow screenshots for Tintlet in the "
                       "desktop's privacy settings (GNOME asks the first time), then try again."));
    if (*catcher.code != 0 || file.isEmpty())
        fail(Texts::tr("The desktop's screenshot portal could not take a screenshot. Check that this desktop's portal "
                       "back end is installed with what it needs (xdg-desktop-portal-wlr needs grim). Run \"tintlet "
                       "--check-screen\" to see how Tintlet reads the screen here."));

    QString readError;
    QImage image = readPng(file, &readError);
    // The file is ours to get rid of: the portal wrote it for this one read.
    QFile::remove(file);
    if (image.isNull())
        fail(Texts::tr("The screenshot the desktop's portal wrote could not be read (%1).").arg(readError));
    return image;
}

QImage PortalScreenReader::read(const QRect& rect)
{
    if (rect.isEmpty())
        return {};
    QImage shot = checkedPicture(screenshot().convertToFormat(QImage::Format_RGB32), rect.size());

    QSize root = rootSize();
    if (root.isEmpty())
        root = shot.size();
    // The portal's picture is the whole screen at one scale. On a scaled
    // output it has several pixels, or one and a half, for each pixel of
    // ours; each of ours takes the one under its corner, unblended, as the
    // compositor's screen copy is read, so flat colours stay exact. What
    // lies outside the screen reads black, as on X11.
    const wayland::Output whole{QString(), QRect(QPoint(0, 0), root), shot.size()};
    std::vector<wayland::OutputPicture> pieces;
    pieces.push_back({whole, whole.logical, std::move(shot)});
    const QImage picture = checkedPicture(wayland::compose(rect, pieces), rect.size());
    const QImage::Format format = pictureFormat();
    return format == QImage::Format_RGB32 ? picture : checkedPicture(picture.convertToFormat(format), rect.size());
}

} // namespace platform

#include "PortalScreenReader.moc"
