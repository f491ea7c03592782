/*
 * Wraps the X server calls the widgets need behind Qt types, through one shared xcb connection.
 * Every entry point first checks that connection and falls back to a neutral answer when it is
 * missing. Covered: frame extents, window names and backgrounds, screen copies, opacity, geometry
 * and map state, pointer and focus, and monitors. Atom lookups share one cache, filled in a single
 * exchange per connection. Requests that want replies are sent before any reply is awaited where
 * possible, to keep round trips down. Changes are flushed before returning, so they reach the
 * server without waiting for Qt's own traffic.
 */
#include "X11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include "X11PixelLayout_p.h"
#include "XcbConnection_p.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::x11 {
namespace {

using xcb::connection;
using xcb::reply;

xcb_window_t rootWindow(xcb_connection_t* c)
{
    return xcb::rootScreen(c)->root;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // An atom stays the same for as long as the connection lasts. Asking
    // the server is a round trip, and one made while the window manager
    // holds the server to frame a window waits for it; so every atom this
    // file uses is asked for in one exchange, the first time any is needed.
    static constexpr const char* kNames[] = {"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_NAME",
                                             "UTF8_STRING", "_NET_ACTIVE_WINDOW", "_NET_WM_WINDOW_OPACITY",
                                             "WM_STATE"};
    // Remembers which connection the cache belongs to. Atoms belong to a server, so a different
    // connection clears the cache.
    static xcb_connection_t* known = nullptr;
    static std::unordered_map<std::string_view, xcb_atom_t> atoms;
    if (known != c) {
        atoms.clear();
        known = c;
    }
    if (const auto it = atoms.find(name); it != atoms.end())
        return it->second;
    // The batch is the fixed names plus the one asked for when it is not among them. All go out
    // before any reply is awaited.
    std::vector<std::string_view> names(std::begin(kNames), std::end(kNames));
    if (std::find(names.begin(), names.end(), std::string_view(name)) == names.end())
        names.emplace_back(name);
    std::vector<xcb_intern_atom_cookie_t> asked;
    asked.reserve(names.size());
    for (std::string_view n : names)
        asked.push_back(xcb_intern_atom(c, 0, static_cast<uint16_t>(n.size()), n.data()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name whose reply fails stays out of the cache, so a later call asks again. Meanwhile
        // the caller gets XCB_ATOM_NONE.
        if (auto r = reply(xcb_intern_atom_reply(c, asked[i], nullptr)))
            atoms.emplace(names[i], r->atom);
    }
    const auto it = atoms.find(name);
    return it != atoms.end() ? it->second : xcb_atom_t(XCB_ATOM_NONE);
}

bool frameExtentsOf(xcb_get_property_reply_t* r, QMargins* out)
{
    // A missing reply, an unset property, or anything but four 32-bit values counts as no answer,
    // and *out is left alone.
    if (!r || r->format != 32 || r->value_len != 4)
        return false;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
    // The property lists left, right, top, bottom.
    *out = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    return true;
}

bool readFrameExtents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents, QMargins* out)
{
    // Asks for four CARDINAL values from the start of the property and waits for the reply, which
    // is one round trip.
    return frameExtentsOf(
        reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr)).get(), out);
}

} // namespace

bool available()
{
    return connection() != nullptr;
}

void sync()
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // Any request with a reply is a round trip: when the reply is here, the
    // server has handled everything sent before it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

std::optional<QMargins> readFrameExtents(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return std::nullopt;
    QMargins margins;
    // This only reads what the window manager has already set; it never asks the manager for it,
    // unlike requestFrameExtents.
    if (readFrameExtents(c, static_cast<xcb_window_t>(window->winId()), atom(c, "_NET_FRAME_EXTENTS"), &margins))
        return margins;
    return std::nullopt;
}

QMargins toLogicalPixels(const QMargins& device, const QWidget* window)
{
    // Rounds each side to the nearest logical pixel. Example: a ratio of 2 turns 3 device pixels
    // into 1.5, which rounds to 2. Without a window the margins pass through unchanged.
    const qreal ratio = window ? window->devicePixelRatioF() : 1.0;
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
                    qRound(device.bottom() / ratio));
}

std::optional<QMargins> requestFrameExtents(QWidget* window)
{
    if (!window)
        return std::nullopt;
    // The batch form does the work. It answers exactly one entry for one window, so front() is
    // that window's answer.
    return requestFrameExtents(std::vector<QWidget*>{window}).front();
}

std::vector<std::optional<QMargins>> requestFrameExtents(const std::vector<QWidget*>& windows)
{
    // Gives one answer per window, in the same order. All answers stay empty when there is no
    // connection.
    std::vector<std::optional<QMargins>> answers(windows.size());
    xcb_connection_t* c = connection();
    if (!c || windows.empty())
        return answers;
    std::vector<xcb_window_t> ids;
    ids.reserve(windows.size());
    for (QWidget* window : windows)
        ids.push_back(static_cast<xcb_window_t>(window->winId()));
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");

    // Reads the property of every window still without an answer, all in
    // one round trip; true when every window has one.
    const auto readAll = [&] {
        // Cookies of windows already answered stay default. The second loop skips those windows by
        // the same test, so no reply is awaited for them.
        std::vector<xcb_get_property_cookie_t> asked(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!answers[i])
                asked[i] = xcb_get_property(c, 0, ids[i], extents, XCB_ATOM_CARDINAL, 0, 4);
        }
        bool all = true;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (answers[i])
                continue;
            QMargins margins;
            if (frameExtentsOf(reply(xcb_get_property_reply(c, asked[i], nullptr)).get(), &margins))
                answers[i] = margins;
            else
                all = false;
        }
        return all;
    };
    // There is nothing to ask the manager for when it has already set every window's property.
    if (readAll())
        return answers;

    const xcb_atom_t requestType = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (answers[i])
            continue;
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = ids[i];
        request.type = requestType;
        // Sent to the root with the substructure masks, the way a window manager receives client
        // messages. It asks the manager to set _NET_FRAME_EXTENTS on that window before mapping
        // it.
        xcb_send_event(c, 0, rootWindow(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    }
    // Flushed so the requests are at the server before the polling starts.
    xcb_flush(c);

    // The manager answers by setting the property, usually within a
    // millisecond; look often so as not to sleep long past the answer.
    // Give up after a quarter of a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    while (std::chrono::steady_clock::now() < deadline) {
        // A sleep of 200 µs between reads. Each read that finds everything answered ends the wait
        // early.
        QThread::usleep(200);
        if (readAll())
            break;
    }
    // Windows still unanswered at the deadline stay empty; the answers already found are kept.
    return answers;
}

void setWindowName(QWidget* window, const QByteArray& utf8)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const auto length = static_cast<uint32_t>(utf8.size());
    // Sets the UTF-8 name that current window managers read.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 8, length,
                        utf8.constData());
    // Sets the same bytes as the older WM_NAME for managers that only read that property.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, length, utf8.constData());
    xcb_flush(c);
}

bool setBackgroundPicture(QWidget* window, const QImage& picture)
{
    return setBackgroundPicture(window, picture, picture.rect());
}

bool setBackgroundPicture(QWidget* window, const QImage& picture, const QRect& source)
{
    xcb_connection_t* c = connection();
    // 32-bit pixels only: their rows carry no padding on either side.
    if (!c || !window || picture.format() != QImage::Format_RGB32 || !picture.rect().contains(source)
        || source.isEmpty() || !copiesAsIs(rootLayout(c), picture.format()))
        return false;

    const xcb_screen_t* screen = xcb::rootScreen(c);
    const auto w = static_cast<xcb_window_t>(window->winId());
    const auto width = static_cast<uint16_t>(source.width());
    const auto height = static_cast<uint16_t>(source.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    // The pixmap's size is that of the source part, and it is made on the window's screen.
    xcb_create_pixmap(c, screen->root_depth, pixmap, w, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // A request holds at most the server's maximum length: the rows go in
    // bands that fit. Rows of a part narrower than the picture are not
    // next to each other in it, and go one band at a time through a buffer
    // of one band's size.
    const std::size_t rowBytes = std::size_t(width) * 4;
    // When the rows are whole and unpadded, a band of rows is one contiguous run of the picture's
    // bytes and can go straight into the request.
    const bool wholeRows = source.width() == picture.width() && std::size_t(picture.bytesPerLine()) == rowBytes;
    // The maximum length is counted in 4-byte units; 64 bytes are left for the request's header.
    // Example: 65535 units give 262140 - 64 = 262076 bytes, so at width 1000 (4000 bytes a row) a
    // band holds 65 rows.
    const std::size_t roomBytes = std::size_t(xcb_get_maximum_request_length(c)) * 4 - 64;
    // At least one row per band, even when a single row is larger than the room computed.
    const int bandRows = int(std::max<std::size_t>(1, roomBytes / rowBytes));
    std::vector<uint8_t> band;
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, int(height) - top);
        // This points at the band's first pixel in the picture; it is replaced by the buffer when
        // rows are not contiguous.
        const uint8_t* data = picture.constScanLine(source.top() + top) + std::size_t(source.left()) * 4;
        if (!wholeRows) {
            band.resize(rowBytes * std::size_t(rows));
            for (int y = 0; y < rows; ++y)
                std::memcpy(band.data() + rowBytes * std::size_t(y),
                            picture.constScanLine(source.top() + top + y) + std::size_t(source.left()) * 4, rowBytes);
            data = band.data();
        }
        // Each band lands at its own row `top` within the pixmap, from its left edge.
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, uint16_t(rows), 0, int16_t(top), 0,
                      screen->root_depth, uint32_t(rowBytes * std::size_t(rows)), data);
    }
    xcb_free_gc(c, gc);
    // The window keeps the pixmap for as long as it is its background.
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXMAP, &pixmap);
    // This only drops this code's hold: the pixmap lives on as long as the window uses it as its
    // background.
    xcb_free_pixmap(c, pixmap);
    return true;
}

// Owns the server pixmap id, which is freed when the last shared holder lets go.
ScreenCopy::ScreenCopy(std::uint32_t pixmap, const QRect& rect)
    : m_pixmap(pixmap)
    , m_rect(rect)
{
}

ScreenCopy::~ScreenCopy()
{
    // A pixmap dies with the connection that made it; while the connection
    // lasts it is freed here, and a window that has it as its background
    // keeps its own hold on it.
    if (xcb_connection_t* c = connection()) {
        xcb_free_pixmap(c, m_pixmap);
        xcb_flush(c);
    }
}

std::shared_ptr<const ScreenCopy> copyScreen(const QRect& rect)
{
    xcb_connection_t* c = connection();
    if (!c || rect.isEmpty())
        return nullptr;
    const xcb_screen_t* screen = xcb::rootScreen(c);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    // Checked, so a failure such as a size the server refuses comes back here instead of as a
    // stray error event.
    const auto made = xcb_create_pixmap_checked(c, screen->root_depth, pixmap, screen->root, uint16_t(rect.width()),
                                                uint16_t(rect.height()));
    // If the pixmap could not be made there is nothing to copy into, and the function returns
    // null.
    if (auto error = reply(xcb_request_check(c, made)))
        return nullptr;
    // The windows on the screen, not the root's own background beneath them.
    const uint32_t values[] = {XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS, 0};
    const xcb_gcontext_t gc = xcb_generate_id(c);
    // Graphics exposures are off, so the copy produces no exposure events for parts of the root
    // that cannot be read.
    xcb_create_gc(c, gc, pixmap, XCB_GC_SUBWINDOW_MODE | XCB_GC_GRAPHICS_EXPOSURES, values);
    // Copies the root's area at rect's corner into the pixmap's corner, one device pixel for one.
    xcb_copy_area(c, screen->root, pixmap, gc, int16_t(rect.x()), int16_t(rect.y()), 0, 0, uint16_t(rect.width()),
                  uint16_t(rect.height()));
    xcb_free_gc(c, gc);
    // Shared, so one screen copy can back several windows and is freed after the last holder.
    return std::make_shared<const ScreenCopy>(pixmap, rect);
}

void setBackgroundCopy(QWidget* window, const ScreenCopy& copy)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const uint32_t pixmap = copy.pixmap();
    // The window holds its own reference to the pixmap, so the copy may be destroyed while the
    // window still shows it.
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_flush(c);
}

void setCompositedTransparent(QWidget* window, bool transparent)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t opacity = atom(c, "_NET_WM_WINDOW_OPACITY");
    if (transparent) {
        // An opacity of 0 asks a compositing manager that honours the property to draw the window
        // fully transparent.
        const uint32_t none = 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, opacity, XCB_ATOM_CARDINAL, 32, 1, &none);
    } else {
        // Without the property the window is opaque, as it was made.
        xcb_delete_property(c, w, opacity);
    }
    xcb_flush(c);
}

QRect clientRectOnRoot(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return {};
    const auto w = static_cast<xcb_window_t>(window->winId());
    // Both questions go out before either answer is awaited: one round
    // trip to the server, not two.
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(c, w);
    // Translating the window's (0, 0) into root coordinates gives its client corner on the screen,
    // whatever frames lie between.
    const xcb_translate_coordinates_cookie_t originAsked = xcb_translate_coordinates(c, w, rootWindow(c), 0, 0);
    auto geometry = reply(xcb_get_geometry_reply(c, geometryAsked, nullptr));
    auto origin = reply(xcb_translate_coordinates_reply(c, originAsked, nullptr));
    if (!geometry || !origin)
        return {};
    // The size is the window's own, without frame or border. Any failed reply gives an empty rect
    // instead.
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

namespace {

// Hands the X server's ConfigureNotify events for watched windows to their
// watchers; Qt handles every event as before.
class GeometryWatch : public QAbstractNativeEventFilter {
public:
    struct Watcher {
        QPointer<QWidget> window;
        std::function<void()> changed;
    };

    static GeometryWatch& instance()
    {
        // Made and installed once, on first use. It lives for the rest of the application, so the
        // filter never points at freed memory.
        static GeometryWatch* watch = [] {
            auto* made = new GeometryWatch;
            QCoreApplication::instance()->installNativeEventFilter(made);
            return made;
        }();
        return *watch;
    }

    void watch(xcb_window_t id, QWidget* window, std::function<void()> changed)
    {
        // Entries of windows that have since been destroyed are dropped here, so the map does not
        // grow with dead ids.
        std::erase_if(m_watchers, [](const auto& entry) { return !entry.second.window; });
        // One watcher per window: watching again replaces the earlier callback.
        m_watchers[id] = Watcher{window, std::move(changed)};
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The mask drops the bit that marks sent events. A ConfigureNotify sent by the window
        // manager, not the server, counts too.
        if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
            return false;
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        const auto found = m_watchers.find(configure->window);
        if (found == m_watchers.end() || !found->second.window)
            return false;
        // Queued, so that it runs once Qt has taken in the same event.
        QMetaObject::invokeMethod(found->second.window.data(), found->second.changed, Qt::QueuedConnection);
        // Returning false leaves every event to Qt as well.
        return false;
    }

private:
    std::unordered_map<xcb_window_t, Watcher> m_watchers;
};

} // namespace

void watchGeometry(QWidget* window, std::function<void()> changed)
{
    if (!connection() || !window)
        return;
    GeometryWatch::instance().watch(static_cast<xcb_window_t>(window->winId()), window, std::move(changed));
}

bool isOffScreen(QWidget* window)
{
    xcb_connection_t* c = connection();
    // A widget without a native window is not on screen. internalWinId() is used because it does
    // not create one, unlike winId().
    if (!c || !window || !window->internalWinId())
        return true;
    // The window's own top-level window: the manager's frame, or the window
    // itself where it has none. A window that no longer exists is gone too.
    auto w = static_cast<xcb_window_t>(window->internalWinId());
    for (;;) {
        auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree)
            return true;
        // Climbing stops at the child of the root, which is the manager's frame or the window
        // itself.
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        w = tree->parent;
    }
    auto attributes = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    // Viewable means mapped with every ancestor mapped; anything else, or a failed query, counts
    // as off screen.
    return !attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE;
}

bool mapSettled(QWidget* window)
{
    xcb_connection_t* c = connection();
    // A window never created has nothing pending and counts as settled.
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created))
        return true;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    // Both questions go out before either answer is awaited.
    const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(c, w);
    const xcb_get_property_cookie_t stateAsked = xcb_get_property(c, 0, w, wmState, wmState, 0, 1);
    auto attributes = reply(xcb_get_window_attributes_reply(c, attributesAsked, nullptr));
    auto state = reply(xcb_get_property_reply(c, stateAsked, nullptr));
    // A window that is already viewable is settled. So is one whose attributes cannot be read, so
    // that waiting callers do not wait forever.
    if (!attributes || attributes->map_state == XCB_MAP_STATE_VIEWABLE)
        return true;
    constexpr uint32_t kIconicState = 3;
    // Still unmapped, it is settled only when the manager has marked it iconic, in which case it
    // stays unmapped. Otherwise the map is still pending.
    return state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4
           && *static_cast<const uint32_t*>(xcb_get_property_value(state.get())) == kIconicState;
}

bool withdrawalSettled(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created))
        return true;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    auto state = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, wmState, 0, 1), nullptr));
    constexpr uint32_t kWithdrawnState = 0;
    // Settled when the manager has removed WM_STATE, left it unreadable, or set it to withdrawn.
    return !state || state->format != 32 || xcb_get_property_value_length(state.get()) < 4
           || *static_cast<const uint32_t*>(xcb_get_property_value(state.get())) == kWithdrawnState;
}

bool anyMouseButtonDown()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    auto r = reply(xcb_query_pointer_reply(c, xcb_query_pointer(c, rootWindow(c)), nullptr));
    // Buttons 4 and 5 are included, which under X are usually the wheel.
    constexpr uint16_t buttons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2
                               | XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4
                               | XCB_KEY_BUT_MASK_BUTTON_5;
    return r && (r->mask & buttons) != 0;
}

QPoint pointerOnRoot()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    auto r = reply(xcb_query_pointer_reply(c, xcb_query_pointer(c, rootWindow(c)), nullptr));
    // A failed query gives (0, 0), the same as having no connection.
    return r ? QPoint(r->root_x, r->root_y) : QPoint();
}

void warpPointer(QPoint at)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // With no source window and the root as destination, `at` is an absolute position on the root.
    xcb_warp_pointer(c, XCB_NONE, rootWindow(c), 0, 0, 0, 0, int16_t(at.x()), int16_t(at.y()));
    xcb_flush(c);
}

void activate(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window->winId());
    request.type = atom(c, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 2; // source: a pager or task bar
    // CurrentTime puts no timestamp on the request, so the manager cannot tell it against later
    // user input.
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, rootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
}

void dropInputFocus()
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // Focus goes to the root under the pointer, and falls back there too, so no application window
    // keeps keyboard input.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    xcb_flush(c);
}

QRect primaryMonitorRect()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    const xcb_window_t root = rootWindow(c);
    // The final 1 asks for active monitors only.
    auto monitors = reply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr));
    if (monitors) {
        QRect first;
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
            const QRect rect(it.data->x, it.data->y, it.data->width, it.data->height);
            // The monitor marked primary is returned first.
            if (it.data->primary)
                return rect;
            if (first.isNull())
                first = rect;
        }
        if (!first.isNull())
            return first;
    }
    // With no monitors listed, the whole root screen stands in.
    const xcb_screen_t* screen = xcb::rootScreen(c);
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

std::vector<Monitor> monitors()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    std::vector<Monitor> found;
    auto listed = reply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, rootWindow(c), 1), nullptr));
    if (listed) {
        std::vector<xcb_get_atom_name_cookie_t> names;
        for (auto it = xcb_randr_get_monitors_monitors_iterator(listed.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
            found.push_back({{}, QRect(it.data->x, it.data->y, it.data->width, it.data->height)});
            // Name lookups all go out before any reply is awaited. Each index of `names` matches
            // the same index of `found`.
            names.push_back(xcb_get_atom_name(c, it.data->name));
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (auto name = reply(xcb_get_atom_name_reply(c, names[i], nullptr)))
                found[i].name = QByteArray(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
        }
    }
    if (found.empty())
        found.push_back({QByteArrayLiteral("screen"), QRect(QPoint(0, 0), rootSize())});
    return found;
}

QSize rootSize()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    const xcb_screen_t* screen = xcb::rootScreen(c);
    return QSize(screen->width_in_pixels, screen->height_in_pixels);
}

int screenDepth()
{
    xcb_connection_t* c = connection();
    if (!c)
        return 32;
    const xcb_screen_t* screen = xcb::rootScreen(c);
    // Returns the bits per pixel that the server stores for the root's depth; for example, depth
    // 24 is commonly stored in 32 bits.
    for (auto f = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c)); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth)
            return f.data->bits_per_pixel;
    }
    // If no pixmap format matches, the depth itself is the answer.
    return screen->root_depth;
}

} // namespace platform::x11
