#include "PatternWindow.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

QRgb patternAt(int x, int y, int variant)
{
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) * 40 + (y >> 8) * 9 + variant * 100 + 5) & 0xFF);
}

PatternWindow::PatternWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(screen()->geometry());
    setVariant(0);
    show();
    lower();
    if (!QTest::qWaitForWindowExposed(this))
        qWarning("the pattern window did not show");
}

void PatternWindow::setVariant(int variant)
{
    const qreal ratio = devicePixelRatioF();
    QImage image(qRound(width() * ratio), qRound(height() * ratio), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = patternAt(x, y, variant);
    }
    image.setDevicePixelRatio(ratio);
    m_image = image;
    m_variant = variant;
    update();
    QTest::qWait(50);
}

void PatternWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(QPointF(0, 0), m_image);
}
