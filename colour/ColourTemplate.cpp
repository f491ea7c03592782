/*
 * Compiles a user's template, literal text with {placeholder} names, into a list of pieces, each a
 * literal run or a printer of one colour. compile walks the text once, turning doubled braces into
 * literal ones and looking names up through printerFor; print then joins the pieces for a given
 * colour. Names resolve in a fixed order: channel placeholders, whole hex forms, the nearest named
 * colour, a format of the table, then "format.part". placeholders lists the same names to offer
 * them.
 */
#include "ColourTemplate.h"

#include "ColourFormats.h"
#include "ColourTexts.h"
#include "NamedColours.h"

#include <optional>

namespace colour {
namespace {

// Touches only ASCII capitals, whatever the locale.
std::string lowerCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

int channel(ColourRef c, int index)
{
    // Any index other than 0 or 1 gives blue.
    return index == 0 ? redOf(c) : index == 1 ? greenOf(c) : blueOf(c);
}

// The channel placeholders: {r}, {RR}, {rr}, {rf} for each channel.
struct ChannelPlaceholder {
    const char* name;
    int channel;
    enum class Form { Decimal, UpperHex, LowerHex, Fraction } form;
};

constexpr ChannelPlaceholder kChannelPlaceholders[] = {
    {"r", 0, ChannelPlaceholder::Form::Decimal},   {"g", 1, ChannelPlaceholder::Form::Decimal},
    {"b", 2, ChannelPlaceholder::Form::Decimal},   {"RR", 0, ChannelPlaceholder::Form::UpperHex},
    {"GG", 1, ChannelPlaceholder::Form::UpperHex}, {"BB", 2, ChannelPlaceholder::Form::UpperHex},
    {"rr", 0, ChannelPlaceholder::Form::LowerHex}, {"gg", 1, ChannelPlaceholder::Form::LowerHex},
    {"bb", 2, ChannelPlaceholder::Form::LowerHex}, {"rf", 0, ChannelPlaceholder::Form::Fraction},
    {"gf", 1, ChannelPlaceholder::Form::Fraction}, {"bf", 2, ChannelPlaceholder::Form::Fraction},
};

std::string placeholderText(ColourRef c, const ChannelPlaceholder& p)
{
    const int v = channel(c, p.channel);
    switch (p.form) {
    case ChannelPlaceholder::Form::Decimal:
        return colour::channelText(v);
    case ChannelPlaceholder::Form::UpperHex:
        return hexDigits(static_cast<std::uint32_t>(v), 2);
    case ChannelPlaceholder::Form::LowerHex:
        return lowerCase(hexDigits(static_cast<std::uint32_t>(v), 2));
    case ChannelPlaceholder::Form::Fraction:
        // For example 128 gives 0.50196…, printed as "0.502", and 255 gives "1".
        return numberText(v / 255.0, 3);
    }
    return {};
}

using Printer = std::function<std::string(ColourRef)>;

// Checks run in order and the first match wins; names are case-sensitive, so "RR" and "rr" differ.
std::optional<Printer> printerFor(std::string_view name)
{
    for (const ChannelPlaceholder& p : kChannelPlaceholders) {
        if (name == p.name)
            return [p](ColourRef c) { return placeholderText(c, p); };
    }
    if (name == "RRGGBB")
        return [](ColourRef c) { return hexText(redOf(c), greenOf(c), blueOf(c)); };
    if (name == "rrggbb")
        return [](ColourRef c) { return lowerCase(hexText(redOf(c), greenOf(c), blueOf(c))); };
    if (name == "name")
        return [](ColourRef c) { return std::string(nearestNamedColour(c).name); };
    if (const ColourFormat* format = findColourFormat(name))
        return format->print;
    // A dotted name such as "hsl.h" splits at its first dot: the left must be a format, the right
    // one of its parts.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const ColourFormat* format = findColourFormat(name.substr(0, dot));
    if (!format)
        return std::nullopt;
    const std::string_view part = name.substr(dot + 1);
    for (std::size_t i = 0; i < format->parts.size(); ++i) {
        if (format->parts[i] == part)
            return [parts = format->printParts, i](ColourRef c) { return parts(c)[i]; };
    }
    return std::nullopt;
}

} // namespace

std::variant<ColourTemplate, ColourTemplate::Error> ColourTemplate::compile(std::string_view text)
{
    if (text.empty())
        return Error{Error::Kind::Empty, {}};
    ColourTemplate result;
    result.m_text = std::string(text);
    std::string literal;
    // For example "#{RR}{{x}}" compiles to the literal "#", the RR printer, and the literal "{x}".
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                literal += '}';
                ++i;
                continue;
            }
            return Error{Error::Kind::StrayBrace, {}};
        }
        if (c != '{') {
            literal += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            literal += '{';
            ++i;
            continue;
        }
        // The name runs to the next '}', so a '{' inside it is not special. Unclosed reports the
        // text after the opening brace.
        const std::size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos)
            return Error{Error::Kind::Unclosed, std::string(text.substr(i + 1))};
        const std::string_view name = text.substr(i + 1, close - i - 1);
        std::optional<Printer> printer = printerFor(name);
        if (!printer)
            return Error{Error::Kind::UnknownPlaceholder, std::string(name)};
        // Pending literal text is stored before the placeholder to keep the order. It is cleared
        // after the move because a moved-from string's contents are unspecified.
        if (!literal.empty())
            result.m_pieces.push_back({std::move(literal), {}});
        literal.clear();
        result.m_pieces.push_back({{}, std::move(*printer)});
        // The loop's ++i then steps past the closing brace.
        i = close;
    }
    if (!literal.empty())
        result.m_pieces.push_back({std::move(literal), {}});
    return result;
}

std::string ColourTemplate::print(ColourRef colour) const
{
    std::string out;
    for (const Piece& piece : m_pieces)
        out += piece.printer ? piece.printer(colour) : piece.literal;
    return out;
}

std::vector<std::string> ColourTemplate::placeholders()
{
    std::vector<std::string> names;
    for (const ChannelPlaceholder& p : kChannelPlaceholders)
        names.emplace_back(p.name);
    // Puts "RRGGBB" right after BB and "rrggbb" right after bb, giving r, g, b, RR, GG, BB,
    // RRGGBB, rr, gg, bb, rrggbb, rf, gf, bf.
    names.insert(names.begin() + 6, "RRGGBB");
    names.insert(names.begin() + 10, "rrggbb");
    names.emplace_back("name");
    for (const ColourFormat& format : colourFormats())
        names.emplace_back(format.name);
    // Dotted names follow all plain format names, each in colourFormats() order.
    for (const ColourFormat& format : colourFormats()) {
        for (std::string_view part : format.parts)
            names.push_back(std::string(format.name) + "." + std::string(part));
    }
    return names;
}

} // namespace colour
