/*
 * Checks palette export and import: paletteText turns a list of packed colours and a title into
 * GIMP, CSS, JSON or hex-list text, and readPalette parses GIMP or hex-list text back into colours
 * or into a PaletteError that names the fault's kind, line and text. The tests compare exact
 * output strings, read exported text back, and walk a table of bad inputs that includes the byte
 * and colour-count limits.
 */
#include "colour/Palettes.h"

#include <gtest/gtest.h>

#include <string>

using namespace colour;

namespace {

// Three colours: a full channel, channel values that need padding in the GIMP columns (12 and 7),
// and black; the tests compare against this exact order.
const std::vector<ColourRef> kColours = {packColour(255, 0, 0), packColour(12, 200, 7), packColour(0, 0, 0)};

// Unwraps readPalette's variant for tests that expect success: an error becomes a gtest failure
// showing its line and text, and an empty vector comes back so that the caller's comparison fails
// too, instead of std::get throwing.
std::vector<ColourRef> read(const std::string& text)
{
    const auto result = readPalette(text);
    if (const auto* error = std::get_if<PaletteError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->text;
        return {};
    }
    return std::get<std::vector<ColourRef>>(result);
}

} // namespace

TEST(Palettes, ExportsEachFormatExactly)
{
    // GIMP rows right-align each channel to three columns, then a tab and the uppercase hex: 12,
    // 200, 7 gives " 12 200   7\t#0CC807".
    EXPECT_EQ(paletteText(PaletteFormat::Gimp, kColours, "Tintlet history"),
              "GIMP Palette\n"
              "Name: Tintlet history\n"
              "Columns: 8\n"
              "#\n"
              "255   0   0\t#FF0000\n"
              " 12 200   7\t#0CC807\n"
              "  0   0   0\t#000000\n");
    EXPECT_EQ(paletteText(PaletteFormat::Css, kColours, "Tintlet history"),
              "/* Tintlet history */\n"
              ":root {\n"
              "  --color-1: #FF0000;\n"
              "  --color-2: #0CC807;\n"
              "  --color-3: #000000;\n"
              "}\n");
    // The quotes in the title are escaped inside the JSON name, so the expected literal holds
    // backslash-quote pairs.
    EXPECT_EQ(paletteText(PaletteFormat::Json, kColours, "Tintlet \"history\""),
              "{\n"
              "  \"name\": \"Tintlet \\\"history\\\"\",\n"
              "  \"colors\": [\n"
              "    {\"hex\": \"#FF0000\", \"rgb\": [255, 0, 0]},\n"
              "    {\"hex\": \"#0CC807\", \"rgb\": [12, 200, 7]},\n"
              "    {\"hex\": \"#000000\", \"rgb\": [0, 0, 0]}\n"
              "  ]\n"
              "}\n");
    // The hex list has no header, so the title appears nowhere.
    EXPECT_EQ(paletteText(PaletteFormat::HexList, kColours, "ignored"), "#FF0000\n#0CC807\n#000000\n");
    // An empty list still gives a whole JSON object with an empty colours array.
    EXPECT_EQ(paletteText(PaletteFormat::Json, {}, "x"), "{\n  \"name\": \"x\",\n  \"colors\": []\n}\n");
}

TEST(Palettes, ATitleCannotBreakTheFilesStructure)
{
    EXPECT_EQ(paletteText(PaletteFormat::Gimp, {}, "a\nb"), "GIMP Palette\nName: a b\nColumns: 8\n#\n");
    EXPECT_EQ(paletteText(PaletteFormat::Css, {}, "a */ b"), "/* a * / b */\n:root {\n}\n");
}

TEST(Palettes, ImportsWhatItExportsAndWhatOthersWrite)
{
    // Only the GIMP and hex-list formats are read back.
    EXPECT_EQ(read(paletteText(PaletteFormat::Gimp, kColours, "x")), kColours);
    EXPECT_EQ(read(paletteText(PaletteFormat::HexList, kColours, "x")), kColours);
    // GIMP's own files: CR LF, comments, tabs, names with blanks, no
    // name or column lines, numbers without padding.
    EXPECT_EQ(read("GIMP Palette\r\n# made elsewhere\r\n255 0 0\tSome red\r\n\r\n12\t200\t7\r\n0 0 0 Black  one\r\n"),
              kColours);
    // A hex line may leave out "#", use lowercase, carry surrounding blanks, or use three digits
    // after "#": "#000" reads as black, and the blank line is skipped.
    EXPECT_EQ(read("#FF0000\n0cc807\n\n  #000  \n"), kColours);
}

TEST(Palettes, ABadFileNamesItsFaultAndImportsNothing)
{
    using Kind = PaletteError::Kind;
    struct Case {
        std::string bytes;
        Kind kind;
        std::size_t line;
        const char* text;
    };
    // Each case holds the bytes, the expected kind, the 1-based line (0 for a fault of the whole
    // file) and the line's text; a null text stands for the long line whose shortened text is
    // checked below. The file of kMaximumPaletteBytes + 1 newlines gives TooLarge, not NoColours,
    // so the size is checked before any line is read. A "#" comment is refused in a hex list,
    // although a GIMP file accepts one.
    const Case cases[] = {
        {"", Kind::NoColours, 0, ""},
        {"GIMP Palette\nName: empty\n#\n", Kind::NoColours, 0, ""},
        {"GIMP Palette\n255 0\n", Kind::BadLine, 2, "255 0"},
        {"GIMP Palette\n255 0 256 too bright\n", Kind::BadLine, 2, "255 0 256 too bright"},
        {"GIMP Palette\n255 0 -1\n", Kind::BadLine, 2, "255 0 -1"},
        {"GIMP Palette\n255 0 0x\n", Kind::BadLine, 2, "255 0 0x"},
        {"GIMP Palette\n0 0 0\nName: late\n", Kind::BadLine, 3, "Name: late"},
        {"#FF0000\nred\n", Kind::BadLine, 2, "red"},
        {"#FF0000\nFFF\n", Kind::BadLine, 2, "FFF"}, // "#" only left out of six digits
        {"#FF0000\n#FF00000\n", Kind::BadLine, 2, "#FF00000"},
        {"# a comment\n", Kind::BadLine, 1, "# a comment"},
        {std::string("#FF0000\n\x89PNG\r\n\x1a\n", 16), Kind::NotText, 3, ""},
        {std::string("GIMP Palette\n1 2 3\0", 19), Kind::NotText, 2, ""},
        {std::string(kMaximumPaletteBytes + 1, '\n'), Kind::TooLarge, 0, ""},
        {"GIMP Palette\n" + std::string(50, 'x') + " 0 0 " + std::string(40, 'y') + "\n", Kind::BadLine, 2, nullptr},
    };
    for (const Case& c : cases) {
        const auto result = readPalette(c.bytes);
        const auto* error = std::get_if<PaletteError>(&result);
        ASSERT_NE(error, nullptr) << c.bytes.substr(0, 60);
        EXPECT_EQ(error->kind, c.kind) << c.bytes.substr(0, 60);
        EXPECT_EQ(error->line, c.line) << c.bytes.substr(0, 60);
        // The long line keeps its first 60 characters (50 x's, " 0 0 " and five y's), followed by
        // an ellipsis.
        if (c.text)
            EXPECT_EQ(error->text, c.text);
        else
            EXPECT_EQ(error->text, std::string(50, 'x') + " 0 0 " + std::string(5, 'y') + "…"); // cut short
    }

    // One hex line more than kMaximumPaletteColours, so the fault falls on line
    // kMaximumPaletteColours + 1, the first colour past the limit.
    std::string many;
    for (std::size_t i = 0; i <= kMaximumPaletteColours; ++i)
        many += "#FF0000\n";
    const auto result = readPalette(many);
    ASSERT_TRUE(std::holds_alternative<PaletteError>(result));
    EXPECT_EQ(std::get<PaletteError>(result).kind, Kind::TooManyColours);
    EXPECT_EQ(std::get<PaletteError>(result).line, kMaximumPaletteColours + 1);
}
