#include "DisplayCheck.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <cstdio>

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DisplayCheck)
};

} // namespace

bool canDrawOnDisplay()
{
    // Asking the window system for the surface a window would draw on is
    // the one sure answer; the window is never shown. What Qt says about
    // the display meanwhile is left out: the one line below says it all.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    bool drawable = false;
    {
        QWindow probe;
        probe.setSurfaceType(QSurface::RasterSurface);
        probe.create();
        QBackingStore store(&probe);
        store.resize(QSize(1, 1));
        // Under a scale factor other than 1 the surface exists only while
        // a paint is under way.
        store.beginPaint(QRegion(0, 0, 1, 1));
        const QPaintDevice* surface = store.paintDevice();
        drawable = surface && surface->paintEngine();
        store.endPaint();
    }
    qInstallMessageHandler(previous);
    if (drawable)
        return true;

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QString line = Texts::tr("tintlet: cannot draw on this display (a depth of %1 bits); Tintlet needs a "
                                   "true-colour display of 15 bits or more\n")
                             .arg(screen ? screen->depth() : 0);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return false;
}

} // namespace platform
