// Start-up time and memory of tintlet against Qt Widgets baselines of the
// same client size: time from launch until the main window is viewable,
// and the resident set two seconds later. The baselines are a bare window
// (bench/BareWindow.cpp) and the "text floor", the same window with one
// label and one line edit (bench/TextFloor.cpp); the aims are ratios against
// the text floor. Other programs (a peer, another build of tintlet) may be
// timed alongside. All are launched in turns, so a change in the machine's
// load falls on each alike. Runs under an X server with a window manager
// (tests/xsession).
//
//   tintlet_startup_bench ROUNDS TINTLET BARE TEXT_FLOOR [--peer TITLE COMMAND]...
//
// A peer is found by its window's title; `--peer Tintlet path/to/tintlet`
// compares another build.

#include "Median.h"
#include "MapWatch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSettleMs = 2000;
constexpr double kTimeAim = 1.10;
constexpr double kMemoryAim = 1.05;

struct Program {
    std::string name;
    std::string command;
    std::string title;
    std::vector<double> times;
    std::vector<double> memory;
};

int usage(const char* self)
{
    std::fprintf(stderr, "usage: %s ROUNDS TINTLET BARE TEXT_FLOOR [--peer TITLE COMMAND]...\n", self);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return usage(argv[0]);
    const int rounds = std::atoi(argv[1]);
    std::vector<Program> programs = {
        {"tintlet", argv[2], "Tintlet", {}, {}},
        {"bare Qt window", argv[3], "Bare window", {}, {}},
        {"text floor", argv[4], "Text floor", {}, {}},
    };
    for (int i = 5; i < argc; i += 3) {
        if (std::strcmp(argv[i], "--peer") != 0 || i + 2 >= argc)
            return usage(argv[0]);
        programs.push_back({argv[i + 2], argv[i + 2], argv[i + 1], {}, {}});
    }
    if (rounds < 1)
        return usage(argv[0]);

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get())) {
        std::fprintf(stderr, "cannot reach the X server\n");
        return 1;
    }
    MapWatch watch(c.get());

    try {
        // One launch of each first, untimed, brings the libraries, fonts
        // and plugins into the page cache.
        for (const Program& p : programs)
            watch.run({p.command}, p.title, 0);
        for (int round = 0; round < rounds; ++round) {
            for (Program& p : programs) {
                const MapWatch::Launch launch = watch.run({p.command}, p.title, kSettleMs);
                p.times.push_back(launch.mappedMs);
                p.memory.push_back(double(launch.residentKb) / 1024);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up benchmark: %s\n", e.what());
        return 1;
    }

    std::printf("Start-up, %d launches of each in turns, medians (Xvfb + openbox)\n", rounds);
    std::printf("  %-30s %16s %16s\n", "", "to viewable", "resident set");
    for (const Program& p : programs)
        std::printf("  %-30s %13.1f ms %13.1f MB\n", p.name.c_str(), median(p.times), median(p.memory));

    const Program& ours = programs[0];
    const auto row = [&](const char* label, double o, double floor, double aim) {
        const double ratio = o / floor;
        std::printf("  %-30s %15.2fx  (aim: at most %.2fx) %s\n", label, ratio, aim, ratio <= aim ? "met" : "MISSED");
    };
    const Program& textFloor = programs[2];
    row("viewable, tintlet / text floor", median(ours.times), median(textFloor.times), kTimeAim);
    row("resident, tintlet / text floor", median(ours.memory), median(textFloor.memory), kMemoryAim);
    for (std::size_t i = 1; i < programs.size(); ++i) {
        if (i == 2)
            continue;
        const std::string label = "tintlet / " + programs[i].name;
        std::printf("  %-30s %9.2fx time %9.2fx memory\n", label.c_str(), median(ours.times) / median(programs[i].times),
                    median(ours.memory) / median(programs[i].memory));
    }
    return 0;
}
