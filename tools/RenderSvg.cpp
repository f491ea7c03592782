// tintlet_render_svg: renders an SVG file to a PNG file of a given size.
//
//   tintlet_render_svg IN.svg OUT.png SIZE
//   tintlet_render_svg IN.svg OUT.png WIDTHxHEIGHT
//   tintlet_render_svg IN.svg OUT.raw WIDTHxHEIGHT [--background RRGGBB]
//
// The build runs it to make the pixel icons from the vector art, so that
// every size comes from the one drawing. It opens no display: build
// machines have none. The drawing is scaled to fit the size, keeping its
// proportions, centred on a transparent background.
//
// OUT.raw is a picture for the program to embed (see platform/Art.h): the
// drawing stretched over the whole picture, drawn exactly as the program
// would draw it at run time, premultiplied on a transparent background or,
// with --background, in 24 bits on that colour. The program then needs no
// SVG renderer, and no image decoder, to show its art.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <optional>

namespace {

constexpr int maxSide = 8192;

int usage()
{
    std::fputs("usage: tintlet_render_svg IN.svg OUT.png SIZE|WIDTHxHEIGHT\n"
               "       tintlet_render_svg IN.svg OUT.raw SIZE|WIDTHxHEIGHT [--background RRGGBB]\n",
               stderr);
    return 2;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "tintlet_render_svg: %s\n", qPrintable(message));
    return 1;
}

std::optional<QSize> parseSize(const QString& text)
{
    const qsizetype cross = text.indexOf(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    const int width = (cross < 0 ? text : text.left(cross)).toInt(&widthOk);
    const int height = (cross < 0 ? text : text.mid(cross + 1)).toInt(&heightOk);
    if (!widthOk || !heightOk || width < 1 || height < 1 || width > maxSide || height > maxSide)
        return std::nullopt;
    return QSize(width, height);
}

// The place of the drawing inside the picture: as large as fits, centred.
QRectF fitted(const QSizeF& drawing, const QSize& picture)
{
    const QSizeF scaled = drawing.isEmpty() ? QSizeF(picture)
                                            : drawing.scaled(QSizeF(picture), Qt::KeepAspectRatio);
    return QRectF(QPointF((picture.width() - scaled.width()) / 2, (picture.height() - scaled.height()) / 2),
                  scaled);
}

// The drawing as the program draws its art: stretched over the whole
// picture, with the renderer's own settings and nothing added, so that the
// pixels are the very ones a run-time rendering gives.
QImage programPicture(QSvgRenderer& renderer, QSize size, std::optional<QColor> background)
{
    QImage picture(size, background ? QImage::Format_RGB888 : QImage::Format_ARGB32_Premultiplied);
    if (background)
        picture.fill(*background);
    else
        picture.fill(0);
    QPainter painter(&picture);
    if (background)
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    else
        renderer.render(&painter);
    return picture;
}

// The raw form platform/Art.cpp reads: width, height, bytes per line and
// the QImage format, each as 32 bits little-endian, then the lines as the
// picture holds them.
bool writeRaw(const QImage& picture, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const quint32 header[] = {
        qToLittleEndian(quint32(picture.width())), qToLittleEndian(quint32(picture.height())),
        qToLittleEndian(quint32(picture.bytesPerLine())), qToLittleEndian(quint32(picture.format())),
    };
    return file.write(reinterpret_cast<const char*>(header), sizeof header) == qint64(sizeof header)
        && file.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes())
               == picture.sizeInBytes()
        && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool raw = arguments.size() >= 3 && arguments[2].endsWith(QLatin1String(".raw"));
    std::optional<QColor> background;
    if (raw && arguments.size() == 6 && arguments[4] == QLatin1String("--background")) {
        background = QColor(QLatin1Char('#') + arguments[5]);
        if (!background->isValid())
            return fail(QStringLiteral("the background must be RRGGBB: %1").arg(arguments[5]));
    } else if (arguments.size() != 4) {
        return usage();
    }
    const std::optional<QSize> size = parseSize(arguments[3]);
    if (!size)
        return fail(QStringLiteral("size must be N or WIDTHxHEIGHT, each 1 to %1: %2").arg(maxSide).arg(arguments[3]));

    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read an SVG drawing from %1").arg(arguments[1]));

    if (raw) {
        if (!writeRaw(programPicture(renderer, *size, background), arguments[2]))
            return fail(QStringLiteral("cannot write %1").arg(arguments[2]));
        return 0;
    }

    QImage picture(*size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, fitted(renderer.viewBoxF().size(), *size));
    }
    if (!picture.convertedTo(QImage::Format_ARGB32).save(arguments[2], "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(arguments[2]));
    return 0;
}
