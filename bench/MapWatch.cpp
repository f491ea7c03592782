/*
 * Starts a program and measures how long it takes for its window with a given title to become
 * viewable, then reads its resident memory and ends it. The constructor subscribes to the root
 * window's property and substructure events. `run` forks and execs the command, then waits on the
 * X connection, re-checking after every event whether the manager's client list holds a window
 * with the child's pid and title that is viewable. The private helpers are blocking X round trips,
 * and every reply is released through `Reply`.
 */
#include "MapWatch.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// xcb replies are malloc'd and must be released with std::free, so this deleter fits each of them.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

// Counted from just before the fork. The wait fails when no window becomes viewable within 20 s.
constexpr int kTimeLimitMs = 20000;

// Reads the VmRSS line of /proc/<pid>/status, in kB; strtol skips the spaces after the label, so
// "VmRSS:   51234 kB" gives 51234. Returns -1 when no such line is read, as for a process already
// gone.
long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

MapWatch::MapWatch(xcb_connection_t* connection)
    : m_c(connection)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    , m_clientList(atom("_NET_CLIENT_LIST"))
    , m_pid(atom("_NET_WM_PID"))
    , m_netName(atom("_NET_WM_NAME"))
    , m_utf8(atom("UTF8_STRING"))
{
    // New top-level windows, their frames being mapped, and the window
    // manager's list of the windows it manages all show up on the root.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_c);
}

xcb_atom_t MapWatch::atom(const char* name)
{
    auto r = reply(xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr));
    // On a failed reply the atom is XCB_ATOM_NONE, and a property read with it then finds nothing.
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> MapWatch::clientList()
{
    // The length is in 32-bit units, so at most 4096 windows are read.
    auto r = reply(xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, m_root, m_clientList, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!r || r->format != 32)
        return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
    // The value length is in bytes: 12 bytes give 3 windows.
    return {windows, windows + xcb_get_property_value_length(r.get()) / 4};
}

long MapWatch::windowPid(xcb_window_t window)
{
    auto r = reply(xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, m_pid, XCB_ATOM_CARDINAL, 0, 1),
                                          nullptr));
    // Anything but exactly one 32-bit value gives -1, which matches no child pid.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 4)
        return -1;
    return long(*static_cast<const uint32_t*>(xcb_get_property_value(r.get())));
}

std::string MapWatch::windowTitle(xcb_window_t window)
{
    // The UTF-8 _NET_WM_NAME wins over the older WM_NAME of any type; an empty value falls through
    // to the next.
    for (auto [property, type] : {std::pair{m_netName, m_utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_ANY)}}) {
        auto r = reply(xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, property, type, 0, 1024),
                                              nullptr));
        if (r && r->format == 8 && xcb_get_property_value_length(r.get()) > 0)
            return {static_cast<const char*>(xcb_get_property_value(r.get())),
                    std::size_t(xcb_get_property_value_length(r.get()))};
    }
    return {};
}

bool MapWatch::isViewable(xcb_window_t window)
{
    auto r = reply(xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr));
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

MapWatch::Launch MapWatch::run(const std::vector<std::string>& command, const std::string& title, int settleMs)
{
    // Events left over from the last program do not concern this one.
    while (auto* event = xcb_poll_for_event(m_c))
        std::free(event);

    // The pointers point into `command`, which outlives the execv. execv does not search PATH, so
    // command[0] must be a path.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        execv(argv[0], argv.data());
        // A failed exec exits with 127; the parent notices the exit through WNOHANG and throws.
        _exit(127);
    }
    // Reaping after SIGTERM leaves no zombie between launches.
    const auto end = [pid] {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    };

    // The window is looked for in the manager's list whenever the list
    // changes; once found, it is watched too, and its state is read again
    // after every event, and once right after it was selected, so a map
    // that happened in between is not missed.
    xcb_window_t found = XCB_WINDOW_NONE;
    auto look = [&] {
        if (found == XCB_WINDOW_NONE) {
            for (xcb_window_t w : clientList()) {
                if (windowPid(w) == pid && windowTitle(w) == title) {
                    found = w;
                    // StructureNotify on the found window makes its own map events wake the loop.
                    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(m_c, w, XCB_CW_EVENT_MASK, &mask);
                    break;
                }
            }
        }
        return found != XCB_WINDOW_NONE && isViewable(found);
    };

    // Checked once before waiting, in case the window was already up.
    bool viewable = look();
    const int fd = xcb_get_file_descriptor(m_c);
    while (!viewable) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_c);
        if (!event) {
            if (xcb_connection_has_error(m_c)) {
                end();
                throw std::runtime_error("lost the X connection");
            }
            const auto waited = std::chrono::steady_clock::now() - start;
            if (waited > std::chrono::milliseconds(kTimeLimitMs) || waitpid(pid, nullptr, WNOHANG) == pid) {
                end();
                throw std::runtime_error("no window titled \"" + title + "\" from " + command.front());
            }
            pollfd p{fd, POLLIN, 0};
            // Waits at most 100 ms, so the time limit and the child's exit are rechecked regularly
            // even when no events arrive.
            poll(&p, 1, 100);
            continue;
        }
        // The event's kind is not inspected; any event just triggers another look.
        std::free(event);
        viewable = look();
    }
    const auto mapped = std::chrono::steady_clock::now();

    // The resident set is read only after this wait, so it reflects the program after start-up.
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    Launch launch;
    launch.mappedMs = std::chrono::duration<double, std::milli>(mapped - start).count();
    launch.residentKb = residentKb(pid);
    end();
    return launch;
}
