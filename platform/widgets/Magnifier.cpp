#include "Magnifier.h"

#include <QImage>
#include <QPainter>

namespace platform {

void paintZoomed(QPainter& painter, const QImage& picture, const ZoomedView& view, const QRect& target)
{
    painter.save();
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect shown(view.picturePoint(QPoint(0, 0)), view.picturePoint(QPoint(target.width() - 1, target.height() - 1)));
    const QRect part = shown.intersected(picture.rect());
    if (part != shown)
        painter.fillRect(target, QColor::fromRgb(kBeyondPicture));
    if (!part.isEmpty()) {
        const QRect onView(view.viewRect(part.topLeft()).topLeft() + target.topLeft(), part.size() * view.zoom);
        // A picture drawn at its own size needs no scaling, and a scaled
        // one with Qt's default hints is sampled, never blended.
        QImage unscaled = picture;
        unscaled.setDevicePixelRatio(1.0);
        painter.drawImage(QRectF(onView), unscaled, QRectF(part));
    }
    if (view.zoom >= kGridZoom) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QPen grid(QColor(0, 0, 0, 48), 1);
        grid.setCosmetic(true);
        painter.setPen(grid);
        const QPoint first = view.viewRect(shown.topLeft()).topLeft() + target.topLeft();
        for (int x = first.x(); x <= target.right(); x += view.zoom)
            painter.drawLine(x, target.top(), x, target.bottom());
        for (int y = first.y(); y <= target.bottom(); y += view.zoom)
            painter.drawLine(target.left(), y, target.right(), y);
    }
    painter.restore();
}

void outlinePixels(QPainter& painter, const ZoomedView& view, const QRect& target, const QRect& pixels)
{
    const QRect first = view.viewRect(pixels.topLeft());
    const QRect area(first.topLeft() + target.topLeft(), pixels.size() * view.zoom);
    painter.save();
    painter.setClipRect(target);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    // Lines are drawn on the pixels right and below the given corner; the
    // black one runs just outside the area, the white one outside that.
    QPen pen(QColor(Qt::black), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    pen.setColor(Qt::white);
    painter.setPen(pen);
    painter.drawRect(area.adjusted(-2, -2, 1, 1));
    painter.restore();
}

ZoomedView centredView(QPoint centre, int zoom, QSize size)
{
    // The centre pixel's cell starts where a cell centred in the target
    // would.
    const QPoint cellCorner((size.width() - zoom) / 2, (size.height() - zoom) / 2);
    return {zoom, centre * zoom - cellCorner};
}

void devicePixels(QPainter& painter, qreal ratio)
{
    if (ratio != 1.0)
        painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
}

} // namespace platform
