// The Screenshot portal reader against a portal of the test's own on a
// private session bus (the test runs under dbus-run-session): what it crops,
// how it maps a scaled screen, that it deletes the portal's file and no
// other, that it reads no file that could block it, and the error for every
// way the portal can fail.

#include "platform/screen/PortalScreenReader.h"
#include "platform/screen/X11ScreenReader.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::PortalScreenReader;
using platform::X11DisplayLayout;
using platform::ScreenReadError;

namespace {

QRgb patternAt(int x, int y)
{
    return qRgb(x & 255, y & 255, (x * 7 + y * 13) & 255);
}

// Which X pixel the screen's pixel `p` shows at `scale`: the one whose
// corner lies in it, where one does. At 1.5, pixel 1 is half X pixel 0 and
// half X pixel 1, whose corner (at 1.5) lies in it; the reader must take
// it for X pixel 1.
int shownBy(int p, double scale)
{
    const int corner = int(std::ceil(p / scale));
    return int(std::floor(corner * scale)) == p ? corner : int(p / scale);
}

// The screen as the fake portal shows it: the pattern, each pixel of the
// X root given as `scale` × `scale` pixels, as a scaled output gives them.
QImage screenPicture(QSize root, double scale)
{
    QImage image(root * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, patternAt(shownBy(x, scale), shownBy(y, scale)));
    return image;
}

// The bus daemon's own process: the bus answers for itself.
pid_t busDaemon()
{
    return pid_t(QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.DBus")).value());
}

// Answers org.freedesktop.portal.Screenshot.Screenshot the way it is told.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    enum class Answer {
        Picture,
        Refused,
        Failed,
        Silent,
        NotAPicture,
        // The answer names `named`, a file that was there before the request.
        Named,
        // A new picture, as the portal writes one, but of another user.
        OthersPicture,
        NamedPipe,
        BusDiesBeforeReply,
        BusDiesAwaitingAnswer,
    };

    Answer answer = Answer::Picture;
    double scale = 1;
    QSize root;
    QString folder;
    QString named;
    QString lastFile;
    QVariantMap lastOptions;

public slots:
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& message)
    {
        lastOptions = options;
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        uint code = 0;
        QVariantMap results;
        lastFile = folder + QStringLiteral("/Screenshot.png");
        const QString uri = QUrl::fromLocalFile(lastFile).toString();
        switch (answer) {
        case Answer::Picture:
            screenPicture(root, scale).save(lastFile, "PNG");
            results.insert(QStringLiteral("uri"), uri);
            break;
        case Answer::NotAPicture: {
            QFile file(lastFile);
            file.open(QIODevice::WriteOnly);
            file.write("not a picture");
            results.insert(QStringLiteral("uri"), uri);
            break;
        }
        case Answer::Named:
            lastFile = named;
            results.insert(QStringLiteral("uri"), QUrl::fromLocalFile(named).toString());
            break;
        case Answer::OthersPicture:
            screenPicture(root, scale).save(lastFile, "PNG");
            // The user nobody's, as on a system where another user's
            // program answers on this bus.
            if (::chown(QFile::encodeName(lastFile).constData(), 65534, 65534) != 0)
                qFatal("cannot give the picture to another user");
            results.insert(QStringLiteral("uri"), uri);
            break;
        case Answer::NamedPipe:
            if (::mkfifo(QFile::encodeName(lastFile).constData(), 0600) != 0)
                qFatal("cannot make a named pipe");
            results.insert(QStringLiteral("uri"), uri);
            break;
        case Answer::Refused:
            code = 1;
            break;
        case Answer::Failed:
            code = 2;
            break;
        case Answer::Silent:
            return QDBusObjectPath(path);
        case Answer::BusDiesBeforeReply:
            ::kill(busDaemon(), SIGKILL);
            return QDBusObjectPath(path);
        case Answer::BusDiesAwaitingAnswer:
            QTimer::singleShot(20, this, [] { ::kill(busDaemon(), SIGKILL); });
            return QDBusObjectPath(path);
        }
        // The answer comes after the call has returned, as the portal's does.
        QTimer::singleShot(20, this, [=] {
            QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                               QStringLiteral("Response"));
            response << code << results;
            QDBusConnection(QStringLiteral("fake-portal")).send(response);
        });
        return QDBusObjectPath(path);
    }
};

// Watches a named pipe from another thread for a reader: a writer's
// non-blocking open succeeds only while someone has the pipe open for
// reading, or waits in open() for a writer. The watcher's open and close
// then let that reader go on, with nothing to read, so a reader that was
// blocked on the pipe ends instead of hanging the test.
class PipeReaderWatch {
public:
    explicit PipeReaderWatch(const QString& pipe)
        : m_thread([this, path = QFile::encodeName(pipe)] {
            while (!m_stop) {
                const int end = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (end >= 0) {
                    m_opened = true;
                    ::close(end);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        })
    {
    }
    ~PipeReaderWatch()
    {
        m_stop = true;
        m_thread.join();
    }

    bool sawAReader() const { return m_opened; }

private:
    std::atomic<bool> m_stop {false};
    std::atomic<bool> m_opened {false};
    std::thread m_thread;
};

// When a file came into being, in the file system's clock.
timespec birthOf(const QString& path)
{
    struct statx info {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_BTIME, &info) != 0
        || !(info.stx_mask & STATX_BTIME))
        return {};
    return {time_t(info.stx_btime.tv_sec), long(info.stx_btime.tv_nsec)};
}

bool clockHasPassed(const timespec& moment)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now.tv_sec > moment.tv_sec || (now.tv_sec == moment.tv_sec && now.tv_nsec > moment.tv_nsec);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PortalScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs on a session bus of its own");
        QVERIFY(m_folder.isValid());
        m_root = QGuiApplication::primaryScreen()->virtualSize() * QGuiApplication::primaryScreen()->devicePixelRatio();
        m_portal.folder = m_folder.path();
        m_portal.root = m_root;
    }

    void withoutAPortalTheErrorSaysWhatToInstall()
    {
        PortalScreenReader reader(std::make_unique<X11DisplayLayout>(), std::chrono::milliseconds(2000));
        const QString message = errorOf(reader, QRect(0, 0, 10, 10));
        QVERIFY2(message.contains(QLatin1String("No screenshot portal runs on this desktop")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("xdg-desktop-portal")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("tintlet --check-screen")), qPrintable(message));
    }

    void aPortalWithoutScreenshotsIsToldApart()
    {
        // The portal's service runs, but no back end gave it a Screenshot
        // interface.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bare-portal"));
        QObject bare;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &bare));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        PortalScreenReader reader(std::make_unique<X11DisplayLayout>(), std::chrono::milliseconds(2000));
        const QString message = errorOf(reader, QRect(0, 0, 10, 10));
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("bare-portal"));
        QVERIFY2(message.contains(QLatin1String("offers no Screenshot interface")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("xdg-desktop-portal-gnome, -kde, or -wlr")), qPrintable(message));
    }

    void readsTheRectangleAndDeletesTheFile_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("inside") << 1.0 << QRect(100, 60, 279, 235);
        QTest::newRow("a corner") << 1.0 << QRect(0, 0, 1, 1);
        QTest::newRow("over the right and bottom edges") << 1.0 << QRect(m_root.width() - 30, m_root.height() - 20, 50, 40);
        QTest::newRow("over the left and top edges") << 1.0 << QRect(-7, -5, 20, 20);
        QTest::newRow("a screen scaled by 2") << 2.0 << QRect(101, 61, 279, 235);
        QTest::newRow("a screen scaled by 1.5") << 1.5 << QRect(101, 61, 279, 235);
        QTest::newRow("scaled by 1.5, to the far corner") << 1.5 << QRect(m_root.width() - 9, m_root.height() - 7, 9, 7);
    }

    void readsTheRectangleAndDeletesTheFile()
    {
        QFETCH(double, scale);
        QFETCH(QRect, rect);
        registerPortal();
        m_portal.answer = FakePortal::Answer::Picture;
        m_portal.scale = scale;
        PortalScreenReader reader(std::make_unique<X11DisplayLayout>(), std::chrono::milliseconds(5000));

        const QImage picture = reader.read(rect);
        QCOMPARE(picture.size(), rect.size());
        QCOMPARE(picture.format(), reader.pictureFormat());
        const QRect root(QPoint(0, 0), m_root);
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const QPoint p = rect.topLeft() + QPoint(x, y);
                const QRgb expected = root.contains(p) ? patternAt(p.x(), p.y()) : qRgb(0, 0, 0);
                if (picture.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                         .arg(p.x()).arg(p.y()).arg(picture.pixel(x, y), 8, 16).arg(expected, 8, 16)));
            }
        }
        QVERIFY2(!QFile::exists(m_portal.lastFile), "the portal's file is deleted");
        QCOMPARE(m_portal.lastOptions.value(QStringLiteral("interactive")).toBool(), false);
    }

    void everyFailureIsAnErrorThatNamesIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("neverSays");
        QTest::newRow("refused") << int(FakePortal::Answer::Refused) << "privacy settings" << "";
        // The portal runs and answered: installing or starting it is no
        // advice for its error.
        QTest::newRow("failed") << int(FakePortal::Answer::Failed) << "reported an error" << "install";
        QTest::newRow("no answer") << int(FakePortal::Answer::Silent) << "did not answer within 0.5 s" << "";
        QTest::newRow("not a picture") << int(FakePortal::Answer::NotAPicture) << "could not be read" << "";
    }

    void everyFailureIsAnErrorThatNamesIt()
    {
        QFETCH(int, answer);
        QFETCH(QString, says);
        QFETCH(QString, neverSays);
        registerPortal();
        m_portal.answer = FakePortal::Answer(answer);
        m_portal.lastFile.clear();
        PortalScreenReader reader(std::make_unique<X11DisplayLayout>(), std::chrono::milliseconds(500));
        const QString message = errorOf(reader, QRect(0, 0, 10, 10));
        QVERIFY2(message.contains(says), qPrintable(message));
        if (!neverSays.isEmpty())
            QVERIFY2(!message.contains(neverSays, Qt::CaseInsensitive), qPrintable(message));
        if (!m_portal.lastFile.isEmpty())
            QVERIFY2(!QFile::exists(m_portal.lastFile), "a file that was no picture is deleted too");
    }

    // Only the portal's answer to this request is deleted: a regular file
    // of this user's, new since the request. Whatever else an answer names
    // stays as it was, whether it reads as a picture or not.
    void deletesNoFileButThePortalsNewOne_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("aPicture");
        QTest::newRow("a picture from before the request") << "holiday.png" << true;
        QTest::newRow("a document from before the request") << "thesis.txt" << false;
        QTest::newRow("a new picture of another user") << "" << true;
    }

    void deletesNoFileButThePortalsNewOne()
    {
        QFETCH(QString, file);
        QFETCH(bool, aPicture);
        registerPortal();
        QByteArray before;
        if (file.isEmpty()) {
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            m_portal.answer = FakePortal::Answer::OthersPicture;
            file = m_folder.filePath(QStringLiteral("Screenshot.png"));
        } else {
            file = m_folder.filePath(file);
            if (aPicture) {
                QVERIFY(screenPicture(m_root, 1).save(file, "PNG"));
            } else {
                QFile document(file);
                QVERIFY(document.open(QIODevice::WriteOnly));
                document.write("Chapter 1\n");
            }
            before = contentOf(file);
            m_portal.answer = FakePortal::Answer::Named;
            m_portal.named = file;
            // The request comes later than the file, by the file system's
            // clock.
            QTRY_VERIFY(clockHasPassed(birthOf(file)));
        }
        PortalScreenReader reader(std::make_unique<X11DisplayLayout>(), std::chrono::milliseconds(5000));
        const QString message = errorOf(reader, QRect(0, 0, 10, 10));
        QVERIFY2(QFile::exists(file), "the file is gone");
        if (!before.isEmpty())
            QVERIFY2(contentOf(file) == before, "the file changed");
        QFile::remove(file);
        if (aPicture)
            QCOMPARE(message, QStringLiteral("(no error)"));
        else
            QVERIFY2(message.contains(QLatin1String("could not be read")), qPrintable(message));
    }

    // A named pipe would hold a reader that opens it until a writer comes.
    // The reader must refuse it without opening it, and leave it.
    void aNamedPipeIsNeitherReadNorDeleted()
    {
        registerPortal();
        m_portal.answer = FakePortal::Answer::NamedPipe;
        const QString pipe = m_folder.filePath(QStringLiteral("Screenshot.png"));
        PortalScreenReader reader(std::make_unique<X11DisplayLayout>(), std::chrono::milliseconds(5000));
        QString message;
        {
            const PipeReaderWatch watch(pipe);
            message = errorOf(reader, QRect(0, 0, 10, 10));
            QVERIFY2(!watch.sawAReader(), "the reader opened the named pipe");
        }
        struct stat info {};
        const bool kept = ::lstat(QFile::encodeName(pipe).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
        QFile::remove(pipe);
        QVERIFY2(kept, "the named pipe is gone");
        QVERIFY2(message.contains(QLatin1String("not a regular file")), qPrintable(message));
    }

    // The session bus ending (the desktop session going away) ends the
    // wait at once, with an error that says so, whether the portal's call
    // has returned yet or not. This ends the test's bus, so each case runs
    // in a process of its own (see CMakeLists.txt).
    void aBusThatDiesMidCallIsReportedAtOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("before the call returns") << int(FakePortal::Answer::BusDiesBeforeReply);
        QTest::newRow("while the answer is awaited") << int(FakePortal::Answer::BusDiesAwaitingAnswer);
    }

    void aBusThatDiesMidCallIsReportedAtOnce()
    {
        if (!qEnvironmentVariableIsSet("TINTLET_TEST_ENDS_THE_BUS"))
            QSKIP("ends the session bus, so runs alone in a process of its own");
        QFETCH(int, answer);
        registerPortal();
        m_portal.answer = FakePortal::Answer(answer);
        const std::chrono::milliseconds limit(20000);
        PortalScreenReader reader(std::make_unique<X11DisplayLayout>(), limit);
        QElapsedTimer clock;
        clock.start();
        const QString message = errorOf(reader, QRect(0, 0, 10, 10));
        QVERIFY2(message.contains(QLatin1String("session bus")), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("did not answer")), qPrintable(message));
        QVERIFY2(clock.elapsed() < limit.count(), "the error came only with the time limit");
    }

private:
    void registerPortal()
    {
        if (m_registered)
            return;
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &m_portal,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        m_registered = true;
    }

    static QString errorOf(PortalScreenReader& reader, const QRect& rect)
    {
        try {
            reader.read(rect);
        } catch (const ScreenReadError& error) {
            return QString::fromStdString(error.what());
        }
        return QStringLiteral("(no error)");
    }

    QTemporaryDir m_folder;
    QSize m_root;
    FakePortal m_portal;
    bool m_registered = false;
};

QTEST_MAIN(PortalScreenReaderTest)
#include "PortalScreenReaderTest.moc"
