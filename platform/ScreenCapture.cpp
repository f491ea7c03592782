#include "ScreenCapture.h"

#include "Form.h"
#include "ScreenReader.h"
#include "ScreenReaderFactory.h"
#include "ScreenWait.h"
#include "X11.h"

#include <vector>

namespace platform {
namespace {

// Keeps windows off the screen for as long as it lives and puts every one
// of them back when it ends, however the read in between ended.
class WindowsOffScreen {
public:
    explicit WindowsOffScreen(std::initializer_list<Form*> windows)
        : m_windows(windows)
    {
        for (Form* window : m_windows)
            window->hideNative();
    }
    ~WindowsOffScreen()
    {
        for (Form* window : m_windows)
            window->showNative();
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

QImage ScreenCapture::capture(std::initializer_list<Form*> windows, const QRect& rect)
{
    const WindowsOffScreen away(windows);
    // A window of ours that kept the focus while off the screen would take
    // key presses meant for whatever the user sees in its place.
    x11::dropInputFocus();
    waitForScreen(screenSettleMs());
    return m_reader->read(rect);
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
