// A snapshot as a person takes it, timed from outside the program by an X
// client of its own: from the Alt+U key press (XTest) to the capture window
// being back on the screen and drawn with the new picture (X Damage tells
// when the window is drawn; a pixel read tells that the picture is the new
// one), less the program's fixed 100 ms wait for the screen. The desktop
// beneath, the root window's background, changes colour before every round,
// so each new picture differs from the last. The baseline is this client
// reading the same rectangle of the screen. Runs under an X server with a
// window manager (tests/xsession).
//
//   tintlet_snapshot_bench ROUNDS TINTLET

#include "Median.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
// Subtracted from every measured snapshot before the median is taken, so a key press that is drawn
// anew after 104 ms counts as 4 ms.
constexpr double kSettleWaitMs = 100; // the program's wait for the screen
// The target for the median of the adjusted snapshot times; main prints "met" when the median is
// at or below it, and "MISSED" otherwise.
constexpr double kAimMs = 6;
// These rounds run all three measurements in full, but main leaves them out of every median, so
// first-time costs do not count.
constexpr int kWarmUpRounds = 2;
// The deadline waitForEvent applies, counted from the start time its caller passes; once it
// passes, the throw ends the whole run with exit status 1.
constexpr int kTimeLimitMs = 5000;

// Hands an xcb reply to free() when the pointer goes out of scope; a failed request gives a null
// pointer, which every caller tests.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> reply(T* r)
{
    return {r, &std::free};
}

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Holds the X connection, the program's process and its capture window. launch must run first,
// because snapshot, read, remap and size all use the window it finds.
class Bench {
public:
    explicit Bench(xcb_connection_t* c)
        : m_c(c), m_screen(xcb_setup_roots_iterator(xcb_get_setup(c)).data), m_root(m_screen->root)
    {
        // Asks for Damage version 1.1 and waits for the reply; a null reply or an absent extension
        // means the server has no Damage.
        auto damage = reply(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !ext || !ext->present)
            throw std::runtime_error("the X server has no Damage extension");
        // Damage events are numbered from the extension's first event code; snapshot compares
        // incoming event types with this sum.
        m_damageEvent = ext->first_event + XCB_DAMAGE_NOTIFY;
        // keycode returns 0 when no key carries the symbol, and the check below turns that into an
        // error.
        m_altKey = keycode(0xffe9); // Alt_L
        m_uKey = keycode('u');
        if (!m_altKey || !m_uKey)
            throw std::runtime_error("no key codes for Alt and U");
    }

    // Starts the program and waits for its capture window, settled.
    void launch(const char* program)
    {
        // The child runs the program with no arguments and exits with 127 if exec fails. The
        // parent keeps the pid, both to find the window and to end the process in the destructor.
        m_pid = fork();
        if (m_pid == 0) {
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto start = Clock::now();
        // Checks every 50 ms, for up to 20 s, for a managed window of this pid whose role begins
        // with "capture".
        while (!m_window) {
            if (msBetween(start, Clock::now()) > 20000)
                throw std::runtime_error("no capture window");
            pause(50);
            findCaptureWindow();
        }
        pause(1500); // the first snapshot, and the window manager
        // Structure notify on the capture window brings the unmap and map notices that snapshot
        // waits for.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_window, XCB_CW_EVENT_MASK, &mask);
        m_damage = xcb_generate_id(m_c);
        // At the non-empty level the server sends one notify each time the damage goes from empty
        // to non-empty, so every notify must be followed by a subtract to get the next one.
        xcb_damage_create(m_c, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        activateCaptureWindow();
    }

    ~Bench()
    {
        // Ends and reaps the program; m_pid stays -1 if the fork failed, and the forked child
        // never reaches this destructor.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // One Alt+U: milliseconds from the key press to the window drawn with
    // the new desktop colour.
    double snapshot(uint32_t colour)
    {
        // A zero width and height clear the root to its edges, so the whole desktop shows the new
        // colour.
        xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXEL, &colour);
        xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
        // The round trip and the 150 ms pause put the new background on screen before the key
        // press, outside the timed span.
        sync();
        pause(150);
        // Alt goes down before the clock starts. drain then drops the events seen so far, and the
        // subtract empties the damage, so the next notify can only come from drawing after U.
        fakeKey(XCB_KEY_PRESS, m_altKey);
        sync();
        drain();
        xcb_damage_subtract(m_c, m_damage, XCB_NONE, XCB_NONE);
        const auto start = Clock::now();
        fakeKey(XCB_KEY_PRESS, m_uKey);
        xcb_flush(m_c);

        // Events must come in the order unmap, then a map after it, then damage; damage before the
        // re-map is ignored. After the map, each notify re-arms the damage and reads the centre
        // pixel, and only a pixel equal to the round's colour ends the loop. For example, with
        // 0x1F8F3A the loop keeps waiting until the pixel reads 0x1F8F3A.
        bool unmapped = false, mapped = false;
        double took = -1;
        while (took < 0) {
            xcb_generic_event_t* event = waitForEvent(start);
            // Masking off the top bit lets events sent with SendEvent match their type too.
            const int type = event->response_type & 0x7F;
            if (type == XCB_UNMAP_NOTIFY) {
                unmapped = true;
            } else if (type == XCB_MAP_NOTIFY && unmapped) {
                mapped = true;
            } else if (type == m_damageEvent && mapped) {
                // The time is taken on the notify, before the pixel read, so the read's round trip
                // is not counted.
                const auto drawn = Clock::now();
                xcb_damage_subtract(m_c, m_damage, XCB_NONE, XCB_NONE);
                if (centrePixel() == (colour & 0xFFFFFF))
                    took = msBetween(start, drawn);
            }
            std::free(event);
        }
        // The keys are released in the reverse order of the presses, with a 100 ms pause before
        // the next measurement.
        fakeKey(XCB_KEY_RELEASE, m_uKey);
        fakeKey(XCB_KEY_RELEASE, m_altKey);
        sync();
        pause(100);
        return took;
    }

    // This client reading the capture window's rectangle off the root.
    double read()
    {
        // The window's size and its origin in root coordinates are fetched before the clock
        // starts, so only the image read itself is timed.
        auto geometry = reply(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, m_window), nullptr));
        auto origin = reply(xcb_translate_coordinates_reply(
            m_c, xcb_translate_coordinates(m_c, m_window, m_root, 0, 0), nullptr));
        if (!geometry || !origin)
            throw std::runtime_error("the capture window is gone");
        const auto start = Clock::now();
        auto image = reply(xcb_get_image_reply(
            m_c,
            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, origin->dst_x, origin->dst_y, geometry->width,
                          geometry->height, ~0u),
            nullptr));
        // The time is taken before the null check; a failed read throws, so it is never returned.
        const double took = msBetween(start, Clock::now());
        if (!image)
            throw std::runtime_error("the screen read failed");
        return took;
    }

    // The window manager's own share: a plain window of this client's, of
    // the capture window's size and titled like it, withdrawn and mapped
    // again as the program does it; milliseconds from the map request to
    // the window drawn. No program can put a window back faster under this
    // manager.
    double remap()
    {
        // The plain window is created once, on the first call, at a fixed position and the capture
        // window's size at that moment; later calls reuse it.
        if (!m_plain) {
            const auto [width, height] = size();
            m_plain = xcb_generate_id(m_c);
            // The values follow the order of the mask bits: background pixel, then event mask.
            const uint32_t values[] = {m_screen->white_pixel,
                                       XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
            xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_plain, m_root, 600, 300, uint16_t(width), uint16_t(height),
                              0, XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                              XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
            // sizeof minus one leaves the terminating nul out of the stored title.
            const char title[] = "R: 0 G: 0 B: 0";
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_plain, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                uint32_t(sizeof title - 1), title);
            m_gc = xcb_generate_id(m_c);
            xcb_create_gc(m_c, m_gc, m_plain, 0, nullptr);
            sync();
        }
        // The queue is emptied so that awaitExpose answers to the Expose from this map only.
        drain();
        const auto start = Clock::now();
        xcb_map_window(m_c, m_plain);
        xcb_flush(m_c);
        awaitExpose();
        // A 4096 by 4096 fill is clipped to the window, so it covers any window up to that size;
        // the sync below makes the time include the server finishing the fill.
        const xcb_rectangle_t all{0, 0, 4096, 4096};
        xcb_poly_fill_rectangle(m_c, m_plain, m_gc, 1, &all);
        sync();
        const double took = msBetween(start, Clock::now());

        // Withdrawn again as a client withdraws, so that it never lies over
        // what the program reads: the unmap, and the synthetic notice the
        // window manager waits for.
        xcb_unmap_window(m_c, m_plain);
        // The zero-initialised notice is sent to the root with the redirect masks, so it reaches
        // the window manager as the withdrawal notice.
        xcb_unmap_notify_event_t notice{};
        notice.response_type = XCB_UNMAP_NOTIFY;
        notice.event = m_root;
        notice.window = m_plain;
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&notice));
        // The manager may have given it the focus; Alt+U goes to the
        // capture window.
        activateCaptureWindow();
        drain();
        return took;
    }

    // Returns {0, 0} when the geometry request fails.
    std::pair<int, int> size()
    {
        auto geometry = reply(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, m_window), nullptr));
        return geometry ? std::pair{int(geometry->width), int(geometry->height)} : std::pair{0, 0};
    }

private:
    // only_if_exists is 0, so an unknown name is created; a failed request gives XCB_ATOM_NONE.
    xcb_atom_t atom(const char* name)
    {
        auto r = reply(xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // Reads up to 256 32-bit units of any type and returns the raw bytes; format 0 means no such
    // property, which yields an empty string.
    std::string property(xcb_window_t w, xcb_atom_t name)
    {
        auto r = reply(xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, name, XCB_ATOM_ANY, 0, 256), nullptr));
        if (!r || r->format == 0)
            return {};
        return {static_cast<const char*>(xcb_get_property_value(r.get())),
                std::size_t(xcb_get_property_value_length(r.get()))};
    }

    void findCaptureWindow()
    {
        // Reads up to 4096 window ids; a missing or non-32-bit list returns silently, and launch
        // tries again 50 ms later.
        auto list = reply(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!list || list->format != 32)
            return;
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        // The value length is in bytes, and each window id takes 4 of them.
        const int count = xcb_get_property_value_length(list.get()) / 4;
        const xcb_atom_t pid = atom("_NET_WM_PID"), role = atom("WM_WINDOW_ROLE");
        for (int i = 0; i < count; ++i) {
            const std::string p = property(windows[i], pid);
            // A usable _NET_WM_PID is exactly one 32-bit value, compared here with the forked pid.
            if (p.size() != 4 || *reinterpret_cast<const uint32_t*>(p.data()) != uint32_t(m_pid))
                continue;
            // rfind from position 0 is a prefix test, so a role of "capture" or one beginning with
            // it matches; when several match, the last in the list wins.
            if (property(windows[i], role).rfind("capture", 0) == 0)
                m_window = windows[i];
        }
    }

    void activateCaptureWindow()
    {
        // An EWMH _NET_ACTIVE_WINDOW request; a 2 in the first data word marks the source as a
        // pager. The 300 ms pause gives the manager time to act.
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = m_window;
        request.type = atom("_NET_ACTIVE_WINDOW");
        request.data.data32[0] = 2;
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        sync();
        pause(300);
    }

    xcb_keycode_t keycode(xcb_keysym_t symbol)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        // Counts from the lowest to the highest keycode inclusive; a range of 8 to 255 gives 248.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto map = reply(xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(count)), nullptr));
        if (!map)
            return 0;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        // Symbols are stored keysyms_per_keycode to a key, so with 4 per key, key offset 2 and
        // column 1 sit at index 9; the first match wins.
        for (int k = 0; k < count; ++k) {
            for (int s = 0; s < map->keysyms_per_keycode; ++s) {
                if (symbols[k * map->keysyms_per_keycode + s] == symbol)
                    return xcb_keycode_t(setup->min_keycode + k);
            }
        }
        return 0;
    }

    void fakeKey(uint8_t type, xcb_keycode_t key)
    {
        // Queued with no delay and not flushed; callers flush or sync afterwards.
        xcb_test_fake_input(m_c, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    // Waiting for a reply means the server has processed every earlier request on this connection.
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    // Discards every queued event without blocking.
    void drain()
    {
        while (auto* event = xcb_poll_for_event(m_c))
            std::free(event);
    }

    // Drops other events until the first Expose, under the same deadline as every other wait.
    void awaitExpose()
    {
        const auto start = Clock::now();
        for (;;) {
            xcb_generic_event_t* event = waitForEvent(start);
            const bool exposed = (event->response_type & 0x7F) == XCB_EXPOSE;
            std::free(event);
            if (exposed)
                return;
        }
    }

    // Takes a queued event if there is one; otherwise waits up to 50 ms for the socket and tries
    // again. The caller owns the returned event and must free it.
    xcb_generic_event_t* waitForEvent(Clock::time_point start)
    {
        const int fd = xcb_get_file_descriptor(m_c);
        for (;;) {
            if (auto* event = xcb_poll_for_event(m_c))
                return event;
            if (xcb_connection_has_error(m_c))
                throw std::runtime_error("lost the X connection");
            if (msBetween(start, Clock::now()) > kTimeLimitMs)
                throw std::runtime_error("a window did not come back drawn in time");
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 50);
        }
    }

    // Reads one pixel at the window's centre and keeps its low 24 bits. Any failure returns 0,
    // which matches neither desktop colour, so snapshot keeps waiting.
    uint32_t centrePixel()
    {
        auto geometry = reply(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, m_window), nullptr));
        if (!geometry)
            return 0;
        auto image = reply(xcb_get_image_reply(
            m_c,
            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, int16_t(geometry->width / 2),
                          int16_t(geometry->height / 2), 1, 1, ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return 0;
        uint32_t pixel;
        std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
        return pixel & 0xFFFFFF;
    }

    xcb_connection_t* m_c;
    xcb_screen_t* m_screen;
    xcb_window_t m_root;
    // Stays XCB_WINDOW_NONE until launch finds the window; m_plain and m_gc are created on remap's
    // first call.
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_window_t m_plain = XCB_WINDOW_NONE;
    xcb_gcontext_t m_gc = XCB_NONE;
    xcb_damage_damage_t m_damage = XCB_NONE;
    int m_damageEvent = -1;
    xcb_keycode_t m_altKey = 0, m_uKey = 0;
    pid_t m_pid = -1;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROUNDS TINTLET\n", argv[0]);
        return 2;
    }
    // atoi turns text that is not a number into 0 rounds.
    const int rounds = std::atoi(argv[1]);
    // Bench lives inside the try block, so its destructor ends the program before this connection
    // is closed.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get())) {
        std::fprintf(stderr, "cannot reach the X server\n");
        return 1;
    }
    std::vector<double> ours, reads, remaps;
    std::pair<int, int> size;
    try {
        Bench bench(c.get());
        bench.launch(argv[2]);
        size = bench.size();
        // Two desktop colours in turn; neither is the program's own grey.
        const uint32_t colours[] = {0x1F8F3A, 0xB0305C};
        // Each round runs snapshot, read and remap in that order, so each measurement follows the
        // same one before it.
        for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
            const double took = bench.snapshot(colours[round % 2]);
            const double read = bench.read();
            const double remap = bench.remap();
            if (round < kWarmUpRounds)
                continue;
            ours.push_back(took - kSettleWaitMs);
            reads.push_back(read);
            remaps.push_back(remap);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "snapshot benchmark: %s\n", e.what());
        return 1;
    }
    // The medians cover only the rounds after the warm-up.
    const double o = median(ours), r = median(reads), m = median(remaps);
    std::printf("Snapshot by Alt+U, seen from another X client, %dx%d, %d rounds, medians (Xvfb + openbox)\n",
                size.first, size.second, rounds);
    std::printf("  %-48s %9.2f ms  (aim: at most %.0f ms) %s\n", "key press to window drawn anew, less the 100 ms wait",
                o, kAimMs, o <= kAimMs ? "met" : "MISSED");
    std::printf("  %-48s %9.2f ms\n", "another client reading the same rectangle", r);
    // Each ratio divides the adjusted snapshot median by the baseline; for example, 4 ms against 2
    // ms prints 2.00x.
    std::printf("  %-48s %9.2fx\n", "ratio", o / r);
    std::printf("  %-48s %9.2f ms\n", "another client's window withdrawn and mapped again", m);
    std::printf("  %-48s %9.2fx\n", "ratio", o / m);
    return 0;
}
