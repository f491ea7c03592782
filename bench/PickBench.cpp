// A pick from the screen as a person starts it, timed from outside the
// program by an X client of its own, under an X server with a window
// manager (tests/xsession), at the screen size the session gives:
//  - Alt+P in the running program (XTest) to the frozen desktop on the
//    screen (the map of the program's window over the screen, which the X
//    server draws with the picture as it maps it, checked by a pixel read),
//    less the program's 100 ms wait for the screen; against this client
//    reading the whole screen plus the window manager mapping a plain
//    window of the screen's size, the two things no pick can do without;
//  - `tintlet --pick`, from the fork to the frozen desktop on the screen,
//    against `gpick -s` (when given) from the fork to its magnifier mapped;
//  - the program's resident set while a pick is on the screen, in the
//    running program and in `tintlet --pick`, against the text floor
//    (bench/TextFloor.cpp) plus twice the bytes of a picture of the screen.
// The desktop, the root window's background, changes colour before every
// round, so each frozen desktop differs from the last.
//
//   tintlet_pick_bench ROUNDS TINTLET TEXT_FLOOR [GPICK]

#include "MapWatch.h"
#include "Median.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kSettleWaitMs = 100; // the program's wait for the screen
constexpr double kKeyAim = 1.3;
constexpr double kExecAim = 1.0;
constexpr int kWarmUpRounds = 2;
constexpr int kTimeLimitMs = 10000;
constexpr int kMemorySettleMs = 1000;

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

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

pid_t spawn(const std::vector<std::string>& command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (const std::string& word : command)
            args.push_back(const_cast<char*>(word.c_str()));
        args.push_back(nullptr);
        // The programs' chatter stays out of the figures.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(args[0], args.data());
        _exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("cannot start " + command.front());
    return pid;
}

void end(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

class Bench {
public:
    explicit Bench(xcb_connection_t* c)
        : m_c(c), m_screen(xcb_setup_roots_iterator(xcb_get_setup(c)).data), m_root(m_screen->root)
    {
        m_altKey = keycode(0xffe9); // Alt_L
        m_pKey = keycode('p');
        m_escapeKey = keycode(0xff1b);
        if (!m_altKey || !m_pKey || !m_escapeKey)
            throw std::runtime_error("no key codes for Alt, P and Escape");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        sync();
    }

    int width() const { return m_screen->width_in_pixels; }
    int height() const { return m_screen->height_in_pixels; }

    void paintDesktop(uint32_t colour)
    {
        xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXEL, &colour);
        xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
        sync();
        m_colour = colour & 0xFFFFFF;
    }

    // Starts the program and waits until it stands ready, its capture
    // window up and settled.
    void launch(const std::string& program)
    {
        m_program = spawn({program});
        const auto start = Clock::now();
        while (!findWindow(m_program, "capture")) {
            if (msBetween(start, Clock::now()) > kTimeLimitMs)
                throw std::runtime_error("no capture window");
            pause(50);
        }
        pause(1500); // the first snapshot, and the window manager
    }

    ~Bench()
    {
        end(m_program);
        if (m_plain)
            xcb_destroy_window(m_c, m_plain);
    }

    // One Alt+P: milliseconds from the key press to the frozen desktop on
    // the screen. `residentKb`, when given, gets the program's resident
    // set a while into the pick.
    double pickByKey(long* resident = nullptr)
    {
        drain();
        fakeKey(XCB_KEY_PRESS, m_altKey);
        sync();
        const auto start = Clock::now();
        fakeKey(XCB_KEY_PRESS, m_pKey);
        xcb_flush(m_c);
        const double took = awaitFrozenView(start, [this](xcb_window_t w) { return role(w) == "pick"; });
        fakeKey(XCB_KEY_RELEASE, m_pKey);
        fakeKey(XCB_KEY_RELEASE, m_altKey);
        sync();
        if (resident) {
            pause(kMemorySettleMs);
            *resident = residentKb(m_program);
        }
        // Escape ends the pick; the program's windows come back.
        pause(100);
        drain();
        fakeKey(XCB_KEY_PRESS, m_escapeKey);
        fakeKey(XCB_KEY_RELEASE, m_escapeKey);
        sync();
        const auto back = Clock::now();
        while (!findWindow(m_program, "capture")) {
            if (msBetween(back, Clock::now()) > kTimeLimitMs)
                throw std::runtime_error("the program's windows did not come back");
            pause(20);
        }
        pause(300);
        return took;
    }

    // A program started, to the window `ours` accepts mapped: milliseconds
    // from the fork. `residentKb`, when given, gets its resident set a
    // while later.
    double pickByExec(const std::vector<std::string>& command,
                      const std::function<bool(xcb_window_t, pid_t)>& ours, long* resident = nullptr)
    {
        drain();
        const auto start = Clock::now();
        const pid_t pid = spawn(command);
        double took = 0;
        try {
            took = awaitFrozenView(start, [&ours, pid](xcb_window_t w) { return ours(w, pid); }, pid);
        } catch (...) {
            end(pid);
            throw;
        }
        if (resident) {
            pause(kMemorySettleMs);
            *resident = residentKb(pid);
        }
        end(pid);
        pause(200);
        return took;
    }

    bool isPickView(xcb_window_t w) { return role(w) == "pick"; }

    // An override-redirect window of process `pid` larger than a few
    // pixels: gpick's magnifier (GTK maps 1×1 windows of its own too).
    bool isMagnifierOf(xcb_window_t w, pid_t pid)
    {
        auto attributes = reply(xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr));
        auto geometry = reply(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr));
        if (!attributes || !geometry || !attributes->override_redirect || geometry->width < 10)
            return false;
        const std::string p = property(w, atom("_NET_WM_PID"));
        return p.size() == 4 && *reinterpret_cast<const uint32_t*>(p.data()) == uint32_t(pid);
    }

    // This client reading the whole screen.
    double readScreen()
    {
        const auto start = Clock::now();
        for (int top = 0; top < height();) {
            // In bands, as a request has a largest size.
            const int rows = std::min(height() - top, int((4u << 20) / (4u * unsigned(width()))));
            auto image = reply(xcb_get_image_reply(
                m_c,
                xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, int16_t(top), uint16_t(width()),
                              uint16_t(rows), ~0u),
                nullptr));
            if (!image)
                throw std::runtime_error("the screen read failed");
            top += rows;
        }
        return msBetween(start, Clock::now());
    }

    // The window manager's map of a plain window of the screen's size:
    // milliseconds from the map request to the window drawn.
    double mapPlainWindow()
    {
        if (!m_plain) {
            m_plain = xcb_generate_id(m_c);
            const uint32_t values[] = {m_screen->white_pixel, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
            xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_plain, m_root, 0, 0, uint16_t(width()), uint16_t(height()),
                              0, XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                              XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
            m_gc = xcb_generate_id(m_c);
            xcb_create_gc(m_c, m_gc, m_plain, 0, nullptr);
            sync();
        }
        drain();
        const auto start = Clock::now();
        xcb_map_window(m_c, m_plain);
        xcb_flush(m_c);
        for (;;) {
            xcb_generic_event_t* event = waitForEvent(start);
            const bool exposed = (event->response_type & 0x7F) == XCB_EXPOSE;
            std::free(event);
            if (exposed)
                break;
        }
        const xcb_rectangle_t all{0, 0, 0x7FFF, 0x7FFF};
        xcb_poly_fill_rectangle(m_c, m_plain, m_gc, 1, &all);
        sync();
        const double took = msBetween(start, Clock::now());
        // Withdrawn as a client withdraws: the unmap, and the synthetic
        // notice the window manager waits for.
        xcb_unmap_window(m_c, m_plain);
        xcb_unmap_notify_event_t notice{};
        notice.response_type = XCB_UNMAP_NOTIFY;
        notice.event = m_root;
        notice.window = m_plain;
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&notice));
        sync();
        pause(200);
        drain();
        return took;
    }

    void activate(const char* role)
    {
        const xcb_window_t w = findWindow(m_program, role);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = w;
        request.type = atom("_NET_ACTIVE_WINDOW");
        request.data.data32[0] = 2;
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        sync();
        pause(300);
    }

private:
    // Waits for a MapNotify of a window `ours` accepts (of `pid` when
    // given), then for the screen to show the desktop's colour where it
    // lies: the frozen view drawn.
    double awaitFrozenView(Clock::time_point start, const std::function<bool(xcb_window_t)>& ours, pid_t pid = 0)
    {
        for (;;) {
            xcb_generic_event_t* event = waitForEvent(start, pid);
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t w = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped && ours(w)) {
                const double took = msBetween(start, Clock::now());
                if (role(w) == "pick" && centrePixel(w) != m_colour)
                    throw std::runtime_error("the frozen view does not show the desktop");
                return took;
            }
        }
    }

    xcb_atom_t atom(const char* name)
    {
        auto r = reply(xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::string property(xcb_window_t w, xcb_atom_t name)
    {
        auto r = reply(xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, name, XCB_ATOM_ANY, 0, 256), nullptr));
        if (!r || r->format == 0)
            return {};
        return {static_cast<const char*>(xcb_get_property_value(r.get())),
                std::size_t(xcb_get_property_value_length(r.get()))};
    }

    std::string role(xcb_window_t w)
    {
        std::string r = property(w, atom("WM_WINDOW_ROLE"));
        while (!r.empty() && r.back() == '\0')
            r.pop_back();
        return r;
    }

    // A viewable window of the program's with that role, among the
    // window manager's clients.
    xcb_window_t findWindow(pid_t pid, const char* wanted)
    {
        auto list = reply(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!list || list->format != 32)
            return XCB_WINDOW_NONE;
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        const int count = xcb_get_property_value_length(list.get()) / 4;
        for (int i = 0; i < count; ++i) {
            const std::string p = property(windows[i], atom("_NET_WM_PID"));
            if (p.size() != 4 || *reinterpret_cast<const uint32_t*>(p.data()) != uint32_t(pid))
                continue;
            auto attributes = reply(
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, windows[i]), nullptr));
            if (role(windows[i]) == wanted && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return windows[i];
        }
        return XCB_WINDOW_NONE;
    }

    uint32_t centrePixel(xcb_window_t w)
    {
        auto image = reply(xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 3, 3, 1, 1, ~0u), nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return 0xFFFFFFFFu;
        uint32_t pixel;
        std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
        return pixel & 0xFFFFFF;
    }

    xcb_keycode_t keycode(xcb_keysym_t symbol)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto map = reply(xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(count)), nullptr));
        if (!map)
            return 0;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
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
        xcb_test_fake_input(m_c, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    void drain()
    {
        while (auto* event = xcb_poll_for_event(m_c))
            std::free(event);
    }

    xcb_generic_event_t* waitForEvent(Clock::time_point start, pid_t pid = 0)
    {
        const int fd = xcb_get_file_descriptor(m_c);
        for (;;) {
            if (auto* event = xcb_poll_for_event(m_c))
                return event;
            if (xcb_connection_has_error(m_c))
                throw std::runtime_error("lost the X connection");
            if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid)
                throw std::runtime_error("the program ended before its window came");
            if (msBetween(start, Clock::now()) > kTimeLimitMs)
                throw std::runtime_error("no window came in time");
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 20);
        }
    }

    xcb_connection_t* m_c;
    xcb_screen_t* m_screen;
    xcb_window_t m_root;
    xcb_window_t m_plain = XCB_WINDOW_NONE;
    xcb_gcontext_t m_gc = XCB_NONE;
    xcb_keycode_t m_altKey = 0, m_pKey = 0, m_escapeKey = 0;
    pid_t m_program = -1;
    uint32_t m_colour = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s ROUNDS TINTLET TEXT_FLOOR [GPICK]\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::string tintlet = argv[2];
    const std::string gpick = argc == 5 ? argv[4] : "";
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get())) {
        std::fprintf(stderr, "cannot reach the X server\n");
        return 1;
    }
    std::vector<double> keys, reads, maps, execs, peers;
    long programResident = 0, commandResident = 0, floorResident = 0;
    int width = 0, height = 0;
    try {
        floorResident = MapWatch(c.get()).run({argv[3]}, "Text floor", 2000).residentKb;
        Bench bench(c.get());
        width = bench.width();
        height = bench.height();
        // Two desktop colours in turn; neither is the program's own grey.
        const uint32_t colours[] = {0x1F8F3A, 0xB0305C};

        bench.paintDesktop(colours[0]);
        bench.launch(tintlet);
        for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
            bench.paintDesktop(colours[round % 2]);
            bench.activate("main");
            const double took = bench.pickByKey(round == kWarmUpRounds ? &programResident : nullptr);
            const double read = bench.readScreen();
            const double map = bench.mapPlainWindow();
            if (round < kWarmUpRounds)
                continue;
            keys.push_back(took - kSettleWaitMs);
            reads.push_back(read);
            maps.push_back(map);
        }

        const auto isPick = [&bench](xcb_window_t w, pid_t) { return bench.isPickView(w); };
        const auto isMagnifier = [&bench](xcb_window_t w, pid_t pid) { return bench.isMagnifierOf(w, pid); };
        for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
            bench.paintDesktop(colours[round % 2]);
            const double ours = bench.pickByExec({tintlet, "--pick"}, isPick,
                                                 round == kWarmUpRounds ? &commandResident : nullptr);
            double peer = 0;
            if (!gpick.empty())
                peer = bench.pickByExec({gpick, "-s"}, isMagnifier);
            if (round < kWarmUpRounds)
                continue;
            execs.push_back(ours);
            if (!gpick.empty())
                peers.push_back(peer);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pick benchmark: %s\n", e.what());
        return 1;
    }

    const double k = median(keys), r = median(reads), m = median(maps), e = median(execs);
    std::printf("Pick from the screen, %dx%d, %d rounds, medians (Xvfb + openbox)\n", width, height, rounds);
    std::printf("  %-56s %9.2f ms\n", "Alt+P to the frozen desktop shown, less the 100 ms wait", k);
    std::printf("  %-56s %9.2f ms\n", "another client reading the whole screen", r);
    std::printf("  %-56s %9.2f ms\n", "a plain window of the screen's size mapped by the manager", m);
    std::printf("  %-56s %9.2fx  (aim: at most %.1fx) %s\n", "ratio to read + map", k / (r + m), kKeyAim,
                k / (r + m) <= kKeyAim ? "met" : "MISSED");
    std::printf("  %-56s %9.2f ms\n", "tintlet --pick, exec to the frozen desktop shown", e);
    if (!peers.empty()) {
        const double p = median(peers);
        std::printf("  %-56s %9.2f ms\n", "gpick -s, exec to its magnifier mapped", p);
        std::printf("  %-56s %9.2fx  (aim: at most %.1fx) %s\n", "ratio", e / p, kExecAim,
                    e / p <= kExecAim ? "met" : "MISSED");
    }
    const double pictureMb = double(width) * height * 4 / (1024 * 1024);
    const double floorMb = double(floorResident) / 1024;
    const double allowed = floorMb + 2 * pictureMb;
    const auto memoryRow = [&](const char* label, long kb) {
        const double mb = double(kb) / 1024;
        std::printf("  %-56s %9.1f MB  (aim: at most %.1f MB) %s\n", label, mb, allowed,
                    mb <= allowed ? "met" : "MISSED");
    };
    std::printf("  %-56s %9.1f MB + 2 x %.1f MB\n", "text floor + twice a picture of the screen", floorMb, pictureMb);
    memoryRow("resident set while picking, after Alt+P", programResident);
    memoryRow("resident set while picking, tintlet --pick", commandResident);
    return 0;
}
