#pragma once

#include "platform/widgets/ZoomGeometry.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

namespace pick {

// The magnifier of a pick from the screen: a small window beside the
// pointer, above everything, that input passes through. It shows the
// frozen picture around the pixel being picked, magnified, with that pixel
// and the square a pick averages over outlined, and below it what a pick
// there gives: the colour, its place and the zoom.
class Lens : public QWidget {
    Q_OBJECT

public:
    Lens();

    // What the lens shows; each change repaints the lens alone.
    struct Shown {
        // The picture shown, which must outlive what the lens shows of it;
        // none between monitors.
        const QImage* picture = nullptr;
        QPoint centre;   // the pixel being picked, in picture pixels
        int zoom = 8;
        int square = 1;  // the averaging square's side, in pixels
        QString lines[4];
        // The colour a pick gives, shown as a swatch; none off every
        // monitor.
        std::optional<QRgb> colour;
    };
    void setShown(const Shown& shown);

    // The lens's size in logical pixels.
    static QSize lensSize();
    // The magnified area's size in logical pixels.
    static QSize magnifiedSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shown m_shown;
};

} // namespace pick
