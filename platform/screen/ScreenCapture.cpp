#include "ScreenCapture.h"

#include "platform/forms/Form.h"
#include "ScreenReader.h"
#include "ScreenReaderFactory.h"
#include "ScreenWait.h"
#include "platform/x11/X11.h"

#include <vector>

namespace platform {
namespace {

// How long a snapshot waits at most for the window manager to take the
// program's windows off the screen.
constexpr int kLeaveTimeoutMs = 2000;

// Keeps windows off the screen for as long as it lives and puts every one
// of them back when it ends, however the read in between ended. A
// compositor that fades a withdrawn window out would still show it to a
// read made within the fade (GNOME fades a normal window for 150 ms, and
// on a busy machine draws its first frame only after the wait), so the
// windows turn transparent before they go, and opaque again before they
// come back.
class WindowsOffScreen {
public:
    explicit WindowsOffScreen(std::initializer_list<Form*> windows)
        : m_windows(windows)
    {
        for (Form* window : m_windows) {
            x11::setCompositedTransparent(window, true);
            window->hideNative();
        }
    }
    ~WindowsOffScreen()
    {
        for (Form* window : m_windows) {
            x11::setCompositedTransparent(window, false);
            window->showNative();
        }
    }
    WindowsOffScreen(const WindowsOffScreen&) = delete;
    WindowsOffScreen& operator=(const WindowsOffScreen&) = delete;

private:
    std::vector<Form*> m_windows;
};

} // namespace

ScreenCapture::ScreenCapture(std::unique_ptr<ScreenReader> reader)
    : m_reader(std::move(reader))
{
}

ScreenCapture::~ScreenCapture() = default;

QImage ScreenCapture::capture(std::initializer_list<Form*> windows, const QRect& rect,
                             const std::function<void(const QImage&)>& beforeBack)
{
    const WindowsOffScreen away(windows);
    // A window of ours that kept the focus while off the screen would take
    // key presses meant for whatever the user sees in its place.
    x11::dropInputFocus();
    // A busy window manager can take a window's frame away after the pause
    // for the screen, and a read would see the window's last picture inside
    // it. A manager that never does still gets its read, a while later.
    waitForWindowsToLeave(std::vector<QWidget*>(windows.begin(), windows.end()), kLeaveTimeoutMs);
    waitForScreen(screenSettleMs());
    QImage read = m_reader->read(rect);
    if (beforeBack)
        beforeBack(read);
    return read;
}

QRect ScreenCapture::primaryDisplay()
{
    return m_reader->primaryDisplay();
}

QImage::Format ScreenCapture::pictureFormat()
{
    return m_reader->pictureFormat();
}

void ScreenCapture::setReader(std::unique_ptr<ScreenReader> reader)
{
    m_reader = std::move(reader);
}

ScreenCapture& screenCapture()
{
    static ScreenCapture instance(makeScreenReader());
    return instance;
}

} // namespace platform
