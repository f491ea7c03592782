// The two save buttons on the real windows: what "Save picture" writes from
// the capture window, and what the full-screen capture leaves of the
// capture window. The save dialog is answered through the X server, as a
// person answers it.

#include "AppFixture.h"
#include "XInput.h"

#include "app/mainf.h"
#include "capture/dcf.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/ImageView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <memory>

using namespace platform;

namespace {

// Answers the save dialog once it is shown and has the keyboard, with
// `keys` typed into its file-name box (nothing when empty) and then
// `finalKey` pressed. The dialog runs modally inside the button's click, so
// the answer is set up before the click and given from inside the dialog's
// event loop.
void answerSaveDialog(const QString& keys, const QString& finalKey)
{
    QFileDialog* dialog = MainForm->saveDialog();
    auto* poll = new QTimer(dialog);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, dialog, [dialog, poll, keys, finalKey] {
        if (!dialog->isVisible() || QApplication::activeWindow() != dialog
            || !qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            return;
        poll->stop();
        poll->deleteLater();
        if (!keys.isEmpty())
            xinput::type(keys);
        xinput::key(finalKey);
    });
    poll->start();
    // A dialog that the keys did not close must not leave the test hanging.
    QTimer::singleShot(15000, dialog, [dialog, poll = QPointer<QTimer>(poll)] {
        if (poll)
            poll->deleteLater();
        if (dialog->isVisible())
            dialog->reject();
    });
}

quint32 u32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 u16At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_app = std::make_unique<AppFixture>();
        m_app->waitUntilReady();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }
    void cleanup()
    {
        m_app.reset();
        m_folder.reset();
    }

    void savePictureWritesTheCaptureWindowsPictureAtItsOwnDepth_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("shown 1:1") << 1;
        // Magnified on the screen, the picture saves 1:1 all the same.
        QTest::newRow("shown magnified 16 times") << 16;
    }

    void savePictureWritesTheCaptureWindowsPictureAtItsOwnDepth()
    {
        QFETCH(int, zoom);
        if (zoom > 1) {
            xinput::moveTo(dcform->img1, {60, 40});
            for (int turns = 0; dcform->img1->zoomedView().zoom < zoom && turns < 10; ++turns)
                xinput::xdotool({QStringLiteral("click"), QStringLiteral("4")});
            QCOMPARE(dcform->img1->zoomedView().zoom, zoom);
        }
        const QImage picture = dcform->img1->picture();
        // A 24-bit screen's compatible bitmap keeps a spare byte per pixel.
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        QCOMPARE(picture.size(), dcform->img1->pixelSize());
        const QString path = m_folder->filePath(QStringLiteral("shot.bmp"));

        answerSaveDialog(path, QStringLiteral("Return"));
        xinput::click(MainForm->save_but, {20, 12});

        QCOMPARE(m_app->errors, QStringList());
        const QByteArray file = readFile(path);
        QVERIFY2(file.size() >= 54, "no BMP file was written");
        const int width = picture.width();
        const int height = picture.height();
        QCOMPARE(u32At(file, 10), 54u);                        // bfOffBits: no colour table
        QCOMPARE(int(u32At(file, 18)), width);                 // biWidth
        QCOMPARE(int(u32At(file, 22)), height);                // biHeight, rows bottom-up
        QCOMPARE(u16At(file, 28), quint16(32));                // biBitCount
        QCOMPARE(u32At(file, 34), quint32(4 * width * height)); // biSizeImage
        QCOMPARE(u32At(file, 2), quint32(file.size()));        // bfSize
        QCOMPARE(file.size(), 54 + 4 * width * height);
        for (int y = 0; y < height; ++y) {
            const char* row = file.constData() + 54 + std::ptrdiff_t(height - 1 - y) * 4 * width;
            for (int x = 0; x < width; ++x) {
                const QRgb expected = picture.pixel(x, y);
                const QRgb written = qRgb(quint8(row[4 * x + 2]), quint8(row[4 * x + 1]), quint8(row[4 * x]));
                if (written != (expected | 0xFF000000u))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, the picture has %4")
                                         .arg(x).arg(y).arg(written, 8, 16).arg(expected, 8, 16)));
            }
        }
    }

    void savePictureWithNoPictureWritesNothingAndReportsNothing()
    {
        // Hidden, as the window menu hides it, the capture window does not
        // paint, so no paint step takes a new picture behind the test's back.
        dcform->closeForm();
        dcform->discardSnapshot();
        QVERIFY(!dcform->img1->hasPicture());

        answerSaveDialog(m_folder->filePath(QStringLiteral("shot.bmp")), QStringLiteral("Return"));
        xinput::click(MainForm->save_but, {20, 12});

        QVERIFY(!MainForm->saveDialog()->isVisible());
        QCOMPARE(m_app->errors, QStringList());
        QCOMPARE(entriesOf(m_folder->path()), QStringList());
        QVERIFY(!dcform->img1->hasPicture());
    }

    void fullScreenCaptureLeavesTheCaptureWindowsPictureAlone_data()
    {
        QTest::addColumn<bool>("hiddenByWindowMenu");
        QTest::newRow("capture window shown") << false;
        QTest::newRow("capture window hidden by the window menu") << true;
    }

    void fullScreenCaptureLeavesTheCaptureWindowsPictureAlone()
    {
        QFETCH(bool, hiddenByWindowMenu);
        if (hiddenByWindowMenu) {
            MainForm->hsc1->trigger();
            QTRY_VERIFY(!dcform->isOnScreen());
        }
        // The same image data, not merely equal pixels: nothing redrew it.
        const qint64 pictureKey = dcform->img1->picture().cacheKey();
        const qint64 snapshotKey = dcform->snapshot().cacheKey();

        answerSaveDialog(QString(), QStringLiteral("Escape"));
        xinput::click(MainForm->full_but, {20, 12});

        QVERIFY(!MainForm->saveDialog()->isVisible());
        QVERIFY(MainForm->isOnScreen());
        QVERIFY(dcform->isOnScreen());
        QCOMPARE(dcform->img1->picture().cacheKey(), pictureKey);
        QCOMPARE(dcform->snapshot().cacheKey(), snapshotKey);
        QCOMPARE(m_app->errors, QStringList());
        QCOMPARE(entriesOf(m_folder->path()), QStringList());
    }

private:
    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(SavingTest)
#include "SavingTest.moc"
