#include "ScreenCapture.h"

#include "platform/forms/Form.h"
#include "ScreenReader.h"
#include "ScreenReaderFactory.h"
#include "ScreenWait.h"
#include "platform/x11/X11.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScreenCapture)
};

} // namespace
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
    explicit WindowsOffScreen(std::vector<Form*> windows)
        : m_windows(std::move(windows))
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
    settle(std::vector<QWidget*>(windows.begin(), windows.end()));
    QImage read = m_reader->read(rect);
    if (beforeBack)
        beforeBack(read);
    return read;
}

void ScreenCapture::captureDesktop(const std::vector<Form*>& windows,
                                   const std::function<void(DesktopPicture&)>& whileAway)
{
    const WindowsOffScreen away(windows);
    if (!windows.empty())
        settle(std::vector<QWidget*>(windows.begin(), windows.end()));
#ifdef __GLIBC__
    // The read passes the screen through replies of a few megabytes each,
    // which the C library would keep for later use once freed, beside the
    // picture; buffers that large go back to the system at once.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    DesktopPicture desktop = m_reader->readDesktop();
    // A reader with no display to read gives nothing, where a snapshot
    // would show white; a pick has nothing to pick from.
    const bool nothing = desktop.monitors.empty()
        || std::any_of(desktop.monitors.begin(), desktop.monitors.end(),
                       [](const MonitorPicture& m) { return m.pixels.isNull(); });
    if (nothing)
        throw ScreenReadError(
            Texts::tr("The screen could not be read: there is no X display to read it from.").toStdString());
    whileAway(desktop);
}

void ScreenCapture::settle(const std::vector<QWidget*>& windows)
{
    // A window of ours that kept the focus while off the screen would take
    // key presses meant for whatever the user sees in its place.
    x11::dropInputFocus();
    // A busy window manager can take a window's frame away after the pause
    // for the screen, and a read would see the window's last picture inside
    // it. A manager that never does still gets its read, a while later.
    waitForWindowsToLeave(windows, kLeaveTimeoutMs);
    waitForScreen(screenSettleMs());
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
