/*
 * Tests the channel entry helpers: strToInt over a table of texts it must accept or reject, the
 * error message it throws, including how an over-long text is quoted cut short, the key filter,
 * the range check that replaces out-of-range channel texts, and gradientValue's values for a bar's
 * columns. Tables of cases run in loops, with SCOPED_TRACE naming the failing case.
 */
#include "colour/ChannelEntry.h"
#include "colour/Gradient.h"
#include "colour/IntegerConversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

using namespace colour;

namespace {

// One row of the conversion table: the text passed to strToInt and the int32 it must return.
struct Conversion {
    const char* text;
    std::optional<std::int32_t> value; // nothing: the text must fail
};

// From the rows: leading spaces are allowed, one sign is allowed before a decimal, and hex may
// follow $, 0x, 0X, x or X, with any number of leading zeros. Hex keeps all 32 bits, so $FFFFFFFF
// reads as -1 and $80000000 as the int32 minimum. A decimal past the int32 range fails, as do nine
// significant hex digits, trailing blanks, tabs, a sign before hex and fractions.
const Conversion kConversions[] = {
    {"0", 0},
    {"007", 7},
    {"255", 255},
    {"300", 300},
    {"+5", 5},
    {"-5", -5},
    {" 12", 12},
    {"   +12", 12},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"00000000000000000009", 9},
    {"$FFFFFFFF", -1},
    {"$ff", 255},
    {"0xff", 255},
    {"0X1f", 31},
    {"x10", 16},
    {"X10", 16},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", -2147483647 - 1},
    {"$000000001", 1},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"12 ", std::nullopt},
    {"abc", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"90000000000", std::nullopt},
    {"$100000000", std::nullopt},
    {"0x", std::nullopt},
    {"$", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"+-5", std::nullopt},
    {"-$5", std::nullopt},
    {"+0x5", std::nullopt},
    {"1.5", std::nullopt},
    {"\t12", std::nullopt},
    {"1 2", std::nullopt},
    {"0xg", std::nullopt},
};

} // namespace

TEST(IntegerConversion, AcceptsAndRejectsAsTheFieldsRead)
{
    for (const auto& c : kConversions) {
        // Names the row being checked, since one test runs every row.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        if (c.value) {
            EXPECT_EQ(strToInt(c.text), *c.value);
        } else {
            // A rejected text must throw ConvertError; reaching ADD_FAILURE means strToInt
            // returned a value for it.
            try {
                strToInt(c.text);
                ADD_FAILURE() << "converted";
            } catch (const ConvertError& e) {
                // The message puts the input between single quotes, followed by a fixed tail.
                EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid integer value");
            }
        }
    }
}

// A text too long for an error box is quoted cut short, at a character's
// start, with an ellipsis; up to the limit it is quoted whole.
TEST(IntegerConversion, QuotesALongTextCutShort)
{
    const std::string ellipsis = "\u2026";
    const std::string tail = "' is not a valid integer value";
    const std::size_t limit = kQuotedCharacters;
    const std::string e = "\u00E9"; // two bytes
    struct Case {
        const char* name;
        std::string text;
        std::string quoted;
    };
    // Each case gives an input and the part of it the message must quote. With limit - 1 letters,
    // a NUL and two more letters, the NUL is the limit-th character kept before the ellipsis, so a
    // NUL neither ends the quote nor is dropped from it.
    const Case cases[] = {
        {"at the limit", std::string(limit, 'a'), std::string(limit, 'a')},
        {"one over", std::string(limit + 1, 'a'), std::string(limit, 'a') + ellipsis},
        {"two-byte characters over", [&] {
             // limit + 3 two-byte characters are cut after limit characters, which is 2 × limit
             // bytes. The limit therefore counts characters, not bytes, and the cut never splits
             // one character's two bytes.
             std::string t;
             for (std::size_t i = 0; i < limit + 3; ++i)
                 t += e;
             return t;
         }(),
         [&] {
             std::string t;
             for (std::size_t i = 0; i < limit; ++i)
                 t += e;
             return t + ellipsis;
         }()},
        {"a NUL is a character", std::string(limit - 1, 'a') + '\0' + "bc",
         std::string(limit - 1, 'a') + '\0' + ellipsis},
        {"ten megabytes", [] {
             // Builds a text of just over ten million bytes (abc repeated until at least
             // 10,000,000, then END), so only its first limit characters may be quoted.
             std::string t;
             t.reserve(10'000'002);
             while (t.size() < 10'000'000)
                 t += "abc";
             return t + "END";
         }(),
         [&] {
             std::string t;
             // Repeats abc past the limit, then cuts at exactly limit characters, the same prefix
             // the long text starts with.
             while (t.size() < limit)
                 t += "abc";
             t.resize(limit);
             return t + ellipsis;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            strToInt(c.text);
            ADD_FAILURE() << "converted";
        } catch (const ConvertError& error) {
            // The expected message is the cut quote followed by the same tail as for short texts.
            EXPECT_EQ(error.message(), "'" + c.quoted + tail);
        }
    }
}

TEST(ChannelEntry, KeyFilterKeepsOnlyDigitsAndBackspace)
{
    // Each code from 1 to 255 goes through filterChannelKey, which rewrites key in place: 8
    // (backspace) and the digits stay, and every other key becomes 0. Code 0 is not tried.
    for (int code = 1; code < 256; ++code) {
        char key = char(code);
        filterChannelKey(key);
        const bool kept = code == 8 || (code >= '0' && code <= '9');
        EXPECT_EQ(key, kept ? char(code) : char(0)) << "code " << code;
    }
}

TEST(ChannelEntry, RangeCheckBringsNumbersBackIntoRange)
{
    struct Case {
        const char* text;
        std::optional<std::string> replacement;
    };
    // nullopt means the text is left as typed: empty, in range, or with leading zeros like 007.
    // Out-of-range values are replaced by the nearer end. For example, $FFFFFFFF converts to -1
    // and becomes "0", while 0xff converts to 255 and stays.
    const Case cases[] = {
        {"", std::nullopt},   {"0", std::nullopt},   {"255", std::nullopt}, {"007", std::nullopt},
        {"256", "255"},       {"300", "255"},        {"-5", "0"},           {"-0", std::nullopt},
        {"$FFFFFFFF", "0"},   {"0xff", std::nullopt}, {"2147483647", "255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rangeCheckedText(c.text), c.replacement);
    }
    // A text strToInt rejects makes rangeCheckedText throw, including a decimal too large for
    // int32.
    EXPECT_THROW(rangeCheckedText("abc"), ConvertError);
    EXPECT_THROW(rangeCheckedText("90000000000"), ConvertError);
}

TEST(Gradient, ColumnsOfA201WideBar)
{
    // The values fit 255 × column / 201 rounded. Column 200 gives 253.7, so 254; column 2 gives
    // 2.54, so 3.
    const std::pair<int, int> columns[] = {
        {0, 0},    {1, 1},    {2, 3},    {3, 4},    {50, 63},  {67, 85},
        {100, 127}, {101, 128}, {134, 170}, {150, 190}, {199, 252}, {200, 254},
    };
    for (auto [column, value] : columns)
        EXPECT_EQ(gradientValue(column, 201), value) << "column " << column;

    // Column 1 gives 1.27 and column 2 gives 2.54, so 2 is skipped. The top column stops at 254,
    // so 255 is never reached either.
    std::set<int> shown;
    for (int column = 0; column < 201; ++column)
        shown.insert(gradientValue(column, 201));
    EXPECT_EQ(shown.size(), 201u) << "every column differs";
    EXPECT_EQ(shown.count(255), 0u);
    EXPECT_EQ(shown.count(2), 0u);
    EXPECT_EQ(256 - shown.size(), 55u) << "255 and 54 other values never appear";
}

TEST(Gradient, TiesRoundToEven)
{
    // 255 / 2 * 1 = 127.5 rounds to 128 (even); 255 / 10 * 1 = 25.5 to 26;
    // 255 / 2 * 3 = 382.5 rounds to 382, whose low byte is 126.
    EXPECT_EQ(gradientValue(1, 2), 128);
    EXPECT_EQ(gradientValue(1, 10), 26);
    // Column 3 lies past a 2-wide bar; the result is the low byte of the rounded 382, not a value
    // held at 255.
    EXPECT_EQ(gradientValue(3, 2), 382 & 0xFF);
}
