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

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// How often the wait for the portal looks whether the bus is still there:
// nothing else tells that the session bus has gone.
constexpr std::chrono::milliseconds kBusCheckInterval{100};

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notReadable(const QString& reason)
{
    return Texts::tr("The screenshot the desktop's portal wrote could not be read (%1).").arg(reason);
}

// Now, by the coarse clock that file systems stamp new files with: a file
// made after this moment is never stamped earlier.
timespec fileSystemNow()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

// Opens the file the portal's answer names, for reading, only when it is a
// regular file: a named pipe or a device could hold the read, and the
// program, for good. The name is looked at before anything is opened, and
// what was opened again, without waiting, in case the name changed hands in
// between. Throws ScreenReadError otherwise.
int openRegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::stat(name.constData(), &named) != 0)
        fail(notReadable(systemError(errno)));
    const QString notRegular =
        Texts::tr("The desktop's screenshot portal named %1 as its screenshot, which is not a regular file.");
    if (!S_ISREG(named.st_mode))
        fail(notRegular.arg(path));
    const int file = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        fail(notReadable(systemError(errno)));
    struct stat opened {};
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(file);
        fail(notRegular.arg(path));
    }
    return file;
}

// Whether `file`, opened from `path`, is plainly the portal's answer to the
// request sent at `requested`: still under that name, a regular file, this
// user's, and made since the request. Anything else an answer may name is
// left alone: a program that owns the portal's name on the bus, or a faulty
// back end, could name any file.
bool isTheAnswer(int file, const QString& path, const timespec& requested)
{
    struct statx opened {};
    struct statx named {};
    if (::statx(file, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &opened) != 0
        || ::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &named) != 0)
        return false;
    const bool sameFile = opened.stx_ino == named.stx_ino && opened.stx_dev_major == named.stx_dev_major
        && opened.stx_dev_minor == named.stx_dev_minor;
    // Without a birth time the file's age is unknown, and it stays.
    const bool made = (opened.stx_mask & STATX_BTIME) != 0;
    const statx_timestamp& birth = opened.stx_btime;
    const bool madeSince = made
        && (birth.tv_sec > requested.tv_sec || (birth.tv_sec == requested.tv_sec && birth.tv_nsec >= requested.tv_nsec));
    return sameFile && S_ISREG(opened.stx_mode) && opened.stx_uid == ::geteuid() && madeSince;
}

// Reads the portal's PNG with Qt's own PNG reader only: the file is
// named by another process, and no other image plugin has any business
// with it.
QImage readPng(QFile& file, QString* error)
{
    QImageReader reader(&file, "png");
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

QSize PortalScreenReader::screenSize()
{
    return m_display->screenSize();
}

std::vector<Monitor> PortalScreenReader::monitors()
{
    return m_display->monitors();
}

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
    const timespec requested = fileSystemNow();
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
    // A bus that goes away sends nothing more: without a look now and then,
    // the wait would run to its end.
    QTimer busCheck;
    QObject::connect(&busCheck, &QTimer::timeout, &loop, [&] {
        if (!bus.isConnected())
            loop.quit();
    });
    busCheck.start(kBusCheckInterval);
    // Like the wait for the screen to settle, the wait for the portal lets
    // no input reach the program's windows, which are off the screen.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    busCheck.stop();
    listen(bus, path, &catcher, false);

    if (!bus.isConnected())
        fail(Texts::tr("The session bus closed while Tintlet waited for the desktop's screenshot portal, as when "
                       "the desktop session ends. No screenshot was taken."));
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
    // The portal runs and has answered, so installing or starting it is no
    // advice here.
    if (*catcher.code != 0)
        fail(Texts::tr("The desktop's screenshot portal reported an error and took no screenshot (response %1). Try "
                       "again; if the error stays, the log of this desktop's portal back end tells why "
                       "(xdg-desktop-portal-wlr, for one, fails so without grim). Run \"tintlet --check-screen\" to "
                       "see how Tintlet reads the screen here.")
                 .arg(*catcher.code));
    if (file.isEmpty())
        fail(Texts::tr("The desktop's screenshot portal could not take a screenshot. Check that this desktop's portal "
                       "back end is installed with what it needs (xdg-desktop-portal-wlr needs grim). Run \"tintlet "
                       "--check-screen\" to see how Tintlet reads the screen here."));

    QFile picture;
    picture.open(openRegularFile(file), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    QString readError;
    QImage image = readPng(picture, &readError);
    // The portal wrote the file for this one read, so it is ours to get rid
    // of; nothing else is.
    if (isTheAnswer(picture.handle(), file, requested))
        ::unlink(QFile::encodeName(file).constData());
    if (image.isNull())
        fail(notReadable(readError));
    return image;
}

DesktopPicture PortalScreenReader::readDesktop()
{
    QImage shot = screenshot();
    const QSize size = shot.size();
    shot = checkedPicture(shot.convertToFormat(QImage::Format_RGB32), size);
    QSize root = screenSize();
    if (root.isEmpty())
        root = size;
    // The portal's picture is the whole screen at one scale; each monitor
    // takes the part of it that shows the monitor, in the picture's own
    // pixels. A monitor that is the whole screen takes the picture itself.
    const wayland::Output whole{QString(), QRect(QPoint(0, 0), root), size};
    DesktopPicture desktop{root, {}};
    for (Monitor& monitor : monitors()) {
        const QRect part = monitor.rect.intersected(whole.logical);
        if (part.isEmpty())
            continue;
        const QRect pixels = wayland::pixelsShowing(whole, part);
        monitor.rect = part;
        QImage own = pixels == shot.rect() ? shot : checkedPicture(shot.copy(pixels), pixels.size());
        desktop.monitors.push_back({std::move(monitor), std::move(own), nullptr});
    }
    return desktop;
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
