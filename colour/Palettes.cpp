/*
 * Writes a list of colours as a GIMP palette, a CSS custom-property block, a JSON object or a bare
 * list of hex codes, and reads colours back from GIMP palettes or hex lists. paletteText() hands
 * each format to its own writer, and every writer prints colours as #RRGGBB through hashHex().
 * readPalette() splits the bytes into lines and refuses binary content. It then reads either GIMP
 * "r g b" lines or one hex code per line, and stops at the first line it cannot use.
 */
#include "Palettes.h"

#include "ColourTexts.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace colour {
namespace {

// One row per PaletteFormat, in the order paletteFormats() hands them out.
constexpr PaletteFormatInfo kFormats[] = {
    {PaletteFormat::Gimp, "gpl", "gpl"},
    {PaletteFormat::Css, "css", "css"},
    {PaletteFormat::Json, "json", "json"},
    {PaletteFormat::HexList, "hex", "txt"},
};

std::string hashHex(ColourRef c)
{
    return hashHexText(redOf(c), greenOf(c), blueOf(c));
}

// A title as one line of plain text: line breaks and other control codes
// become blanks, so no title can break the file's structure.
std::string oneLine(std::string_view title)
{
    std::string out(title);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return out;
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string gimpText(std::span<const ColourRef> colours, std::string_view title)
{
    std::string text = "GIMP Palette\nName: " + oneLine(title) + "\nColumns: 8\n#\n";
    char line[40];
    for (ColourRef c : colours) {
        // Channels right-aligned three wide, then a tab and the hex code as the colour's name: red
        // gives "255   0   0\t#FF0000".
        std::snprintf(line, sizeof line, "%3d %3d %3d\t", redOf(c), greenOf(c), blueOf(c));
        text += line;
        text += hashHex(c);
        text += '\n';
    }
    return text;
}

std::string cssText(std::span<const ColourRef> colours, std::string_view title)
{
    // A comment must not be closed early by the title itself.
    std::string safeTitle = oneLine(title);
    for (std::size_t at; (at = safeTitle.find("*/")) != std::string::npos;)
        safeTitle.replace(at, 2, "* /");
    std::string text = "/* " + safeTitle + " */\n:root {\n";
    for (std::size_t i = 0; i < colours.size(); ++i)
        text += "  --color-" + std::to_string(i + 1) + ": " + hashHex(colours[i]) + ";\n";
    return text + "}\n";
}

std::string jsonText(std::span<const ColourRef> colours, std::string_view title)
{
    std::string text = "{\n  \"name\": " + jsonString(title) + ",\n  \"colors\": [";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const ColourRef c = colours[i];
        text += i == 0 ? "\n" : ",\n";
        text += "    {\"hex\": \"" + hashHex(c) + "\", \"rgb\": [" + std::to_string(redOf(c)) + ", "
              + std::to_string(greenOf(c)) + ", " + std::to_string(blueOf(c)) + "]}";
    }
    // An empty list closes its brackets on the same line, giving "colors": [].
    text += colours.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

std::string hexListText(std::span<const ColourRef> colours)
{
    std::string text;
    for (ColourRef c : colours)
        text += hashHex(c) + '\n';
    return text;
}

bool isBlank(char c)
{
    // No '\n' here, because linesOf() has split the text at its line ends before anything is
    // trimmed.
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<ColourRef> hexCode(std::string_view text)
{
    // The "#" is optional only for six digits. With it, three or six digits pass, and any other
    // count gives nothing.
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    else if (text.size() != 6)
        return std::nullopt; // "#" may only be left out of six digits
    if (!std::all_of(text.begin(), text.end(), [](char c) { return hexDigitValue(c) >= 0; }))
        return std::nullopt;
    if (text.size() == 3)
        return packColour(hexDigitValue(text[0]) * 17, hexDigitValue(text[1]) * 17, hexDigitValue(text[2]) * 17);
    if (text.size() == 6)
        return packColour(hexDigitValue(text[0]) * 16 + hexDigitValue(text[1]), hexDigitValue(text[2]) * 16 + hexDigitValue(text[3]),
                          hexDigitValue(text[4]) * 16 + hexDigitValue(text[5]));
    return std::nullopt;
}

// A whole number 0 to 255 at the start of `text`, which it then leaves.
std::optional<int> channelAtStart(std::string_view& text)
{
    std::size_t n = 0;
    int value = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        value = value * 10 + (text[n] - '0');
        // Stops as soon as the value passes 255, so long runs of digits cannot overflow. More than
        // three digits fail too, so "0001" is refused while "001" gives 1.
        if (value > 255)
            return std::nullopt;
        ++n;
    }
    if (n == 0 || n > 3)
        return std::nullopt;
    text.remove_prefix(n);
    return value;
}

// "r g b" and perhaps a name after a blank.
std::optional<ColourRef> gimpColour(std::string_view line)
{
    int channels[3];
    for (int& channel : channels) {
        line = trimmed(line);
        const std::optional<int> v = channelAtStart(line);
        if (!v)
            return std::nullopt;
        channel = *v;
        // Each channel must end at a blank or at the line's end, so "255 0 0x" fails. After the
        // third channel, whatever remains, such as a colour name, is ignored.
        if (!line.empty() && !isBlank(line.front()))
            return std::nullopt;
    }
    return packColour(channels[0], channels[1], channels[2]);
}

// The file's lines without their endings (LF or CR LF).
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    // A final line end adds no empty line, since the loop stops once the text is used up; a text
    // without a final line end still yields its last line.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string shortened(std::string_view line)
{
    constexpr std::size_t kShown = 60;
    if (line.size() <= kShown)
        return std::string(line);
    // Cut between characters, never inside one's UTF-8 bytes.
    std::size_t cut = kShown;
    // Backs up from byte 60 to the start of the character there, so the kept part ends on a whole
    // character.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(line.substr(0, cut)) + "…";
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::span<const PaletteFormatInfo> paletteFormats()
{
    return kFormats;
}

std::string paletteText(PaletteFormat format, std::span<const ColourRef> colours, std::string_view title)
{
    switch (format) {
    case PaletteFormat::Gimp:
        return gimpText(colours, title);
    case PaletteFormat::Css:
        return cssText(colours, title);
    case PaletteFormat::Json:
        return jsonText(colours, title);
    case PaletteFormat::HexList:
        return hexListText(colours);
    }
    return {};
}

std::variant<std::vector<ColourRef>, PaletteError> readPalette(std::string_view bytes)
{
    using Kind = PaletteError::Kind;
    if (bytes.size() > kMaximumPaletteBytes)
        return PaletteError{Kind::TooLarge, 0, {}};
    const std::vector<std::string_view> lines = linesOf(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool binary = std::any_of(lines[i].begin(), lines[i].end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            // Tab, CR, form feed and vertical tab count as text. NUL, other control codes and DEL
            // make the file binary, reported at their line, counted from 1.
            return (u < 0x20 && c != '\t' && c != '\r' && c != '\f' && c != '\v') || u == 0x7F;
        });
        if (binary)
            return PaletteError{Kind::NotText, i + 1, {}};
    }

    std::vector<ColourRef> colours;
    auto keep = [&colours](ColourRef c) { colours.push_back(c); };
    // A GIMP palette is known only by its first line, with blanks trimmed. Without that line,
    // every other line must be a hex code.
    const bool gimp = !lines.empty() && trimmed(lines[0]) == "GIMP Palette";
    std::size_t i = gimp ? 1 : 0;
    if (gimp) {
        // GIMP's reader takes a name and a column count right after the
        // first line; comment lines start with "#".
        if (i < lines.size() && startsWith(lines[i], "Name:"))
            ++i;
        if (i < lines.size() && startsWith(lines[i], "Columns:"))
            ++i;
    }
    for (; i < lines.size(); ++i) {
        const std::string_view line = trimmed(lines[i]);
        if (line.empty() || (gimp && line.front() == '#'))
            continue;
        const std::optional<ColourRef> colour = gimp ? gimpColour(line) : hexCode(line);
        // The line quoted in the error is the raw one, before trimming, cut down by shortened().
        if (!colour)
            return PaletteError{Kind::BadLine, i + 1, shortened(lines[i])};
        // Checked before the colour is kept, so the error names the first line beyond
        // kMaximumPaletteColours.
        if (colours.size() == kMaximumPaletteColours)
            return PaletteError{Kind::TooManyColours, i + 1, {}};
        keep(*colour);
    }
    if (colours.empty())
        return PaletteError{Kind::NoColours, 0, {}};
    return colours;
}

} // namespace colour
