#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

class Form;
class ScreenReader;
struct DesktopPicture;

// Reads the screen as it is beneath the program's own windows: the windows
// go off the screen, the screen settles, the pixels are read, and the
// windows come back. Both the capture window's snapshot and the full-screen
// capture go through the program's one instance, screenCapture().
class ScreenCapture {
public:
    explicit ScreenCapture(std::unique_ptr<ScreenReader> reader);
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // Takes `windows` off the screen in the order given, takes the keyboard
    // focus from every window of ours, waits until the window manager has
    // taken them away (2 s at most), waits screenSettleMs() for the screen
    // to settle and reads `rect` (device pixels of the whole screen). The
    // windows come back, each whatever its state before, also when the read
    // throws: a program whose windows all stayed hidden could not be reached
    // any more. The read's error goes on to the caller. `beforeBack`, when
    // given, sees what was read while the windows are still away.
    QImage capture(std::initializer_list<Form*> windows, const QRect& rect,
                   const std::function<void(const QImage&)>& beforeBack = {});

    // Reads the whole desktop, every monitor, with `windows` off the screen
    // as capture() takes them, and runs `whileAway` with the picture while
    // they are still away: a pick from the screen shows the picture in
    // their place for as long as it lasts. The windows come back when it
    // returns or throws. With no windows to take away the screen is read at
    // once, without the wait.
    void captureDesktop(const std::vector<Form*>& windows, const std::function<void(DesktopPicture&)>& whileAway);

    QRect primaryDisplay();
    QImage::Format pictureFormat();

    ScreenReader& reader() { return *m_reader; }
    // Reads through `reader` from now on; tests put a fake here.
    void setReader(std::unique_ptr<ScreenReader> reader);

private:
    // After windows went away: the keyboard focus dropped, the screen's
    // time to settle waited.
    void settle(const std::vector<QWidget*>& windows);

    std::unique_ptr<ScreenReader> m_reader;
};

// The program's screen capture, reading through makeScreenReader()'s choice.
ScreenCapture& screenCapture();

} // namespace platform
