#include "PatternWindow.h"

#include "platform/screen/X11ScreenReader.h"
#include "platform/x11/X11.h"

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
    paintVariant(0);
    show();
    lower();
    if (!QTest::qWaitForWindowExposed(this))
        qWarning("the pattern window did not show");
    waitUntilOnScreen();
}

void PatternWindow::setVariant(int variant)
{
    paintVariant(variant);
    waitUntilOnScreen();
}

void PatternWindow::paintVariant(int variant)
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
    // The X server paints the pattern itself where a window that covered it
    // goes away, as it paints a desktop's background: a read right after
    // the capture window has left sees the pattern, however long this
    // process takes to repaint.
    if (!platform::x11::setBackgroundPicture(this, m_image))
        qWarning("the pattern cannot be the window's background");
    update();
}

void PatternWindow::waitUntilOnScreen()
{
    // The screen's first and last pixels, at corners that the tests' windows
    // leave free, are the first and the last the pattern's picture reaches
    // the X server with. A busy machine takes a while to paint and send it.
    const QPoint corners[] = {{0, 0}, {m_image.width() - 1, m_image.height() - 1}};
    platform::X11ScreenReader screen;
    const auto shown = [&] {
        for (const QPoint& corner : corners) {
            const QImage pixel = screen.read(QRect(corner, QSize(1, 1)));
            if ((pixel.pixel(0, 0) & 0xFFFFFF) != (patternAt(corner.x(), corner.y(), m_variant) & 0xFFFFFF))
                return false;
        }
        return true;
    };
    if (!QTest::qWaitFor(shown, 30000))
        qWarning("the screen does not show the pattern's variant %d", m_variant);
}

void PatternWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(QPointF(0, 0), m_image);
}
