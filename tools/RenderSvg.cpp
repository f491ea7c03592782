// tintlet_render_svg: renders an SVG file to a PNG file of a given size.
//
//   tintlet_render_svg IN.svg OUT.png SIZE
//   tintlet_render_svg IN.svg OUT.png WIDTHxHEIGHT
//
// The build runs it to make the pixel icons from the vector art, so that
// every size comes from the one drawing. It opens no display: build
// machines have none. The drawing is scaled to fit the size, keeping its
// proportions, centred on a transparent background.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

constexpr int maxSide = 8192;

int usage()
{
    std::fputs("usage: tintlet_render_svg IN.svg OUT.png SIZE|WIDTHxHEIGHT\n", stderr);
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return usage();
    const std::optional<QSize> size = parseSize(arguments[3]);
    if (!size)
        return fail(QStringLiteral("size must be N or WIDTHxHEIGHT, each 1 to %1: %2").arg(maxSide).arg(arguments[3]));

    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read an SVG drawing from %1").arg(arguments[1]));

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
