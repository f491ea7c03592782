// Start-up time and memory of tintlet against a bare Qt Widgets window of
// the same client size: time from launch until the main window is viewable,
// and the resident set two seconds later. The two programs are launched in
// turns, so a change in the machine's load falls on both alike. Runs under
// an X server with a window manager (tests/xsession).
//
//   tintlet_startup_bench ROUNDS TINTLET BARE [BARE_TITLE]
//
// BARE_TITLE, "Bare window" unless given, lets another build of tintlet
// stand in for the bare window, to compare two builds.

#include "Median.h"
#include "MapWatch.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr int kSettleMs = 2000;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s ROUNDS TINTLET BARE [BARE_TITLE]\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::string bareTitle = argc == 5 ? argv[4] : "Bare window";
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get())) {
        std::fprintf(stderr, "cannot reach the X server\n");
        return 1;
    }
    MapWatch watch(c.get());

    std::vector<double> ourTimes, bareTimes, ourMemory, bareMemory;
    try {
        // One launch of each first, untimed, brings the libraries, fonts
        // and plugins into the page cache.
        watch.run({argv[2]}, "Tintlet", 0);
        watch.run({argv[3]}, bareTitle, 0);
        for (int round = 0; round < rounds; ++round) {
            const MapWatch::Launch ours = watch.run({argv[2]}, "Tintlet", kSettleMs);
            const MapWatch::Launch bare = watch.run({argv[3]}, bareTitle, kSettleMs);
            ourTimes.push_back(ours.mappedMs);
            bareTimes.push_back(bare.mappedMs);
            ourMemory.push_back(double(ours.residentKb) / 1024);
            bareMemory.push_back(double(bare.residentKb) / 1024);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up benchmark: %s\n", e.what());
        return 1;
    }

    const double ourTime = median(ourTimes), bareTime = median(bareTimes);
    const double ourRss = median(ourMemory), bareRss = median(bareMemory);
    std::printf("Start-up, %d launches of each in turns, medians (Xvfb + openbox)\n", rounds);
    std::printf("  %-34s %12s %12s %8s  %s\n", "", "tintlet", "bare Qt", "ratio", "aim");
    const auto row = [](const char* label, double ours, double bare, const char* unit, double aim) {
        const double ratio = ours / bare;
        std::printf("  %-34s %9.1f %-2s %9.1f %-2s %7.2fx  <= %.2fx %s\n", label, ours, unit, bare, unit, ratio, aim,
                    ratio <= aim ? "met" : "MISSED");
    };
    row("launch to main window viewable", ourTime, bareTime, "ms", 1.25);
    row("resident set 2 s after that", ourRss, bareRss, "MB", 1.2);
    return 0;
}
