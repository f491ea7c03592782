// The art the build renders and embeds against the same drawings rendered
// at run time by Qt's SVG support, as the program once did: every icon at
// every size, scale and look the program asks for, and the About logo, must
// be the very same pixels.

#include "platform/widgets/Art.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace platform;

namespace {

// Builds an absolute path under TINTLET_SOURCE_DIR, so the reference drawings are read from the
// source tree, not from the embedded resources.
QString drawing(const char* path)
{
    return QStringLiteral(TINTLET_SOURCE_DIR "/") + QLatin1String(path);
}

// Pixels and the scale they are meant for, in one comparable form.
QImage pixels(const QPixmap& pixmap)
{
    // Converting to one premultiplied ARGB format lets pixmaps from the two sources compare pixel
    // for pixel with ==.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixmap.devicePixelRatio());
    return image;
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void icons_data()
    {
        // Each row pairs a reference drawing with the resource stem artIcon reads. An empty
        // disabled column means the icon has no drawing of its own for the disabled look.
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QString>("disabledSvg");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("disabledStem");
        QTest::addColumn<QSize>("designSize");
        QTest::addColumn<QList<QSize>>("sizes");

        const QList<QSize> toolbar = {{20, 20}};
        for (const char* glyph : {"save", "forms", "fullscreen", "update"}) {
            const QString name = QLatin1String(glyph);
            QTest::newRow(glyph) << drawing("app/art/") + name + QLatin1String(".svg") << QString()
                                 << QStringLiteral(":/app/art/") + name << QString() << QSize(20, 20) << toolbar;
        }
        QTest::newRow("about") << drawing("app/art/about.svg") << QString() << QStringLiteral(":/app/art/about")
                               << QString() << QSize(18, 17) << QList<QSize>{{18, 17}};
        QTest::newRow("ok") << drawing("about/art/ok.svg") << drawing("about/art/ok-disabled.svg")
                            << QStringLiteral(":/about/art/ok") << QStringLiteral(":/about/art/ok-disabled")
                            << QSize(18, 18) << QList<QSize>{{18, 18}};
        // The sizes the window system is handed the window icon at.
        QTest::newRow("window icon") << drawing("app/art/tintlet.svg") << QString()
                                     << QStringLiteral(":/app/art/tintlet") << QString() << QSize(32, 32)
                                     << QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
    }

    void icons()
    {
        QFETCH(QString, svg);
        QFETCH(QString, disabledSvg);
        QFETCH(QString, stem);
        QFETCH(QString, disabledStem);
        QFETCH(QSize, designSize);
        QFETCH(QList<QSize>, sizes);

        // The reference icon takes its disabled drawing only at the design size and only for
        // Disabled mode, the same parts artIcon is given.
        QIcon drawn(svg);
        if (!disabledSvg.isEmpty())
            drawn.addFile(disabledSvg, designSize, QIcon::Disabled);
        const QIcon embedded = artIcon(stem, designSize, disabledStem);
        // Every size is checked at ratios 1 and 2 in three modes. Without a disabled drawing,
        // Disabled compares the look each icon derives for itself.
        for (QSize size : sizes) {
            for (qreal ratio : {1.0, 2.0}) {
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                    const QImage expected = pixels(drawn.pixmap(size, ratio, mode));
                    const QImage actual = pixels(embedded.pixmap(size, ratio, mode));
                    QVERIFY(!expected.isNull());
                    QCOMPARE(actual.size(), expected.size());
                    QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
                    QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 at %2x%3, scale %4, mode %5 differs")
                                                                .arg(stem).arg(size.width()).arg(size.height())
                                                                .arg(ratio).arg(int(mode))));
                }
            }
            // The sizes the two icons would actually use must agree as well.
            QCOMPARE(embedded.actualSize(size), drawn.actualSize(size));
        }
        // The embedded icon lists no sizes of its own.
        QVERIFY(embedded.availableSizes().isEmpty());
    }

    void logo()
    {
        // The reference logo is drawn over the blue (51, 102, 154) background into a 117×64 RGB888
        // image. The painter is scoped so it finishes before the comparison.
        QImage expected(117, 64, QImage::Format_RGB888);
        expected.fill(QColor(51, 102, 154));
        QSvgRenderer renderer(drawing("about/art/logo.svg"));
        {
            QPainter p(&expected);
            renderer.render(&p, QRectF(0, 0, 117, 64));
        }
        // The embedded raw picture must match the reference in both format and every pixel.
        const QImage actual = artPicture(QStringLiteral(":/about/art/logo-117x64.raw"));
        QCOMPARE(actual.format(), expected.format());
        QVERIFY(actual == expected);
    }

    // A missing or damaged picture is no picture, not a crash.
    void missingPicture()
    {
        // A path with no resource, and a resource that is not a raw picture, both give a null
        // image.
        QVERIFY(artPicture(QStringLiteral(":/no/such/picture.raw")).isNull());
        QVERIFY(artPicture(QStringLiteral(":/app/art/tintlet.svg")).isNull());
    }
};

// Runs each private slot in turn as a test.
QTEST_MAIN(ArtTest)
#include "ArtTest.moc"
