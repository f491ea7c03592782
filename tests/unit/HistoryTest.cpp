/*
 * Tests History, a newest-first list of bounded size that refuses the same colour twice in a row.
 * It also tests its file form: historyFileText writes a header line and then one line per entry,
 * and parseHistoryFile either gives back the entries or refuses the whole text with the line
 * number and the fault.
 */
#include "colour/History.h"

#include <gtest/gtest.h>

#include <string>

using namespace colour;

namespace {

HistoryEntry entry(ColourRef colour, std::uint64_t id)
{
    // The time is a fixed base plus the id, so each entry's time differs, and the id is what
    // remove takes.
    return {colour, 1734000000000 + static_cast<std::int64_t>(id), id};
}

std::vector<ColourRef> colours(const History& h)
{
    std::vector<ColourRef> out;
    for (const HistoryEntry& e : h.entries())
        out.push_back(e.colour);
    return out;
}

} // namespace

TEST(History, NewestFirstWithoutARepeatInARowAndUpToItsSize)
{
    History h(3);
    EXPECT_TRUE(h.add(entry(1, 1)));
    // Colour 1 is already the newest entry.
    EXPECT_FALSE(h.add(entry(1, 2))); // the same colour again in a row
    EXPECT_TRUE(h.add(entry(2, 3)));
    EXPECT_TRUE(h.add(entry(1, 4))); // again, but not in a row
    EXPECT_EQ(colours(h), (std::vector<ColourRef>{1, 2, 1}));
    EXPECT_TRUE(h.add(entry(3, 5)));
    // With a limit of 3, the fourth colour pushes out the oldest entry, the first 1.
    EXPECT_EQ(colours(h), (std::vector<ColourRef>{3, 1, 2})); // the oldest went

    // Removes by id: id 4 is the second colour 1, so the older 1 is gone already and 3, 2 remain.
    // A second remove of the same id finds nothing.
    EXPECT_TRUE(h.remove(4));
    EXPECT_FALSE(h.remove(4));
    EXPECT_EQ(colours(h), (std::vector<ColourRef>{3, 2}));
    // Lowering the limit trims the list from the oldest end.
    h.setLimit(1);
    EXPECT_EQ(colours(h), (std::vector<ColourRef>{3}));
    h.clear();
    EXPECT_TRUE(h.entries().empty());

    // Limits are clamped: 0 becomes 1, a huge one becomes kMaximumLimit, and the default is 100.
    EXPECT_EQ(History(0).limit(), 1u);
    EXPECT_EQ(History(1000000).limit(), History::kMaximumLimit);
    EXPECT_EQ(History().limit(), 100u);
}

TEST(History, AFileReadsBackAsTheHistoryItWasWrittenFrom)
{
    History h;
    h.add({packColour(255, 0, 0), 1734000000000, 0x00c0ffee0ddf00d5});
    h.add({packColour(12, 200, 7), 1734000000500, 0xffffffffffffffff});
    // Each line holds the time, a 16-digit lower-case hex id and #RRGGBB in upper case, newest
    // first. 12, 200, 7 is 0x0C, 0xC8, 0x07, giving #0CC807.
    const std::string text = historyFileText(h);
    EXPECT_EQ(text, "tintlet-history 1\n"
                    "1734000000500 ffffffffffffffff #0CC807\n"
                    "1734000000000 00c0ffee0ddf00d5 #FF0000\n");
    const auto parsed = parseHistoryFile(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<HistoryEntry>>(parsed));
    // The parse gives back time and id as well as colour, not just the colours.
    EXPECT_EQ(std::get<std::vector<HistoryEntry>>(parsed), h.entries());

    History back;
    // assign rebuilds a History from parsed entries.
    back.assign(std::get<std::vector<HistoryEntry>>(parsed));
    EXPECT_EQ(back.entries(), h.entries());

    // An empty history is the header alone.
    EXPECT_EQ(historyFileText(History()), "tintlet-history 1\n");
    EXPECT_TRUE(std::get<std::vector<HistoryEntry>>(parseHistoryFile("tintlet-history 1\n")).empty());
}

TEST(History, ADamagedFileIsRefusedWholeWithTheLineAtFault)
{
    const std::string header = "tintlet-history 1\n";
    const std::string good = "1734000000000 00c0ffee0ddf00d5 #FF0000\n";
    std::string tooMany = header;
    // kMaximumLimit + 1 good lines follow the header, so the first line too many is line
    // kMaximumLimit + 2.
    for (std::size_t i = 0; i <= History::kMaximumLimit; ++i)
        tooMany += good;
    struct Case {
        std::string text;
        std::size_t line;
        HistoryFault fault;
    };
    const Case cases[] = {
        {"", 1, HistoryFault::NotWhole},
        {"tintlet-history 1", 1, HistoryFault::NotWhole},         // cut short: no line end
        {header + good.substr(0, 20), 2, HistoryFault::NotWhole}, // cut short mid-line
        {"tintlet-history 2\n", 1, HistoryFault::NotHistoryFile}, // a later version
        {"GIMP Palette\n", 1, HistoryFault::NotHistoryFile},
        {header + "\n", 2, HistoryFault::NotThreeFields},
        {header + good + "x 00c0ffee0ddf00d5 #FF0000\n", 3, HistoryFault::BadTime},
        {header + "-1 00c0ffee0ddf00d5 #FF0000\n", 2, HistoryFault::BadTime},
        {header + "1734000000000 00c0ffee #FF0000\n", 2, HistoryFault::BadId},
        {header + "1734000000000 00c0ffee0ddf00dg #FF0000\n", 2, HistoryFault::BadId},
        {header + "1734000000000 00c0ffee0ddf00d5 FF0000\n", 2, HistoryFault::BadColour},
        {header + "1734000000000 00c0ffee0ddf00d5 #FF00000\n", 2, HistoryFault::BadColour},
        {header + "1734000000000 00c0ffee0ddf00d5 #FF0000 extra\n", 2, HistoryFault::BadColour},
        {header + "1734000000000  00c0ffee0ddf00d5 #FF0000\n", 2, HistoryFault::BadId},
        {header + std::string("1734000000000 00c0ffee0ddf00d5 #FF00\0", 37) + "0\n", 2, HistoryFault::BadColour},
        {std::string(kMaximumHistoryFileBytes + 1, '\n'), 0, HistoryFault::TooLarge},
        {tooMany, History::kMaximumLimit + 2, HistoryFault::TooManyEntries},
    };
    for (const Case& c : cases) {
        const auto parsed = parseHistoryFile(c.text);
        const auto* error = std::get_if<HistoryFileError>(&parsed);
        // Only the first 80 characters are shown, since the tooMany text is very long.
        ASSERT_NE(error, nullptr) << c.text.substr(0, 80);
        EXPECT_EQ(error->line, c.line) << c.text.substr(0, 80);
        EXPECT_EQ(error->fault, c.fault) << c.text.substr(0, 80);
    }
}
