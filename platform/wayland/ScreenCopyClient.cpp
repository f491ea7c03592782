/*
 * Reads the screen's pixels from a Wayland compositor into shared-memory buffers, using either
 * ext-image-copy-capture-v1 or wlr-screencopy-unstable-v1. ScreenCopyClient holds one State. Its
 * registry listener binds shm, xdg-output and the capture managers, and keeps one OutputState per
 * wl_output, which the output and xdg-output listeners keep current. read() refreshes the outputs
 * and cuts the asked rectangle into one part per output. readParts() then starts one Capture per
 * part and dispatches events until all have finished, while the frame and session listeners choose
 * a buffer, copy() asks for the copy, and the filled buffers are turned upright into
 * OutputPictures. Every wait in one call shares one deadline.
 */
#include "ScreenCopyClient.h"

#include "ext-image-capture-source-v1-client-protocol.h"
#include "ext-image-copy-capture-v1-client-protocol.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <QTransform>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <optional>
#include <string>

namespace platform::wayland {

using Clock = std::chrono::steady_clock;
using Cause = ScreenCopyError::Cause;

// Anything other than ImageCopyCapture is named as wlr-screencopy.
const char* protocolName(Protocol protocol)
{
    return protocol == Protocol::ImageCopyCapture ? "ext-image-copy-capture-v1" : "wlr-screencopy-unstable-v1";
}

namespace {

// Every error raised in this file leaves through here as a ScreenCopyError that carries its cause
// and a readable detail.
[[noreturn]] void fail(Cause cause, const std::string& detail)
{
    throw ScreenCopyError(cause, detail);
}

// The QImage format that holds a wl_shm format's pixels as they lie in
// memory, or none for a format this client does not read.
std::optional<QImage::Format> imageFormatOf(std::uint32_t format)
{
    // The X and A forms of each layout share one QImage format without alpha, so the alpha of
    // screen pixels is never kept.
    switch (format) {
    case WL_SHM_FORMAT_XRGB8888:
    case WL_SHM_FORMAT_ARGB8888:
        return QImage::Format_RGB32;
    case WL_SHM_FORMAT_XBGR8888:
    case WL_SHM_FORMAT_ABGR8888:
        return QImage::Format_RGBX8888;
    case WL_SHM_FORMAT_XRGB2101010:
    case WL_SHM_FORMAT_ARGB2101010:
        return QImage::Format_RGB30;
    case WL_SHM_FORMAT_XBGR2101010:
    case WL_SHM_FORMAT_ABGR2101010:
        return QImage::Format_BGR30;
    case WL_SHM_FORMAT_RGB565:
        return QImage::Format_RGB16;
    default:
        return std::nullopt;
    }
}

// An output turned by 90° or 270° shows its mode's width as its height.
bool turnsSideways(std::int32_t transform)
{
    // Transforms 1, 3, 5 and 7 are the 90° and 270° turns, flipped or not; FLIPPED_90 is 5, and 5
    // % 2 is 1.
    return transform % 2 == 1;
}

// `buffer` as the output shows it: an output's buffer holds the picture
// before the output's transform, which turns it (counter-clockwise) and
// may flip it about the vertical axis first.
QImage upright(const QImage& buffer, std::int32_t transform)
{
    // A normal transform returns the buffer itself, sharing its data, with no turn.
    if (transform == WL_OUTPUT_TRANSFORM_NORMAL)
        return buffer;
    // Values 4 to 7 are the flipped transforms; the flip is done before the turn.
    QImage flipped = transform >= WL_OUTPUT_TRANSFORM_FLIPPED ? buffer.mirrored(true, false) : buffer;
    // The remainder counts quarter turns: FLIPPED_270 (7) flips and then turns three quarters,
    // while FLIPPED (4) only flips.
    const int quarterTurns = transform % 4;
    if (quarterTurns == 0)
        return flipped;
    // Multiples of 90° turn the pixels exactly, and an odd count swaps width and height.
    return flipped.transformed(QTransform().rotate(-90.0 * quarterTurns));
}

// A wl_shm buffer in memory of our own.
class ShmBuffer {
public:
    // Creates an anonymous memory file of stride × height bytes, maps it for reading here, and
    // hands it to the compositor as a one-buffer pool whose wl_buffer starts at offset 0.
    ShmBuffer(wl_shm* shm, QSize size, int stride, std::uint32_t format)
        : m_size(size)
        , m_stride(stride)
        , m_bytes(std::size_t(stride) * std::size_t(size.height()))
    {
        // wl_shm takes the pool size as an int32, so larger buffers are refused, as are empty
        // sizes and strides shorter than the width. A 1920×1080 buffer with stride 7680 needs
        // 8,294,400 bytes.
        if (size.isEmpty() || stride < size.width() || m_bytes > std::size_t(INT32_MAX))
            fail(Cause::Unreadable, "a buffer of " + std::to_string(size.width()) + "x"
                                        + std::to_string(size.height()) + " asked for");
        // MFD_CLOEXEC keeps the descriptor out of any program this process starts.
        const int fd = ::memfd_create("tintlet-screen-copy", MFD_CLOEXEC);
        if (fd < 0)
            fail(Cause::NoMemory, std::string("memfd_create: ") + std::strerror(errno));
        // Each failure after the descriptor exists closes it before throwing, because no
        // destructor runs for an object that is only half built, and m_data and m_buffer are still
        // null.
        if (::ftruncate(fd, off_t(m_bytes)) != 0) {
            ::close(fd);
            fail(Cause::NoMemory, std::string("ftruncate: ") + std::strerror(errno));
        }
        void* data = ::mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (data == MAP_FAILED) {
            ::close(fd);
            fail(Cause::NoMemory, std::string("mmap: ") + std::strerror(errno));
        }
        // The mapping outlives the descriptor, so the descriptor can be closed once the pool holds
        // it; the pool's memory stays for as long as the buffer made from it exists.
        m_data = static_cast<std::uint8_t*>(data);
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(m_bytes));
        m_buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride, format);
        wl_shm_pool_destroy(pool);
        ::close(fd);
    }
    // The wl_buffer is destroyed before the memory it points at is unmapped.
    ~ShmBuffer()
    {
        if (m_buffer)
            wl_buffer_destroy(m_buffer);
        if (m_data)
            ::munmap(m_data, m_bytes);
    }
    // A copy would destroy the same wl_buffer and unmap the same memory twice.
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* buffer() const { return m_buffer; }

    // The pixels as an upright picture in QImage::Format_RGB32, copied out
    // of the shared memory.
    QImage picture(std::uint32_t format, bool yInverted, std::int32_t transform) const
    {
        // A format that imageFormatOf() does not map fails as Unreadable, even though the
        // compositor has already filled the buffer.
        const std::optional<QImage::Format> imageFormat = imageFormatOf(format);
        if (!imageFormat)
            fail(Cause::Unreadable, "pixel format " + std::to_string(format));
        // The view wraps the shared memory without copying, so it must not be kept past this call.
        const QImage view(m_data, m_size.width(), m_size.height(), m_stride, *imageFormat);
        // Converts into the one format compose() takes; 10-bit pixels are narrowed and RGB565
        // pixels widened to 8 bits a channel here.
        QImage copy = view.convertToFormat(QImage::Format_RGB32);
        if (copy.isNull())
            fail(Cause::NoMemory, "a copy of the pixels");
        if (*imageFormat == QImage::Format_RGB32) {
            // The spare byte of an XRGB pixel is undefined, and an ARGB
            // output's alpha means nothing on the screen; QImage wants it
            // opaque.
            for (int y = 0; y < copy.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
                for (int x = 0; x < copy.width(); ++x)
                    line[x] |= 0xFF000000u;
            }
        }
        // Y inversion is undone before the transform is applied.
        if (yInverted)
            copy = copy.mirrored(false, true);
        copy = upright(copy, transform);
        if (copy.isNull())
            fail(Cause::NoMemory, "a copy of the pixels");
        return copy;
    }

private:
    QSize m_size;
    int m_stride;
    std::size_t m_bytes;
    std::uint8_t* m_data = nullptr;
    wl_buffer* m_buffer = nullptr;
};

// One bound wl_output, with everything its events and its xdg-output have said so far. `client`
// lets a frame listener reach the State through a Capture's output.
struct OutputState {
    ScreenCopyClient::State* client = nullptr;
    // The registry name, matched against global_remove.
    std::uint32_t globalName = 0;
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    QString name;
    // The xdg-output's logical position once there is one; before that, the position from core
    // geometry.
    QPoint position;
    // Stays invalid until xdg-output sends a size, and described() falls back to the core layout
    // until then.
    QSize logicalSize;
    // The current mode before the transform; while it is empty, outputs() and read() leave the
    // output out.
    QSize mode;
    std::int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
    std::int32_t scale = 1;

    // The xdg-output is destroyed before the wl_output it was made from.
    ~OutputState()
    {
        if (xdgOutput)
            zxdg_output_v1_destroy(xdgOutput);
        if (output)
            wl_output_destroy(output);
    }

    Output described() const
    {
        Output out;
        out.name = name;
        const QSize shown = turnsSideways(transform) ? mode.transposed() : mode;
        // Without xdg-output the layout is the core protocol's: the
        // position wl_output gives and the size its whole-number scale gives.
        const QSize logical = logicalSize.isValid() && !logicalSize.isEmpty()
                                  ? logicalSize
                                  : QSize(shown.width() / std::max(scale, 1), shown.height() / std::max(scale, 1));
        // Example: a 3840×2160 mode at scale 2 with no xdg-output size gives a logical 1920×1080
        // at the core position. A scale of 0 or less counts as 1.
        out.logical = QRect(position, logical);
        out.pixels = shown;
        return out;
    }
};

// One output's copy under way, through either protocol.
struct Capture {
    // Points into State::outputs, whose std::list keeps each element at one address while other
    // outputs come and go.
    OutputState* output = nullptr;
    QRect part;        // what it reads, in layout coordinates
    // Set by startWlr() or startExt(); when it is set, part becomes the output's whole logical
    // rectangle and the pixels still carry the output's transform.
    bool wholeOutput = false;
    // Comes from the wlr buffer event or from the ext session's offered formats; copy() fails a
    // capture that has none.
    std::optional<std::uint32_t> format;
    QSize size;
    int stride = 0;
    // Used only by ext, gathered from shm_format events before done.
    std::vector<std::uint32_t> offeredFormats;
    // Set once by copy(); while it is set, a repeated buffer_done or done cannot start a second
    // copy.
    std::unique_ptr<ShmBuffer> buffer;
    // Used only by wlr; it stays 0 under ext, so no y inversion is applied there.
    std::uint32_t flags = 0;
    // Used only by ext, taken from the frame's transform event.
    std::int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
    // ready or failed ends the wait in readParts(); failure gives the reason, and readParts() adds
    // the output's name.
    bool ready = false;
    bool failed = false;
    std::string failure;

    zwlr_screencopy_frame_v1* wlrFrame = nullptr;
    ext_image_capture_source_v1* source = nullptr;
    ext_image_copy_capture_session_v1* session = nullptr;
    ext_image_copy_capture_frame_v1* extFrame = nullptr;

    // The frame is destroyed before the session, and the session before its source.
    ~Capture()
    {
        if (wlrFrame)
            zwlr_screencopy_frame_v1_destroy(wlrFrame);
        if (extFrame)
            ext_image_copy_capture_frame_v1_destroy(extFrame);
        if (session)
            ext_image_copy_capture_session_v1_destroy(session);
        if (source)
            ext_image_capture_source_v1_destroy(source);
    }

    bool finished() const { return ready || failed; }
};

} // namespace

// Everything that belongs to one connection: the globals bound from the registry, the outputs, the
// chosen protocol, and whether the connection has failed.
struct ScreenCopyClient::State {
    // Each public call waits at most this long in total, counted from its start.
    std::chrono::milliseconds timeout;
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_shm* shm = nullptr;
    zxdg_output_manager_v1* xdgOutputManager = nullptr;
    zwlr_screencopy_manager_v1* wlrManager = nullptr;
    std::uint32_t wlrVersion = 0;
    ext_image_copy_capture_manager_v1* extManager = nullptr;
    ext_output_image_capture_source_manager_v1* extSources = nullptr;
    // A std::list keeps each OutputState at one address, which its wl_output and xdg-output
    // listeners hold as user data.
    std::list<OutputState> outputs;
    // Set by use(); without it, protocol() prefers ext-image-copy-capture-v1.
    std::optional<Protocol> chosen;
    // Set only by lost() and reported by broken(); a timeout leaves it false.
    bool broken = false;

    ~State()
    {
        // Outputs go first so that their proxies are destroyed while the display is still
        // connected, and the display is disconnected last, after all of its proxies.
        outputs.clear();
        if (wlrManager)
            zwlr_screencopy_manager_v1_destroy(wlrManager);
        if (extManager)
            ext_image_copy_capture_manager_v1_destroy(extManager);
        if (extSources)
            ext_output_image_capture_source_manager_v1_destroy(extSources);
        if (xdgOutputManager)
            zxdg_output_manager_v1_destroy(xdgOutputManager);
        if (shm)
            wl_shm_destroy(shm);
        if (registry)
            wl_registry_destroy(registry);
        if (display)
            wl_display_disconnect(display);
    }

    [[noreturn]] void lost(const std::string& what)
    {
        broken = true;
        // wl_display_get_error gives an errno value once the connection has failed, and 0 before
        // that.
        const int error = display ? wl_display_get_error(display) : 0;
        fail(Cause::NoCompositor, what + (error ? std::string(": ") + std::strerror(error) : std::string()));
    }

    // Dispatches the compositor's events until `done` holds, for no longer
    // than until `deadline`.
    void dispatchUntil(const std::function<bool()>& done, Clock::time_point deadline)
    {
        // Follows libwayland's prepare, read, dispatch cycle, in which every successful
        // prepare_read is ended by either read_events or cancel_read before anything else reads.
        const int fd = wl_display_get_fd(display);
        while (!done()) {
            if (wl_display_get_error(display))
                lost("the connection to the compositor failed");
            // A nonzero result means events are already queued, so they are dispatched and done()
            // is checked again before any wait.
            if (wl_display_prepare_read(display) != 0) {
                if (wl_display_dispatch_pending(display) < 0)
                    lost("the compositor's events could not be read");
                continue;
            }
            // Requests go out first; a full socket waits for room.
            short events = POLLIN;
            // EAGAIN means some requests are still unsent, so the poll also waits for room to
            // write, and the next round flushes again.
            if (wl_display_flush(display) < 0) {
                if (errno != EAGAIN) {
                    wl_display_cancel_read(display);
                    lost("the compositor could not be written to");
                }
                events |= POLLOUT;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // Each exit while a read is prepared cancels the read first. Running out of time
            // throws NoAnswer and does not mark the connection broken.
            if (left.count() <= 0) {
                wl_display_cancel_read(display);
                fail(Cause::NoAnswer, "the compositor did not answer within "
                                          + std::to_string(timeout.count()) + " ms");
            }
            pollfd waiting{fd, events, 0};
            // left is at least 1 ms here, so the poll never blocks past the deadline by more than
            // rounding.
            const int ready = ::poll(&waiting, 1, int(left.count()));
            // A timeout, a signal, or room to write with nothing to read each cancels the read and
            // loops, so that the deadline and the flush are checked again.
            if (ready <= 0 || !(waiting.revents & (POLLIN | POLLERR | POLLHUP))) {
                wl_display_cancel_read(display);
                if (ready < 0 && errno != EINTR)
                    lost("waiting for the compositor failed");
                continue;
            }
            if (wl_display_read_events(display) < 0)
                lost("the compositor's events could not be read");
            if (wl_display_dispatch_pending(display) < 0)
                lost("the compositor's events could not be handled");
        }
    }

    // Waits for the answer to a wl_display_sync, which comes only after the compositor has handled
    // and answered every earlier request.
    void roundtrip(Clock::time_point deadline)
    {
        bool done = false;
        // The listener writes through the callback's user data and destroys the callback, so the
        // same listener serves both an answer that is waited for and one that is abandoned.
        static const wl_callback_listener listener{[](void* data, wl_callback* callback, std::uint32_t) {
            *static_cast<bool*>(data) = true;
            wl_callback_destroy(callback);
        }};
        wl_callback* callback = wl_display_sync(display);
        wl_callback_add_listener(callback, &listener, &done);
        try {
            dispatchUntil([&] { return done; }, deadline);
        } catch (...) {
            // `done` lives on this stack frame, so an answer that arrives after the throw writes
            // into m_discarded instead.
            if (!done)
                wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(callback), &m_discarded);
            throw;
        }
    }

    // Brings the outputs up to date: new ones get their layout, removed
    // ones are gone. Every output has its xdg-output once this returns.
    void refresh(Clock::time_point deadline)
    {
        // The first round binds new globals through the registry listener and drops removed
        // outputs.
        roundtrip(deadline);
        bool asked = false;
        for (OutputState& output : outputs) {
            // Only outputs that lack an xdg-output get one, so repeated refreshes ask once per
            // output; without a manager, outputs keep the core layout.
            if (!output.xdgOutput && xdgOutputManager) {
                output.xdgOutput = zxdg_output_manager_v1_get_xdg_output(xdgOutputManager, output.output);
                zxdg_output_v1_add_listener(output.xdgOutput, &xdgOutputListener, &output);
                asked = true;
            }
        }
        // The second round runs only when new xdg-outputs were asked for, and waits for their
        // position, size and name.
        if (asked)
            roundtrip(deadline);
    }

    static const wl_registry_listener registryListener;
    static const wl_output_listener outputListener;
    static const zxdg_output_v1_listener xdgOutputListener;
    static const zwlr_screencopy_frame_v1_listener wlrFrameListener;
    static const ext_image_copy_capture_session_v1_listener sessionListener;
    static const ext_image_copy_capture_frame_v1_listener extFrameListener;

    // These send only the first requests; the listeners carry each capture on until copy() and
    // ready.
    void startWlr(Capture& capture, bool wholeOutput);
    void startExt(Capture& capture);
    void copy(Capture& capture);

    // Copies each output's part at once, so a read across outputs waits
    // for one frame, not one for each output; the pieces go to `pieces`,
    // the parts whose pixels came in another size than asked to `unplaced`.
    void readParts(Protocol protocol, const std::vector<std::pair<OutputState*, QRect>>& parts, bool wholeOutputs,
                   Clock::time_point deadline, std::vector<OutputPicture>& pieces,
                   std::vector<std::pair<OutputState*, QRect>>& unplaced);

private:
    // Where an abandoned sync's answer lands once its wait has given up.
    bool m_discarded = false;
};

namespace {

// Binds at the lower of the compositor's version and the one these listeners expect, so a newer
// compositor sends nothing they do not handle.
template <typename T>
T* bound(wl_registry* registry, std::uint32_t name, const wl_interface* interface, std::uint32_t offered,
         std::uint32_t wanted)
{
    return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

} // namespace

// Binds only the first shm and the first of each manager, and keeps every wl_output; later
// duplicates are ignored.
const wl_registry_listener ScreenCopyClient::State::registryListener{
    [](void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
        auto* state = static_cast<State*>(data);
        const std::string_view offered(interface);
        if (offered == wl_shm_interface.name && !state->shm) {
            state->shm = bound<wl_shm>(registry, name, &wl_shm_interface, version, 1);
        } else if (offered == wl_output_interface.name) {
            OutputState& output = state->outputs.emplace_back();
            output.client = state;
            output.globalName = name;
            // Version 2 at most, which is enough for the scale event.
            output.output = bound<wl_output>(registry, name, &wl_output_interface, version, 2);
            wl_output_add_listener(output.output, &outputListener, &output);
        } else if (offered == zxdg_output_manager_v1_interface.name && !state->xdgOutputManager) {
            state->xdgOutputManager =
                bound<zxdg_output_manager_v1>(registry, name, &zxdg_output_manager_v1_interface, version, 3);
        } else if (offered == zwlr_screencopy_manager_v1_interface.name && !state->wlrManager) {
            // The version actually bound, which decides whether buffer_done will follow the buffer
            // events.
            state->wlrVersion = std::min(version, 3u);
            state->wlrManager =
                bound<zwlr_screencopy_manager_v1>(registry, name, &zwlr_screencopy_manager_v1_interface, version, 3);
        } else if (offered == ext_image_copy_capture_manager_v1_interface.name && !state->extManager) {
            state->extManager = bound<ext_image_copy_capture_manager_v1>(
                registry, name, &ext_image_copy_capture_manager_v1_interface, version, 1);
        } else if (offered == ext_output_image_capture_source_manager_v1_interface.name && !state->extSources) {
            state->extSources = bound<ext_output_image_capture_source_manager_v1>(
                registry, name, &ext_output_image_capture_source_manager_v1_interface, version, 1);
        }
    },
    [](void* data, wl_registry*, std::uint32_t name) {
        auto* state = static_cast<State*>(data);
        // Only outputs are removed here; OutputState's destructor destroys the output's proxies.
        state->outputs.remove_if([name](const OutputState& output) { return output.globalName == name; });
    },
};

const wl_output_listener ScreenCopyClient::State::outputListener{
    // geometry: the core protocol's position, and the transform.
    [](void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t,
       const char*, const char*, std::int32_t transform) {
        auto* output = static_cast<OutputState*>(data);
        // Once an xdg-output exists, its logical position stands, and later core geometry events
        // do not overwrite it.
        if (!output->xdgOutput)
            output->position = QPoint(x, y);
        // The transform always comes from the core protocol; described() and startWlr() both use
        // it.
        output->transform = transform;
    },
    // mode: the current one is the output's own pixels.
    [](void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t) {
        // Only the current mode counts; other advertised modes are ignored.
        if (flags & WL_OUTPUT_MODE_CURRENT)
            static_cast<OutputState*>(data)->mode = QSize(width, height);
    },
    [](void*, wl_output*) {},
    [](void* data, wl_output*, std::int32_t factor) { static_cast<OutputState*>(data)->scale = factor; },
    // name and description come from xdg-output.
    [](void*, wl_output*, const char*) {},
    [](void*, wl_output*, const char*) {},
};

const zxdg_output_v1_listener ScreenCopyClient::State::xdgOutputListener{
    [](void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
        // logical_position and logical_size give the layout; done and description are ignored.
        static_cast<OutputState*>(data)->position = QPoint(x, y);
    },
    [](void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
        static_cast<OutputState*>(data)->logicalSize = QSize(width, height);
    },
    [](void*, zxdg_output_v1*) {},
    [](void* data, zxdg_output_v1*, const char* name) { static_cast<OutputState*>(data)->name = QString::fromUtf8(name); },
    [](void*, zxdg_output_v1*, const char*) {},
};

const zwlr_screencopy_frame_v1_listener ScreenCopyClient::State::wlrFrameListener{
    // buffer: the one shared-memory form the copy takes.
    [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t format, std::uint32_t width, std::uint32_t height,
       std::uint32_t stride) {
        auto* capture = static_cast<Capture*>(data);
        // Each buffer event overwrites the last, so under version 3 the last shm offer before
        // buffer_done is the one used.
        capture->format = format;
        capture->size = QSize(int(width), int(height));
        capture->stride = int(stride);
        // Before version 3 no buffer_done follows.
        if (capture->output->client->wlrVersion < 3)
            capture->output->client->copy(*capture);
    },
    [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t flags) { static_cast<Capture*>(data)->flags = flags; },
    [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {
        // The copy is now in the buffer; the timestamp is ignored.
        static_cast<Capture*>(data)->ready = true;
    },
    [](void* data, zwlr_screencopy_frame_v1*) {
        auto* capture = static_cast<Capture*>(data);
        // Marks the capture as finished, so the wait stops for it.
        capture->failed = true;
        capture->failure = "the compositor failed the copy";
    },
    [](void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void* data, zwlr_screencopy_frame_v1*) {
        auto* capture = static_cast<Capture*>(data);
        // buffer_done arrives only under version 3 and means the shm offers are complete;
        // linux_dmabuf offers are ignored.
        capture->output->client->copy(*capture);
    },
};

const ext_image_copy_capture_session_v1_listener ScreenCopyClient::State::sessionListener{
    [](void* data, ext_image_copy_capture_session_v1*, std::uint32_t width, std::uint32_t height) {
        static_cast<Capture*>(data)->size = QSize(int(width), int(height));
    },
    [](void* data, ext_image_copy_capture_session_v1*, std::uint32_t format) {
        // Formats accumulate until done and are never cleared, so a later batch adds to them.
        static_cast<Capture*>(data)->offeredFormats.push_back(format);
    },
    [](void*, ext_image_copy_capture_session_v1*, wl_array*) {},
    [](void*, ext_image_copy_capture_session_v1*, std::uint32_t, wl_array*) {},
    // done: the constraints are complete; the first batch starts the copy.
    [](void* data, ext_image_copy_capture_session_v1*) {
        auto* capture = static_cast<Capture*>(data);
        // done can come again when the constraints change; only the first batch starts a copy, and
        // a capture that has already failed stays failed.
        if (capture->buffer || capture->finished())
            return;
        // 8 bits a channel first: what every screen shows without loss in
        // a picture of ours.
        for (const std::uint32_t preferred : {std::uint32_t(WL_SHM_FORMAT_XRGB8888), std::uint32_t(WL_SHM_FORMAT_ARGB8888)}) {
            if (std::find(capture->offeredFormats.begin(), capture->offeredFormats.end(), preferred)
                != capture->offeredFormats.end()) {
                capture->format = preferred;
                break;
            }
        }
        // Otherwise takes the first offered format that imageFormatOf() maps, in the compositor's
        // order.
        if (!capture->format) {
            for (const std::uint32_t format : capture->offeredFormats) {
                if (imageFormatOf(format)) {
                    capture->format = format;
                    break;
                }
            }
        }
        if (!capture->format) {
            capture->failed = true;
            capture->failure = "no pixel format this program reads";
            return;
        }
        // Rows are packed: the stride is width × bytes per pixel, so 1920 XRGB8888 pixels give
        // 7680 bytes and 1920 RGB565 pixels give 3840.
        const int bytes = imageFormatOf(*capture->format) == QImage::Format_RGB16 ? 2 : 4;
        capture->stride = capture->size.width() * bytes;
        capture->output->client->copy(*capture);
    },
    [](void* data, ext_image_copy_capture_session_v1*) {
        auto* capture = static_cast<Capture*>(data);
        // A stop after ready leaves the finished copy in place; a stop before it fails the
        // capture.
        if (!capture->ready) {
            capture->failed = true;
            capture->failure = "the compositor stopped the capture session";
        }
    },
};

const ext_image_copy_capture_frame_v1_listener ScreenCopyClient::State::extFrameListener{
    [](void* data, ext_image_copy_capture_frame_v1*, std::uint32_t transform) {
        // How the buffer is turned from the way the output shows it; for ext reads, readParts()
        // uses it in place of the wl_output's transform.
        static_cast<Capture*>(data)->transform = std::int32_t(transform);
    },
    [](void*, ext_image_copy_capture_frame_v1*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {},
    [](void*, ext_image_copy_capture_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void* data, ext_image_copy_capture_frame_v1*) { static_cast<Capture*>(data)->ready = true; },
    [](void* data, ext_image_copy_capture_frame_v1*, std::uint32_t reason) {
        // The reason number is passed on as it stands in the failure text.
        auto* capture = static_cast<Capture*>(data);
        capture->failed = true;
        capture->failure = "the compositor failed the copy (reason " + std::to_string(reason) + ")";
    },
};

// Listeners call this once size, stride and format are known. Failures are recorded in the capture
// instead of thrown, and readParts() reports them after the wait together with the output's name.
void ScreenCopyClient::State::copy(Capture& capture)
{
    // Guards against a second call from a repeated buffer_done or done.
    if (capture.buffer || capture.finished())
        return;
    if (!capture.format || !imageFormatOf(*capture.format)) {
        capture.failed = true;
        capture.failure = "pixels in a format this program does not read ("
                          + (capture.format ? std::to_string(*capture.format) : std::string("none")) + ")";
        return;
    }
    try {
        capture.buffer = std::make_unique<ShmBuffer>(shm, capture.size, capture.stride, *capture.format);
    } catch (const ScreenCopyError& error) {
        capture.failed = true;
        capture.failure = error.what();
        return;
    }
    if (capture.wlrFrame) {
        zwlr_screencopy_frame_v1_copy(capture.wlrFrame, capture.buffer->buffer());
    } else {
        // Under ext, the frame is created only now, after the session's constraints are known.
        // Damage over the whole buffer asks for every pixel, not only for changes since an earlier
        // frame.
        capture.extFrame = ext_image_copy_capture_session_v1_create_frame(capture.session);
        ext_image_copy_capture_frame_v1_add_listener(capture.extFrame, &extFrameListener, &capture);
        ext_image_copy_capture_frame_v1_attach_buffer(capture.extFrame, capture.buffer->buffer());
        ext_image_copy_capture_frame_v1_damage_buffer(capture.extFrame, 0, 0, capture.size.width(),
                                                      capture.size.height());
        ext_image_copy_capture_frame_v1_capture(capture.extFrame);
    }
}

void ScreenCopyClient::State::startWlr(Capture& capture, bool wholeOutput)
{
    const Output output = capture.output->described();
    // A turned output's rectangles are the compositor's to turn, and
    // compositors have turned them differently; the whole output is read
    // as it is and turned here.
    capture.wholeOutput = wholeOutput || capture.output->transform != WL_OUTPUT_TRANSFORM_NORMAL;
    if (capture.wholeOutput) {
        // The 0 for overlay_cursor keeps the pointer out of the copy.
        capture.part = output.logical;
        capture.wlrFrame = zwlr_screencopy_manager_v1_capture_output(wlrManager, 0, capture.output->output);
    } else {
        // The part grows to whole output pixels so that the returned pixels start at
        // pixelsShowing()'s first pixel; region coordinates are relative to the output's corner.
        capture.part = alignedToPixels(output, capture.part);
        const QRect local = capture.part.translated(-output.logical.topLeft());
        capture.wlrFrame = zwlr_screencopy_manager_v1_capture_output_region(
            wlrManager, 0, capture.output->output, local.x(), local.y(), local.width(), local.height());
    }
    zwlr_screencopy_frame_v1_add_listener(capture.wlrFrame, &wlrFrameListener, &capture);
}

void ScreenCopyClient::State::startExt(Capture& capture)
{
    // Output sources have no rectangles: the whole output is read.
    capture.wholeOutput = true;
    capture.part = capture.output->described().logical;
    capture.source = ext_output_image_capture_source_manager_v1_create_source(extSources, capture.output->output);
    // The session is created with no options, so the cursor is not painted in.
    capture.session = ext_image_copy_capture_manager_v1_create_session(extManager, capture.source, 0);
    ext_image_copy_capture_session_v1_add_listener(capture.session, &sessionListener, &capture);
}

void ScreenCopyClient::State::readParts(Protocol protocol, const std::vector<std::pair<OutputState*, QRect>>& parts,
                                        bool wholeOutputs, Clock::time_point deadline,
                                        std::vector<OutputPicture>& pieces,
                                        std::vector<std::pair<OutputState*, QRect>>& unplaced)
{
    // A std::list keeps each Capture at one address, which is the user data of its frame and
    // session listeners.
    std::list<Capture> captures;
    for (const auto& [output, part] : parts) {
        Capture& capture = captures.emplace_back();
        capture.output = output;
        capture.part = part;
        if (protocol == Protocol::ImageCopyCapture)
            startExt(capture);
        else
            startWlr(capture, wholeOutputs);
    }
    // Frames destroyed when the wait gives up get no more events.
    dispatchUntil([&] { return std::all_of(captures.begin(), captures.end(), [](const Capture& c) { return c.finished(); }); },
                  deadline);

    for (Capture& capture : captures) {
        if (capture.failed)
            fail(Cause::Refused, capture.failure + " (output " + capture.output->name.toStdString() + ")");
        const Output output = capture.output->described();
        // Region reads come only from untransformed outputs and so need no turn; whole reads are
        // turned by the ext frame's transform or by the wl_output's.
        const std::int32_t transform = !capture.wholeOutput ? std::int32_t(WL_OUTPUT_TRANSFORM_NORMAL)
                                       : protocol == Protocol::ImageCopyCapture ? capture.transform
                                                                                : capture.output->transform;
        QImage pixels =
            capture.buffer->picture(*capture.format, capture.flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT, transform);
        const QRect part = capture.wholeOutput ? output.logical : capture.part;
        // compose() cannot place pixels of another size, so such parts are handed back to be read
        // again as whole outputs.
        if (pixels.size() != pixelsShowing(output, part).size()) {
            unplaced.emplace_back(capture.output, part);
            continue;
        }
        pieces.push_back({output, part, std::move(pixels)});
    }
}

// wl_display_connect(nullptr) finds the compositor through the environment. If any later step
// throws, m_state is destroyed and the connection with it.
ScreenCopyClient::ScreenCopyClient(std::chrono::milliseconds timeout)
    : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    state.timeout = timeout;
    state.display = wl_display_connect(nullptr);
    if (!state.display)
        fail(Cause::NoCompositor, std::string("cannot connect to the compositor: ") + std::strerror(errno));
    state.registry = wl_display_get_registry(state.display);
    wl_registry_add_listener(state.registry, &State::registryListener, &state);
    // The first refresh binds the globals and learns the outputs, all within one timeout.
    state.refresh(Clock::now() + timeout);
}

ScreenCopyClient::~ScreenCopyClient() = default;

bool ScreenCopyClient::offers(Protocol protocol) const
{
    // Both protocols copy into shm buffers, so without wl_shm neither is offered.
    if (!m_state->shm)
        return false;
    // ext needs both its copy manager and its output source manager.
    return protocol == Protocol::ImageCopyCapture ? m_state->extManager && m_state->extSources
                                                  : m_state->wlrManager != nullptr;
}

Protocol ScreenCopyClient::protocol() const
{
    // A protocol set with use() is returned even if the compositor does not offer it; read()
    // checks that.
    if (m_state->chosen)
        return *m_state->chosen;
    if (offers(Protocol::ImageCopyCapture))
        return Protocol::ImageCopyCapture;
    if (offers(Protocol::WlrScreencopy))
        return Protocol::WlrScreencopy;
    fail(Cause::NoProtocol, "the compositor offers neither ext-image-copy-capture-v1 nor wlr-screencopy-unstable-v1");
}

void ScreenCopyClient::use(Protocol protocol)
{
    m_state->chosen = protocol;
}

bool ScreenCopyClient::broken() const
{
    return m_state->broken;
}

std::vector<Output> ScreenCopyClient::outputs()
{
    // Refreshes first, so outputs added or removed since the last call are reflected; outputs that
    // have no current mode yet are left out.
    m_state->refresh(Clock::now() + m_state->timeout);
    std::vector<Output> described;
    for (const OutputState& output : m_state->outputs) {
        if (!output.mode.isEmpty())
            described.push_back(output.described());
    }
    return described;
}

std::vector<OutputPicture> ScreenCopyClient::read(const QRect& rect)
{
    State& state = *m_state;
    const Protocol chosen = protocol();
    // Catches a protocol chosen with use() that the compositor lacks.
    if (!offers(chosen))
        fail(Cause::NoProtocol, std::string("the compositor does not offer ") + protocolName(chosen));
    // One deadline covers the refresh and both reading passes.
    const Clock::time_point deadline = Clock::now() + state.timeout;
    state.refresh(deadline);

    std::vector<std::pair<OutputState*, QRect>> wanted;
    for (OutputState& output : state.outputs) {
        // Each part is the rectangle cut by one output's logical rectangle. Outputs outside it or
        // without a mode get no part, and a rectangle outside every output returns no pieces.
        const QRect part = output.mode.isEmpty() ? QRect() : rect.intersected(output.described().logical);
        if (!part.isEmpty())
            wanted.emplace_back(&output, part);
    }
    std::vector<OutputPicture> pieces;
    std::vector<std::pair<OutputState*, QRect>> again;
    state.readParts(chosen, wanted, false, deadline, pieces, again);
    // A compositor that rounds a rectangle's pixels otherwise than at whole
    // pixels gives pixels that cannot be placed; its whole output can.
    if (!again.empty()) {
        std::vector<std::pair<OutputState*, QRect>> unplaced;
        // The second pass reads whole outputs and appends to the pieces of the first; any piece
        // still unplaced fails the whole read.
        state.readParts(chosen, again, true, deadline, pieces, unplaced);
        if (!unplaced.empty())
            fail(Cause::Unreadable, "the compositor gave pixels of another size than its output's");
    }
    return pieces;
}

} // namespace platform::wayland
