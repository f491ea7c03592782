#include "PortalScreenReader.h"

#include "X11ScreenReader.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <cmath>
#include <optional>

namespace platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

QString withWhatToDo(const QString& cause)
{
    return cause
        + QStringLiteral(" Install or start xdg-desktop-portal and the portal back end for this desktop "
                         "(xdg-desktop-portal-gnome, -kde or -wlr), or use Tintlet on an X11 session.");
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

PortalScreenReader::PortalScreenReader(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
    , m_display(std::make_unique<X11ScreenReader>())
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
        fail(withWhatToDo(
            QStringLiteral("Tintlet cannot read this desktop's screen: there is no D-Bus session bus to reach "
                           "the desktop's screenshot portal.")));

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

    QString callError;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            callError = reply.error().message();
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

    if (!callError.isEmpty())
        fail(withWhatToDo(
            QStringLiteral("The desktop's screenshot portal is not available (%1).").arg(callError)));
    if (!catcher.code)
        fail(withWhatToDo(QStringLiteral("The desktop's screenshot portal did not answer within %1 s.")
                                               .arg(m_timeout.count() / 1000.0)));
    const QString file = QUrl(catcher.results.value(QStringLiteral("uri")).toString()).toLocalFile();
    if (*catcher.code == 1)
        fail(QStringLiteral(
            "The desktop did not let Tintlet take a screenshot. Allow screenshots for Tintlet in the desktop's "
            "privacy settings (GNOME asks the first time), then try again."));
    if (*catcher.code != 0 || file.isEmpty())
        fail(withWhatToDo(QStringLiteral("The desktop's screenshot portal could not take a screenshot.")));

    QString readError;
    QImage image = readPng(file, &readError);
    // The file is ours to get rid of: the portal wrote it for this one read.
    QFile::remove(file);
    if (image.isNull())
        fail(QStringLiteral("The screenshot the desktop's portal wrote could not be read (%1).")
                                  .arg(readError));
    return image;
}

QImage PortalScreenReader::read(const QRect& rect)
{
    if (rect.isEmpty())
        return {};
    const QImage shot = checkedPicture(screenshot().convertToFormat(QImage::Format_RGB32), rect.size());

    QSize root = rootSize();
    if (root.isEmpty())
        root = shot.size();
    const double sx = double(shot.width()) / root.width();
    const double sy = double(shot.height()) / root.height();

    // As on X11, what lies outside the screen reads black.
    QImage picture = checkedPicture(QImage(rect.size(), QImage::Format_RGB32), rect.size());
    picture.fill(Qt::black);
    const QRect part = rect.intersected(QRect(QPoint(0, 0), root));
    if (!part.isEmpty()) {
        const QRect source(QPoint(int(std::floor(part.x() * sx)), int(std::floor(part.y() * sy))),
                           QPoint(int(std::ceil((part.right() + 1) * sx)) - 1, int(std::ceil((part.bottom() + 1) * sy)) - 1));
        QImage piece = checkedPicture(shot.copy(source), rect.size());
        // A scaled output gives several of its pixels for each pixel of
        // ours; one of them stands for the lot, unblended, so flat colours
        // stay exact.
        if (piece.size() != part.size())
            piece = checkedPicture(piece.scaled(part.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                   rect.size());
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(part.topLeft() - rect.topLeft(), piece);
    }
    const QImage::Format format = pictureFormat();
    return format == QImage::Format_RGB32 ? picture : checkedPicture(picture.convertToFormat(format), rect.size());
}

} // namespace platform

#include "PortalScreenReader.moc"
