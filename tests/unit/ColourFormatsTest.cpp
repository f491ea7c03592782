#include "colour/ColourFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using namespace colour;

namespace {

std::string hex(ColourRef c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

// Every format, by name, as the round-trip test's parameter.
std::vector<std::string> formatNames()
{
    std::vector<std::string> names;
    for (const ColourFormat& f : colourFormats())
        names.emplace_back(f.name);
    return names;
}

class EveryColour : public testing::TestWithParam<std::string> {};

} // namespace

// Each format's text of every one of the 16,777,216 colours reads back, by
// that format's own reader, as the same colour, inside the gamut: the
// decimals each format prints are enough. The colours are shared out over
// the processor's threads.
TEST_P(EveryColour, PrintsTextThatReadsBackAsTheSameColour)
{
    const ColourFormat* format = findColourFormat(GetParam());
    ASSERT_NE(format, nullptr);
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<long> failures{0};
    std::vector<std::string> examples(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (ColourRef c = t; c <= 0xFFFFFF; c += threads) {
                const std::string text = format->print(c);
                const std::optional<ReadColour> read = format->read(text);
                const bool ok = read && read->alpha == 1 && inEightBitGamut(read->rgb) && toColourRef(read->rgb) == c;
                if (!ok && failures++ < 1)
                    examples[t] = hex(c) + " -> \"" + text + "\" -> " + (read ? hex(toColourRef(read->rgb)) : "nothing");
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    std::string example;
    for (const std::string& e : examples)
        example += e;
    EXPECT_EQ(failures.load(), 0) << "first: " << example;
}

INSTANTIATE_TEST_SUITE_P(ColourFormats, EveryColour, testing::ValuesIn(formatNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ColourFormats, TheTableNamesEachFormatOnce)
{
    const std::vector<std::string> expected = {"hex", "hex-short", "rgb",   "hsl",    "hwb",
                                               "lab", "lch",       "oklab", "oklch",  "hsv",
                                               "cmyk", "hex-0x",   "hex-bare", "integer", "qcolor"};
    EXPECT_EQ(formatNames(), expected);
    EXPECT_EQ(findColourFormat("oklch")->name, "oklch");
    EXPECT_EQ(findColourFormat("OKLCH"), nullptr);
    EXPECT_EQ(findColourFormat(""), nullptr);
}

TEST(ColourFormats, PrintsTheFormsPeoplePaste)
{
    struct Case {
        const char* format;
        ColourRef colour;
        const char* text;
    };
    const ColourRef green = packColour(12, 200, 7), red = packColour(255, 0, 0), grey = packColour(128, 128, 128);
    const Case cases[] = {
        {"hex", green, "#0CC807"},
        {"hex-short", red, "#F00"},
        {"hex-short", green, "#0CC807"}, // #RGB only where it is exact
        {"rgb", green, "rgb(12, 200, 7)"},
        {"hsl", green, "hsl(118.4, 93.2%, 40.6%)"},
        {"hsl", grey, "hsl(0, 0%, 50.2%)"},
        {"hwb", green, "hwb(118.4 2.7% 21.6%)"},
        {"lab", green, "lab(70.53 -65.43 66.81)"},
        {"lab", grey, "lab(53.59 0 0)"}, // no "-0"
        {"lch", green, "lch(70.53 93.51 134.4)"},
        {"lch", grey, "lch(53.59 0 0)"}, // a grey's hue is 0, not noise
        {"oklab", red, "oklab(62.8% 0.22486 0.12585)"},
        {"oklch", red, "oklch(62.8% 0.25768 29.23)"},
        {"oklch", packColour(255, 255, 255), "oklch(100% 0 0)"},
        {"hsv", packColour(0x33, 0x66, 0x99), "hsv(210, 66.7%, 60%)"},
        {"cmyk", packColour(0x33, 0x66, 0x99), "cmyk(66.7%, 33.3%, 0%, 40%)"},
        {"cmyk", 0, "cmyk(0%, 0%, 0%, 100%)"},
        {"hex-0x", green, "0x0CC807"},
        {"hex-bare", green, "0CC807"},
        {"integer", green, "509964"},
        {"qcolor", green, "QColor(12, 200, 7)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findColourFormat(c.format)->print(c.colour), c.text) << c.format;
}

TEST(ColourFormats, PartsAreTheFormatsOwnNumbersWithoutUnits)
{
    const ColourRef c = packColour(0x33, 0x66, 0x99);
    const ColourFormat* hsl = findColourFormat("hsl");
    ASSERT_EQ(hsl->parts.size(), 3u);
    const auto parts = hsl->printParts(c);
    EXPECT_EQ(parts[0], "210");
    EXPECT_EQ(parts[1], "50");
    EXPECT_EQ(parts[2], "40");
    EXPECT_EQ(findColourFormat("cmyk")->printParts(c)[3], "40");
    EXPECT_TRUE(findColourFormat("hex")->parts.empty());
}

namespace {

struct Reading {
    const char* text;
    ReadOutcome outcome;
    ColourRef colour;
};

constexpr auto Exact = ReadOutcome::Exact;
constexpr auto Mapped = ReadOutcome::GamutMapped;
constexpr auto Transparent = ReadOutcome::Transparent;
constexpr auto Unreadable = ReadOutcome::Unreadable;

constexpr ColourRef rgb(int r, int g, int b)
{
    return packColour(r, g, b);
}

const Reading kReadings[] = {
    // Hex, in every length CSS allows, either case, with blanks and a
    // semicolon around it as a style sheet has them.
    {"#0CC807", Exact, rgb(12, 200, 7)},
    {"#0cc807", Exact, rgb(12, 200, 7)},
    {"  #0CC807;\n", Exact, rgb(12, 200, 7)},
    {"#F00", Exact, rgb(255, 0, 0)},
    {"#F00F", Exact, rgb(255, 0, 0)},
    {"#0CC807FF", Exact, rgb(12, 200, 7)},
    {"#0CC80780", Transparent, 0},
    {"#F008", Transparent, 0},
    {"#0CC80", Unreadable, 0},
    {"#GGGGGG", Unreadable, 0},
    {"# 0CC807", Unreadable, 0},
    // Six digits without "#" are hex, never a packed integer; other
    // numbers are the packed integer, up to 16777215.
    {"0CC807", Exact, rgb(12, 200, 7)},
    {"123456", Exact, rgb(0x12, 0x34, 0x56)},
    {"255", Exact, rgb(255, 0, 0)},
    {"16777215", Exact, rgb(255, 255, 255)},
    {"16777216", Unreadable, 0},
    {"-1", Unreadable, 0},
    {"0x0CC807", Exact, rgb(12, 200, 7)},
    {"0X0cc807", Exact, rgb(12, 200, 7)},
    {"0xFFF", Unreadable, 0},
    // rgb() in both of CSS's syntaxes, percentages, clamping, alpha.
    {"rgb(12, 200, 7)", Exact, rgb(12, 200, 7)},
    {"RGB(12,200,7)", Exact, rgb(12, 200, 7)},
    {"rgb(12 200 7)", Exact, rgb(12, 200, 7)},
    {"rgba(12, 200, 7, 1)", Exact, rgb(12, 200, 7)},
    {"rgb(12 200 7 / 100%)", Exact, rgb(12, 200, 7)},
    {"rgb(100% 0% 50%)", Exact, rgb(255, 0, 128)},
    {"rgb(300 -20 127.5)", Exact, rgb(255, 0, 128)},
    {"rgb(2.55e2 0e0 1.53e2)", Exact, rgb(255, 0, 153)},
    {"rgb(none 0 0)", Exact, rgb(0, 0, 0)},
    {"rgb(12, 200, 7, 0.5)", Transparent, 0},
    {"rgb(12 200 7 / 0)", Transparent, 0},
    {"rgb(12, 200 7)", Unreadable, 0},   // commas and blanks mixed
    {"rgb(12, 200, none)", Unreadable, 0}, // none is for the blank form
    {"rgb(12 200)", Unreadable, 0},
    {"rgb(12 200 7 9)", Unreadable, 0},
    {"rgb(12 200 7", Unreadable, 0},
    {"rgb(12px 200 7)", Unreadable, 0},
    {"rgb(12 200 7) x", Unreadable, 0},
    // hsl(), hwb(), hsv() with hue units.
    {"hsl(120, 100%, 25%)", Exact, rgb(0, 128, 0)},
    {"hsl(120deg 100% 25%)", Exact, rgb(0, 128, 0)},
    {"hsl(0.3333333turn 100% 25%)", Exact, rgb(0, 128, 0)},
    {"hsla(-240, 100%, 25%, 1)", Exact, rgb(0, 128, 0)},
    {"hsl(120 100 25)", Exact, rgb(0, 128, 0)},
    {"hsl(120, 100%, 25%, 0.2)", Transparent, 0},
    {"hsl(120%, 100%, 25%)", Unreadable, 0},
    {"hwb(120 0% 50%)", Exact, rgb(0, 128, 0)},
    {"hwb(90deg 10% 10% / 0.5)", Transparent, 0},
    {"hsv(210, 66.7%, 60%)", Exact, rgb(0x33, 0x66, 0x99)},
    {"hsv(210 66.7 60)", Exact, rgb(0x33, 0x66, 0x99)},
    {"cmyk(66.7%, 33.3%, 0%, 40%)", Exact, rgb(0x33, 0x66, 0x99)},
    {"cmyk(0 100 100 0)", Exact, rgb(255, 0, 0)},
    {"cmyk(0%, 100%, 100%)", Unreadable, 0},
    // Lab and OKLab families, with CSS's percentage scales.
    {"lab(54.29 80.8 69.89)", Exact, rgb(255, 0, 0)},
    {"lab(54.29% 64.64% 55.91%)", Exact, rgb(255, 0, 0)},
    {"lch(54.29 106.84 40.86)", Exact, rgb(255, 0, 0)},
    {"oklab(0.628 0.2249 0.1258)", Exact, rgb(255, 0, 0)},
    {"oklch(62.8% 0.2577 29.23)", Exact, rgb(255, 0, 0)},
    {"oklch(62.8% 64.4% 29.23deg)", Exact, rgb(255, 0, 0)},
    {"oklch(0.628 0.2577 29.23 / 50%)", Transparent, 0},
    {"lab(53, 80, 67)", Unreadable, 0}, // no comma form for the new functions
    {"lch(50% 30 40%)", Unreadable, 0}, // a hue is no percentage
    // Outside sRGB: brought in, and said to be.
    {"oklch(70% 0.4 150)", Mapped, rgb(0x00, 0xC2, 0x48)},
    {"lab(50 0 -200)", Mapped, 0},
    {"color(display-p3 0 1 0)", Mapped, 0},
    {"oklab(1.2 0 0)", Exact, rgb(255, 255, 255)}, // lightness is clamped first
    // color() in the spaces browsers hand out.
    {"color(srgb 0.04706 0.78431 0.02745)", Exact, rgb(12, 200, 7)},
    {"color(srgb-linear 1 0 0)", Exact, rgb(255, 0, 0)},
    {"color(xyz-d65 0.9505 1 1.089)", Exact, rgb(255, 255, 255)},
    {"color(display-p3 1 0 0 / 0.3)", Transparent, 0},
    {"color(rec2020 1 0 0)", Unreadable, 0},
    // Names, the Qt form and bare channel triples.
    {"rebeccapurple", Exact, rgb(0x66, 0x33, 0x99)},
    {"DarkSlateGray", Exact, rgb(0x2F, 0x4F, 0x4F)},
    {"transparent", Transparent, 0},
    {"currentcolor", Unreadable, 0},
    {"QColor(12, 200, 7)", Exact, rgb(12, 200, 7)},
    {"QColor(12, 200, 7, 255)", Exact, rgb(12, 200, 7)},
    {"QColor(12, 200, 7, 128)", Transparent, 0},
    {"QColor(12, 200, 256)", Unreadable, 0},
    {"12, 200, 7", Exact, rgb(12, 200, 7)},
    {"12 200 7", Exact, rgb(12, 200, 7)},
    {"(12, 200, 7)", Exact, rgb(12, 200, 7)},
    {"12,200,7", Exact, rgb(12, 200, 7)},
    {"12, 200, 256", Unreadable, 0},
    {"12, 200", Unreadable, 0},
    {"12, 200, 7, 9", Unreadable, 0},
    {"12.5, 200, 7", Unreadable, 0},
    // Things that are no colour at all.
    {"", Unreadable, 0},
    {"   \n", Unreadable, 0},
    {"nonsense", Unreadable, 0},
    {"red green", Unreadable, 0},
    {"rgb()", Unreadable, 0},
    {"rgb(1e999 0 0)", Unreadable, 0},
    {"oklab(0.5 1e300 0)", Unreadable, 0},
    {"#", Unreadable, 0},
    {";", Unreadable, 0},
};

} // namespace

TEST(ColourFormats, ReadsWhatPeoplePasteAndRefusesTheRest)
{
    for (const Reading& r : kReadings) {
        const ColourReading reading = readColour(r.text);
        EXPECT_EQ(static_cast<int>(reading.outcome), static_cast<int>(r.outcome)) << '"' << r.text << '"';
        // A mapped colour's exact value is the mapping's business; the
        // cases that name one check it.
        if (r.outcome == Exact || (r.outcome == Mapped && r.colour != 0)) {
            EXPECT_EQ(hex(reading.colour), hex(r.colour)) << '"' << r.text << '"';
        }
    }
}

TEST(ColourFormats, MappedColoursLandInsideNearTheirHue)
{
    // A wide green and a deep blue beyond sRGB keep their OKLCh hue within
    // a few degrees once brought in, where clipping would swing it.
    for (const char* text : {"oklch(70% 0.4 150)", "oklch(45% 0.35 264)", "lab(50 0 -200)"}) {
        const ColourReading reading = readColour(text);
        ASSERT_EQ(reading.outcome, ReadOutcome::GamutMapped) << text;
        const ColourFormat* oklch = findColourFormat("oklch");
        const OkLch wanted = toOkLch(toOkLab(oklch->read(text) ? oklch->read(text)->rgb
                                                                : findColourFormat("lab")->read(text)->rgb));
        const OkLch got = toOkLch(toOkLab(toRgb(reading.colour)));
        EXPECT_NEAR(got.hue, wanted.hue, 4.0) << text;
        EXPECT_LT(got.chroma, wanted.chroma) << text;
    }
}
