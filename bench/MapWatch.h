#pragma once

#include <string>
#include <vector>

#include <xcb/xcb.h>

// Starts a program and watches the X server, event by event, for the moment
// the program's window of a given title becomes viewable: mapped, with every
// ancestor (the window manager's frame) mapped too.
class MapWatch {
public:
    explicit MapWatch(xcb_connection_t* connection);

    struct Launch {
        double mappedMs = 0;   // from just before the fork to viewable
        long residentKb = 0;   // VmRSS a while after that
    };

    // Runs `command`, waits for its window titled `title` to be viewable,
    // waits `settleMs` more, reads its resident set and ends it. Throws on
    // failure (the program exits, or no window within the time limit).
    Launch run(const std::vector<std::string>& command, const std::string& title, int settleMs);

private:
    xcb_atom_t atom(const char* name);
    std::vector<xcb_window_t> clientList();
    long windowPid(xcb_window_t window);
    std::string windowTitle(xcb_window_t window);
    bool isViewable(xcb_window_t window);

    xcb_connection_t* m_c;
    xcb_window_t m_root;
    xcb_atom_t m_clientList, m_pid, m_netName, m_utf8;
};
