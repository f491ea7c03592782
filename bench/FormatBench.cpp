// Times printing and reading a colour in each format of the table, in
// nanoseconds per colour, beside the baseline of printing the same colour's
// six hex digits with snprintf, measured in the same run. Reading is the
// paste path: readColour() on the format's text, which tries the name table
// and the formats in order before the one that reads it.
//
// Each figure is the median of several passes over the same spread of
// colours, so one pass slowed by the machine does not decide.

#include "Median.h"

#include "colour/ColourFormats.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace colour;

namespace {

constexpr int kPasses = 7;
constexpr ColourRef kColours = 200000;

// The colours of a pass: spread over the whole cube, so each channel takes
// many values.
ColourRef colourAt(ColourRef i)
{
    return static_cast<ColourRef>((static_cast<std::uint64_t>(i) * 0x9E3779B1u) & 0xFFFFFF);
}

// Keeps the optimiser from dropping work whose result is unused.
volatile std::size_t g_sink;

template <class Work>
double nanosecondsPerColour(Work work)
{
    std::vector<double> passes;
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t sink = 0;
        for (ColourRef i = 0; i < kColours; ++i)
            sink += work(i);
        const auto end = std::chrono::steady_clock::now();
        g_sink = sink;
        passes.push_back(std::chrono::duration<double, std::nano>(end - start).count() / kColours);
    }
    return median(passes);
}

} // namespace

int main()
{
    const double baseline = nanosecondsPerColour([](ColourRef i) {
        const ColourRef c = colourAt(i);
        char text[8];
        return static_cast<std::size_t>(std::snprintf(text, sizeof text, "%02X%02X%02X", redOf(c), greenOf(c), blueOf(c)));
    });
    std::printf("Colour formats, ns per colour (median of %d passes over %u colours)\n", kPasses,
                static_cast<unsigned>(kColours));
    std::printf("  baseline: snprintf of RRGGBB  %7.1f ns\n", baseline);
    std::printf("  %-10s %10s %8s %10s %8s\n", "format", "print", "ratio", "read", "ratio");
    for (const ColourFormat& format : colourFormats()) {
        const double print = nanosecondsPerColour([&](ColourRef i) { return format.print(colourAt(i)).size(); });
        // The texts to read are printed beforehand, outside the timing.
        std::vector<std::string> texts;
        texts.reserve(kColours);
        for (ColourRef i = 0; i < kColours; ++i)
            texts.push_back(format.print(colourAt(i)));
        const double read = nanosecondsPerColour([&](ColourRef i) {
            return static_cast<std::size_t>(readColour(texts[i]).colour);
        });
        std::printf("  %-10.*s %8.1f ns %7.1fx %8.1f ns %7.1fx\n", static_cast<int>(format.name.size()),
                    format.name.data(), print, print / baseline, read, read / baseline);
    }
    return 0;
}
