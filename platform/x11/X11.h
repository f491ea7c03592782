#pragma once

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QImage;
class QWidget;

// The few X11 services Qt does not offer as we need them. Every function is
// safe to call when the application does not run on X11: it then answers
// with an empty or neutral value.
namespace platform::x11 {

bool available();

// Sends every request made so far and waits until the X server has
// handled them.
void sync();

// The frame the window manager puts around `window`, in device pixels, as
// the EWMH _NET_FRAME_EXTENTS property gives it; nothing while the manager
// has not said.
std::optional<QMargins> readFrameExtents(QWidget* window);

// The same for a window that may never have been mapped: the manager is
// asked first (_NET_REQUEST_FRAME_EXTENTS) and its answer awaited briefly.
std::optional<QMargins> requestFrameExtents(QWidget* window);

// The same for several windows in one exchange: every question goes out
// before any answer is awaited, so the manager's answers come in the time
// one of them takes. The answers are in the order of `windows`.
std::vector<std::optional<QMargins>> requestFrameExtents(const std::vector<QWidget*>& windows);

// Frame extents in device pixels, as the manager gives them, in `window`'s
// own (logical) pixels.
QMargins toLogicalPixels(const QMargins& device, const QWidget* window);

// Sets the window's title as the window manager shows it, bypassing Qt,
// which never lets a title be empty.
void setWindowName(QWidget* window, const QByteArray& utf8);

// The client area of a shown window in root-window (device) pixels.
QRect clientRectOnRoot(QWidget* window);

// Runs `changed` after each change of `window`'s place or size that the X
// server tells it of, for as long as the window lives. Qt sends a move
// event only for a place it did not know yet, and can take one for known
// that a window shown again never reaches (sway puts such a window
// elsewhere right after mapping it where asked); the server tells of
// every one. `changed` runs from the event loop, after Qt has seen the
// change; a second call for the same window replaces the first.
void watchGeometry(QWidget* window, std::function<void()> changed);

// Whether `window` has left the screen: neither it nor the frame the window
// manager put it in is viewable. A window the program hides leaves at once
// under a manager that adds no frame; a framed one leaves when the manager
// takes the frame away, which it does when it gets to it.
bool isOffScreen(QWidget* window);

// True while the X server shows `window` or the window manager keeps it
// iconified (WM_STATE Iconic): the manager has done what it does with a
// window asked onto the screen. A manager sets the state before it maps the
// window, so a state of Normal alone does not tell.
bool mapSettled(QWidget* window);

// True once the window manager has let go of `window` after the program
// withdrew it: WM_STATE is gone or Withdrawn. Until then the manager still
// holds the window in its frame, and a window mapped meanwhile is mapped
// inside that frame; the manager then puts it back on the root window
// where the frame stood, mapped, unframed and unmanaged.
bool withdrawalSettled(QWidget* window);

// True while any mouse button is held, according to the X server.
bool anyMouseButtonDown();

// The pointer's place in root-window (device) pixels.
QPoint pointerOnRoot();

// Moves the pointer to `at`, in root-window (device) pixels: every screen
// pixel can be reached, where Qt's own move takes whole logical pixels.
void warpPointer(QPoint at);

// Asks the window manager to make `window` the active window, the way a
// task bar does, which managers grant even right after another window of
// the program took the activation.
void activate(QWidget* window);

// Takes the keyboard focus away from every window of ours.
void dropInputFocus();

// Makes `picture` the background the X server paints `window` with, from
// its top-left corner, whenever the window is uncovered: a window mapped
// again shows it at once, before the program repaints. Returns false, and
// changes nothing, where the picture's pixels are not the screen's own
// layout (only 32-bit 8-8-8 pixels are taken).
bool setBackgroundPicture(QWidget* window, const QImage& picture);
// The same with the part `source` of `picture`, without a copy of it.
bool setBackgroundPicture(QWidget* window, const QImage& picture, const QRect& source);

// A part of the screen that the X server has copied into a pixmap of its
// own: the server keeps the pixels, the program only their name, and a
// window can show them with none of them sent back and forth. The pixmap is
// freed with the last holder.
class ScreenCopy {
public:
    ScreenCopy(std::uint32_t pixmap, const QRect& rect);
    ~ScreenCopy();
    ScreenCopy(const ScreenCopy&) = delete;
    ScreenCopy& operator=(const ScreenCopy&) = delete;

    std::uint32_t pixmap() const { return m_pixmap; }
    // Where on the root window it was taken.
    const QRect& rect() const { return m_rect; }

private:
    std::uint32_t m_pixmap;
    QRect m_rect;
};

// What the screen shows now in `rect` (inside the root window), copied by
// the server; nothing where the server cannot (no X11, no memory for it).
std::shared_ptr<const ScreenCopy> copyScreen(const QRect& rect);

// Makes `copy` the background the X server paints `window` with, as
// setBackgroundPicture() does, without a pixel leaving the server.
void setBackgroundCopy(QWidget* window, const ScreenCopy& copy);

// Makes `window` fully transparent to a compositing window manager, or
// drawn as usual again. A compositor may go on drawing a window it was
// told to withdraw for the length of a closing effect, a fade of a few
// frames; a transparent window fades out unseen.
void setCompositedTransparent(QWidget* window, bool transparent);

// The primary monitor in root-window (device) pixels: the monitor RandR
// marks primary, else the first one, else the whole root window.
QRect primaryMonitorRect();

// A monitor as RandR lists it: its name and its area in root-window
// (device) pixels.
struct Monitor {
    QByteArray name;
    QRect rect;
};
// Every monitor, in RandR's order; the whole root window as one monitor
// where RandR lists none.
std::vector<Monitor> monitors();

// The root window's size in device pixels.
QSize rootSize();

// Bits per pixel of the root window's visual: 32 for depth 24 and 32, 16 for
// depth 15 and 16, 8 and below for palette displays.
int screenDepth();

} // namespace platform::x11
