/*
 * Tests the colour model: the hex, integer and channel texts of packed colours, SliderValue's
 * clamping and change notifications, the order in which applyColourChange writes a colour to a
 * ReadoutSink, and ColourAverage's rounded mean. A recording sink stands in for a window's
 * readouts and logs each write as a string, so tests compare whole sequences.
 */
#include "colour/ColourAverage.h"
#include "colour/ColourChange.h"
#include "colour/ColourTexts.h"
#include "colour/SliderValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace colour;

namespace {

// One known colour: its channels, the hex text hexText must give, and the decimal text of its
// packed value.
struct ColourCase {
    int red, green, blue;
    const char* hex;
    const char* integer;
};

// Red sits in the low byte of the packed value and blue in the third. So 0,0,255 packs to 255 ×
// 65536 = 16711680, and 12,200,7 to 12 + 200 × 256 + 7 × 65536 = 509964. The hex text still reads
// red, green, blue from the left.
const ColourCase kColours[] = {
    {255, 0, 0, "FF0000", "255"},
    {0, 255, 0, "00FF00", "65280"},
    {0, 0, 255, "0000FF", "16711680"},
    {255, 255, 255, "FFFFFF", "16777215"},
    {0, 0, 0, "000000", "0"},
    {10, 10, 10, "0A0A0A", "657930"},
    {12, 200, 7, "0CC807", "509964"},
};

// Records every write of a change routine, in order, the way a window's
// readouts would receive them.
class RecordingSink : public ReadoutSink {
public:
    std::vector<std::string> writes;
    ColourRef colour = 0;

    void writeColour(ColourRef packed) override
    {
        colour = packed;
        writes.push_back("colour " + std::to_string(packed));
    }
    // Returns the last packed value written, so code that reads the colour back after writing it
    // sees that value.
    ColourRef readColour() const override { return colour; }
    void writeChannelText(Channel channel, std::string_view text) override
    {
        // Indexed by the channel's integer value, in red, green, blue order.
        static const char* names[] = {"red", "green", "blue"};
        writes.push_back(std::string(names[int(channel)]) + " " + std::string(text));
    }
    void writeHexText(std::string_view text) override { writes.push_back("hex " + std::string(text)); }
    void writeIntegerText(std::string_view text) override { writes.push_back("integer " + std::string(text)); }
};

} // namespace

TEST(ColourTexts, FormsForPastingElsewhere)
{
    EXPECT_EQ(hashHexText(12, 200, 7), "#0CC807");
    EXPECT_EQ(hashHexText(255, 255, 255), "#FFFFFF");
    EXPECT_EQ(rgbFunctionText(12, 200, 7), "rgb(12, 200, 7)");
    EXPECT_EQ(rgbFunctionText(0, 0, 0), "rgb(0, 0, 0)");
}

TEST(ColourTexts, PackingAndTextsOfKnownColours)
{
    for (const auto& c : kColours) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(hexText(c.red, c.green, c.blue), c.hex);
        EXPECT_EQ(integerText(packColour(c.red, c.green, c.blue)), c.integer);
    }
    // channelText gives the plain decimal, without zero padding.
    EXPECT_EQ(channelText(10), "10");
    EXPECT_EQ(channelText(0), "0");
    EXPECT_EQ(channelText(255), "255");
}

TEST(ColourTexts, PackingKeepsEachChannelInItsByte)
{
    const ColourRef c = packColour(12, 200, 7);
    EXPECT_EQ(redOf(c), 12);
    EXPECT_EQ(greenOf(c), 200);
    EXPECT_EQ(blueOf(c), 7);
    // Only the low 8 bits of a channel count.
    EXPECT_EQ(packColour(256 + 1, 0, 0), packColour(1, 0, 0));
    // The named constants use the same packing with blue in the high byte: clNavy is 128 × 65536.
    EXPECT_EQ(clBlue, 16711680u);
    EXPECT_EQ(clNavy, 8388608u);
    EXPECT_EQ(clSteelBlue, 10118707u);
}

TEST(SliderValue, ClampsAndRunsTheRoutineOnlyOnARealChange)
{
    struct Case {
        int start, write, stored;
        bool runs;
    };
    // Each case gives the starting position, the value written, the position stored after clamping
    // to 0..255, and whether the routine runs. It runs only when the clamped value differs from
    // the start: writing 300 over 255 clamps to 255 and runs nothing.
    const Case cases[] = {
        {100, 300, 255, true}, {255, 300, 255, false}, {100, -5, 0, true},
        {0, -5, 0, false},     {7, 7, 7, false},       {5, 7, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " <- " << c.write);
        SliderValue value(0, 255, c.start);
        int runs = 0;
        int seen = -1;
        // The routine reads position() itself, which checks that the new value is stored before
        // the routine is called.
        value.setOnChange([&] {
            ++runs;
            seen = value.position();
        });
        value.setPosition(c.write);
        EXPECT_EQ(value.position(), c.stored);
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        if (c.runs)
            EXPECT_EQ(seen, c.stored) << "the routine must see the new position";
    }
}

TEST(SliderValue, UserMovesNotifyEvenWithoutAChange)
{
    SliderValue value(0, 255, 0);
    int runs = 0;
    value.setOnChange([&] { ++runs; });
    // userMoved runs the routine on every call, so both moves to the unchanged 0 count, as well as
    // the move to 1.
    value.userMoved(0);
    value.userMoved(0);
    value.userMoved(1);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(value.position(), 1);
}

TEST(SliderValue, InitialPositionRunsNothingAndIsClamped)
{
    int runs = 0;
    // 999 is clamped to the top of the 0..255 range at construction.
    SliderValue value(0, 255, 999);
    value.setOnChange([&] { ++runs; });
    EXPECT_EQ(value.position(), 255);
    EXPECT_EQ(runs, 0);
}

TEST(ColourChange, WritesSampleThenChannelsThenHexThenIntegerReadBack)
{
    RecordingSink sink;
    // The packed sample comes first, then each channel's text, then the hex and integer texts.
    applyColourChange({12, 200, 7}, sink);
    const std::vector<std::string> expected = {
        "colour 509964", "red 12", "green 200", "blue 7", "hex 0CC807", "integer 509964",
    };
    EXPECT_EQ(sink.writes, expected);
}

TEST(ColourChange, AnEqualWriteLeavesATypedTextAlone)
{
    // A field showing "007" for a slider at 7 keeps its text when 7 is
    // written again, because nothing runs.
    SliderValue red(0, 255, 7);
    std::string field = "007";
    RecordingSink sink;
    // The field is rewritten only when the routine runs, as a window would do it.
    red.setOnChange([&] {
        applyColourChange({red.position(), 0, 0}, sink);
        field = channelText(red.position());
    });
    red.setPosition(7);
    EXPECT_EQ(field, "007");
    EXPECT_TRUE(sink.writes.empty());
    // 5 differs from 7, so the routine runs and replaces the typed 007 with 5.
    red.setPosition(5);
    EXPECT_EQ(field, "5");
}

TEST(ColourChange, PickingThreeChannelsRunsOncePerChangedChannel)
{
    SliderValue r(0, 255, 0), g(0, 255, 0), b(0, 255, 0);
    std::vector<std::string> hexes;
    // All three sliders share one routine that records the hex of the current positions.
    auto change = [&] { hexes.push_back(hexText(r.position(), g.position(), b.position())); };
    r.setOnChange(change);
    g.setOnChange(change);
    b.setOnChange(change);
    r.setPosition(12);
    g.setPosition(0); // unchanged: no run
    b.setPosition(7);
    // Two runs: r moving to 12 and b moving to 7. g's write of its current 0 runs nothing.
    const std::vector<std::string> expected = {"0C0000", "0C0007"};
    EXPECT_EQ(hexes, expected);
}

TEST(ColourAverage, MeanRoundedToTheNearestValue)
{
    ColourAverage none;
    // With nothing added, the mean is 0.
    EXPECT_EQ(none.mean(), 0u);

    ColourAverage one;
    one.add(packColour(12, 200, 7));
    EXPECT_EQ(one.mean(), packColour(12, 200, 7));

    // (0 + 1) / 2 = 0.5 rounds up; (0 + 0 + 1) / 3 rounds down; 255s stay
    // 255 over a 9 × 9 square.
    ColourAverage two;
    two.add(packColour(0, 255, 10));
    two.add(packColour(1, 254, 13));
    // Per channel, red 0.5 gives 1, green 254.5 gives 255 and blue 11.5 gives 12, so halves round
    // up, not to even.
    EXPECT_EQ(two.mean(), packColour(1, 255, 12));

    ColourAverage three;
    three.add(packColour(0, 2, 0));
    three.add(packColour(0, 2, 0));
    three.add(packColour(1, 3, 0));
    // Green (2 + 2 + 3) / 3 = 2.33 gives 2, and red 1/3 gives 0.
    EXPECT_EQ(three.mean(), packColour(0, 2, 0));

    ColourAverage square;
    for (int i = 0; i < 81; ++i)
        square.add(packColour(255, i, 255 - i));
    EXPECT_EQ(square.count(), 81u);
    // Green runs from 0 to 80 and sums to 3240, whose mean over 81 is exactly 40; blue is 255
    // minus that, 215.
    EXPECT_EQ(square.mean(), packColour(255, 40, 215));
}
