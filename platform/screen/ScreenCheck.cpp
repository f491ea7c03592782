/*
 * Runs the screen check and prints its lines. The session line comes from environment variables
 * alone. The check then asks the reader factory for its choice, times one read of the whole X
 * screen through that reader and judges from the pixels whether the read saw anything real. Each
 * line is written through print(), and each step flushes the stream so its lines are out before
 * the next step runs.
 */
#include "ScreenCheck.h"

#include "ScreenReader.h"
#include "ScreenReaderFactory.h"

#include "platform/system/Translations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <exception>

namespace platform {
namespace {

// The lines of the check, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScreenCheck)
};

// The newline is added before the text is converted, so each line goes out in the locale's 8-bit
// encoding in a single fputs.
void print(std::FILE* out, const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), out);
}

// qEnvironmentVariable gives an empty string both for an unset variable and for an empty one, so
// both print as the translated "(not set)".
QString variable(const char* name, const Translations& translations)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? translations.translate("ScreenCheck", "(not set)") : value;
}

// The whole X screen in its own pixels: every output, as a screen-wide
// read takes it.
QRect wholeScreen()
{
    // Without a primary screen there is nothing to measure, and the rectangle is empty.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect all = screen->virtualGeometry();
    const qreal ratio = screen->devicePixelRatio();
    // The far corner of the logical virtual desktop, times the device pixel ratio, measured from
    // (0, 0), so any space left of or above an offset desktop is included. Example: a 1280×720
    // desktop at (0, 0) with ratio 1.5 gives 1920×1080.
    return QRect(QPoint(0, 0), QSize(qRound((all.x() + all.width()) * ratio), qRound((all.y() + all.height()) * ratio)));
}

bool severalColours(const QImage& picture)
{
    // Converting to RGB32 lets every format, palette ones included, be compared as plain colour
    // values. A null picture, or a conversion that gave none, counts as one colour.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return false;
    const QRgb first = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        // In RGB32 each pixel is one QRgb, so a row can be walked as an array of them. The loop
        // stops at the first pixel that differs from the top-left one.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] != first)
                return true;
        }
    }
    return false;
}

} // namespace

void printSessionLine(std::FILE* out, const Translations& translations)
{
    // Wayland is judged as onWaylandDesktop() judges it, and it is tested before DISPLAY, because
    // on a Wayland desktop XWayland sets DISPLAY too.
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const auto value = [&](const char* name) { return variable(name, translations); };
    QString line;
    if (wayland)
        line = translations
                   .translate("ScreenCheck", "Session: Wayland (WAYLAND_DISPLAY=%1, XDG_SESSION_TYPE=%2, "
                                             "XDG_CURRENT_DESKTOP=%3, DISPLAY=%4)")
                   .arg(value("WAYLAND_DISPLAY"), value("XDG_SESSION_TYPE"), value("XDG_CURRENT_DESKTOP"),
                        value("DISPLAY"));
    else if (x11)
        line = translations.translate("ScreenCheck", "Session: X11 (DISPLAY=%1, XDG_SESSION_TYPE=%2)")
                   .arg(value("DISPLAY"), value("XDG_SESSION_TYPE"));
    else
        line = translations.translate("ScreenCheck", "Session: none (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    print(out, line);
    std::fflush(out);
}

void printNoDisplay(std::FILE* out, const Translations& translations)
{
    print(out, translations.translate("ScreenCheck", "Result: the screen cannot be read: Tintlet needs an X display "
                                                     "(DISPLAY), which XWayland gives on a Wayland desktop."));
    std::fflush(out);
}

int checkScreen(std::FILE* out)
{
    // The factory may contact the compositor here. The readers it passed over are printed in the
    // order it tried them, before the one it chose.
    ScreenReaderChoice choice = chooseScreenReader();
    for (const PassedOverReader& passed : choice.passedOver)
        print(out, Texts::tr("Not used: %1: %2").arg(passed.reader, passed.reason));
    print(out, Texts::tr("Chosen: %1").arg(choice.name));

    const QRect screen = wholeScreen();
    QElapsedTimer timer;
    // The timer starts just before the read, so the time printed is the read alone. nsecsElapsed()
    // / 1e6 keeps the fraction, which is printed with one decimal.
    timer.start();
    try {
        const QImage picture = choice.reader->read(screen);
        const double ms = timer.nsecsElapsed() / 1e6;
        print(out, Texts::tr("Test read: %1x%2 pixels in %3 ms, %4")
                       .arg(picture.width())
                       .arg(picture.height())
                       .arg(ms, 0, 'f', 1)
                       .arg(severalColours(picture)
                                ? Texts::tr("more than one colour")
                                : Texts::tr("one colour only (a blank screen, or no real pixels)")));
    } catch (const ScreenReadError& error) {
        // Only ScreenReadError is caught here; any other exception leaves checkScreen.
        print(out, Texts::tr("Test read: failed: %1").arg(QString::fromStdString(error.what())));
        print(out, Texts::tr("Result: the screen cannot be read."));
        std::fflush(out);
        return 1;
    }
    print(out, Texts::tr("Result: the screen can be read."));
    // The read worked, but a flush that fails still gives 1.
    return std::fflush(out) == 0 ? 0 : 1;
}

} // namespace platform
