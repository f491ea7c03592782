// The X server's screen read against a screen that shrinks under it: a read
// that fails part way must fail as a whole, never give a picture with the
// rest left black.

#include "platform/screen/X11ScreenReader.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdlib>

using platform::ScreenReadError;
using platform::X11ScreenReader;

namespace {

// Sets the size of Xvfb's one output, "screen", adding the mode first when
// it is new. Runs xrandr to its end without running Qt's event loop.
bool setScreenSize(QSize size)
{
    const QByteArray mode = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
    const QByteArray add = "xrandr --newmode " + mode + " 0 " + QByteArray::number(size.width()) + " 0 0 0 "
        + QByteArray::number(size.height()) + " 0 0 0 2>/dev/null; xrandr --addmode screen " + mode
        + " 2>/dev/null; ";
    return std::system((add + "xrandr --output screen --mode " + mode).constData()) == 0;
}

} // namespace

class X11ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 1.0);
        m_screen = screen->size();
    }

    // Qt learns of the new size only when its event loop next runs, so a
    // read right after the shrink still takes the screen for its old size,
    // as a read under way does when the screen shrinks: the rows past the
    // new bottom cannot be read. The read goes in bands of about 4 MiB (819
    // rows of 1280 pixels), so the first case fails in the first band and
    // the second in a later one, after rows were read.
    void aReadThatFailsPartWayFailsWhole_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("the first band fails") << 600;
        QTest::newRow("a later band fails") << 900;
    }

    void aReadThatFailsPartWayFailsWhole()
    {
        QFETCH(int, height);
        X11ScreenReader reader;
        QVERIFY(setScreenSize(QSize(m_screen.width(), height)));
        QString error;
        try {
            const QImage picture = reader.read(QRect(QPoint(0, 0), m_screen));
            error = QStringLiteral("(a picture of %1×%2)").arg(picture.width()).arg(picture.height());
        } catch (const ScreenReadError& e) {
            error = QString::fromUtf8(e.what());
        }
        QVERIFY(setScreenSize(m_screen));
        QTRY_COMPARE(QGuiApplication::primaryScreen()->size(), m_screen);
        QVERIFY2(error.contains(QLatin1String("could not be read whole")), qPrintable(error));
    }

private:
    QSize m_screen;
};

QTEST_MAIN(X11ScreenReaderTest)
#include "X11ScreenReaderTest.moc"
