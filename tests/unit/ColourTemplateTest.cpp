/*
 * Checks that compiling a text template gives either a template that prints a colour into each
 * placeholder, or an Error with the fault's kind and the placeholder text at fault. The printed
 * helper turns both outcomes into one string, so a table of cases can compare them directly. A
 * last test checks that every name placeholders() lists compiles on its own in braces, and that
 * the list holds each colour format's name and each "format.part" pair.
 */
#include "colour/ColourFormats.h"
#include "colour/ColourTemplate.h"

#include <gtest/gtest.h>

#include <string>

using namespace colour;

namespace {

// An error comes back as "error: " plus its placeholder, so a refused case fails with that text
// shown rather than throwing from std::get.
std::string printed(const char* text, ColourRef colour)
{
    const auto compiled = ColourTemplate::compile(text);
    if (const auto* error = std::get_if<ColourTemplate::Error>(&compiled))
        return "error: " + error->placeholder;
    return std::get<ColourTemplate>(compiled).print(colour);
}

} // namespace

TEST(ColourTemplate, FillsEveryKindOfPlaceholder)
{
    // 0x33, 0x66, 0x99 are 51, 102, 153; the fractions are each over 255, so 51 / 255 prints as
    // 0.2.
    const ColourRef c = packColour(0x33, 0x66, 0x99);
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{r} {g} {b}", "51 102 153"},
        {"#{RR}{GG}{BB}", "#336699"},
        {"#{rrggbb}", "#336699"},
        {"{RRGGBB}", "336699"},
        {"0x{rr}{gg}{bb}", "0x336699"},
        {"vec3({rf}, {gf}, {bf})", "vec3(0.2, 0.4, 0.6)"},
        {"{name}", "steelblue"},
        {"--accent: {hex};", "--accent: #336699;"},
        {"{hsl}", "hsl(210, 50%, 40%)"},
        {"{hsl.h}deg {hsl.s} {hsl.l}", "210deg 50 40"},
        {"{cmyk.c}/{cmyk.m}/{cmyk.y}/{cmyk.k}", "66.7/33.3/0/40"},
        {"{oklch.l} {oklch.c} {oklch.h}", "49.93 0.09866 250.43"},
        {"{qcolor.r}", "51"},
        {"{{literal}} {r}", "{literal} 51"},
        {"no placeholder", "no placeholder"},
        {"{integer}", "10053171"},
    };
    // Named c2 so the colour c stays visible inside the loop.
    for (const Case& c2 : cases)
        EXPECT_EQ(printed(c2.text, c), c2.expected) << c2.text;
    // The lower-case forms give lower-case digits.
    EXPECT_EQ(printed("{rr}{gg}{bb} {RR}", packColour(0xAB, 0xCD, 0xEF)), "abcdef AB");
}

TEST(ColourTemplate, RefusesWhatItCannotFill)
{
    struct Case {
        const char* text;
        ColourTemplate::Error::Kind kind;
        const char* placeholder;
    };
    using Kind = ColourTemplate::Error::Kind;
    // Spaces inside braces are kept, so "{ r }" is refused under the name " r ". An unclosed brace
    // reports what follows it to the end ("b)"), and a stray closing brace reports an empty
    // placeholder.
    const Case cases[] = {
        {"", Kind::Empty, ""},
        {"{red}", Kind::UnknownPlaceholder, "red"},
        {"{R}", Kind::UnknownPlaceholder, "R"},
        {"{hsl.x}", Kind::UnknownPlaceholder, "hsl.x"},
        {"{hex.r}", Kind::UnknownPlaceholder, "hex.r"},
        {"{}", Kind::UnknownPlaceholder, ""},
        {"{ r }", Kind::UnknownPlaceholder, " r "},
        {"rgb({r}, {g}, {b)", Kind::Unclosed, "b)"},
        {"x}", Kind::StrayBrace, ""},
    };
    for (const Case& c : cases) {
        const auto compiled = ColourTemplate::compile(c.text);
        const auto* error = std::get_if<ColourTemplate::Error>(&compiled);
        // ASSERT ends the test here, so error is never dereferenced when the text compiled.
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->kind, c.kind) << c.text;
        EXPECT_EQ(error->placeholder, c.placeholder) << c.text;
    }
}

TEST(ColourTemplate, ListsEveryPlaceholderItTakes)
{
    const auto names = ColourTemplate::placeholders();
    for (const std::string& name : names)
        EXPECT_TRUE(std::holds_alternative<ColourTemplate>(ColourTemplate::compile("{" + name + "}"))) << name;
    // Each format by name, and each format's parts.
    for (const ColourFormat& format : colourFormats()) {
        EXPECT_NE(std::find(names.begin(), names.end(), std::string(format.name)), names.end()) << format.name;
        for (std::string_view part : format.parts)
            EXPECT_NE(std::find(names.begin(), names.end(), std::string(format.name) + "." + std::string(part)),
                      names.end());
    }
    // The list starts with "r", the red channel.
    EXPECT_EQ(names.front(), "r");
}
