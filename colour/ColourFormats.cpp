/*
 * Prints a colour in the fifteen text formats of kFormats and reads colour text back from any of
 * them, and from named colours, transparent, CSS color() and bare number triples. A function
 * format first becomes a Numbers record of values and decimals, so its whole text and its separate
 * parts print from the same figures through a stack Writer. Readers split a call with callOf, scan
 * it with Scanner and arguments, and fail unless the whole text is used. readColour trims the text
 * and tries named colours, the table's readers in table order, color() and a triple, then sorts
 * the result into exact, gamut-mapped or transparent.
 */
#include "ColourFormats.h"

#include "ColourTexts.h"
#include "NamedColours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace colour {
namespace {

// ---------------------------------------------------------------------
// Decimals. Each is the fewest that lets every 8-bit colour come back from
// its text; the round-trip test over all 16,777,216 colours holds them to
// that.
constexpr int kHueDecimals = 1;        // hsl, hsv, hwb: degrees
constexpr int kPercentDecimals = 1;    // hsl, hsv, hwb, cmyk: percentages
constexpr int kLabDecimals = 2;        // lab, lch: L, a, b, C
constexpr int kLchHueDecimals = 2;     // lch, oklch: degrees
constexpr int kOkLightnessDecimals = 2; // oklab, oklch: L as a percentage
constexpr int kOkDecimals = 5;         // oklab a, b and oklch C

// ---------------------------------------------------------------------
// Printing. Each text is written into a buffer on the stack and becomes a
// string once, since printers run for whole palettes and, in the tests, for
// every colour there is.

constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000};

// Builds one text in a fixed 128-byte buffer; each call appends at m_end and returns the Writer so
// calls chain, and str copies what was written out once at the end.
class Writer {
public:
    // Appends t verbatim and moves the end past it.
    Writer& text(std::string_view t)
    {
        std::copy(t.begin(), t.end(), m_end);
        m_end += t.size();
        return *this;
    }

    // Prints value rounded to `decimals` places, then drops trailing zeros and a bare point, so
    // 12.50 with 2 decimals gives "12.5" and 40.0 with 1 gives "40".
    Writer& number(double value, int decimals)
    {
        // to_chars may write only up to 16 bytes short of the buffer's end; when the number does
        // not fit there or the conversion fails, "0" is written instead.
        const auto [end, error] = std::to_chars(m_end, m_buffer + sizeof m_buffer - 16, value, std::chars_format::fixed, decimals);
        if (error != std::errc())
            return text("0");
        char* last = end;
        if (decimals > 0) {
            // The fixed format always writes a point when decimals is positive, so this loop stops
            // at that point at the latest: "100.00" trims to "100." and then to "100".
            while (last[-1] == '0')
                --last;
            if (last[-1] == '.')
                --last;
        }
        // A negative value that rounds to zero, such as -0.04 at one decimal, prints "-0.0" and
        // trims to "-0"; it is rewritten as "0".
        if (last - m_end == 2 && m_end[0] == '-' && m_end[1] == '0') {
            m_end[0] = '0';
            last = m_end + 1;
        }
        m_end = last;
        return *this;
    }

    // Whole numbers in plain decimal, with a minus sign when negative, as to_chars writes them.
    Writer& decimal(int value)
    {
        m_end = std::to_chars(m_end, m_buffer + sizeof m_buffer - 16, value).ptr;
        return *this;
    }

    // Writes the low `digits` nibbles of value, most significant first, in upper case: hex(171)
    // gives "AB", hex(12, 1) gives "C".
    Writer& hex(int value, int digits = 2)
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
            *m_end++ = kDigits[(value >> shift) & 0xF];
        return *this;
    }

    // What was written since `mark`.
    const char* mark() const { return m_end; }
    // A view into the buffer between mark and the current end; it is valid only while this Writer
    // lives.
    std::string_view since(const char* mark) const { return {mark, static_cast<std::size_t>(m_end - mark)}; }

    // Copies everything written so far; the buffer is never cleared, so each text uses a fresh
    // Writer.
    std::string str() const { return {m_buffer, static_cast<std::size_t>(m_end - m_buffer)}; }

private:
    char m_buffer[128];
    char* m_end = m_buffer;
};

// A hue as printed: one that rounds to 360 is 0.
double printedHue(double degrees, int decimals)
{
    // Rounds the hue as the Writer will: 359.96 at one decimal rounds to 360.0 and is printed as
    // 0, so no hue text reads 360. Below that the unrounded value is returned and the Writer does
    // the rounding.
    const double scale = kPowersOfTen[decimals];
    return std::round(degrees * scale) / scale >= 360.0 ? 0.0 : degrees;
}

// The three or four numbers of a format, as it prints them, and the text
// around them.
struct Numbers {
    // Up to four values; producers set the entries past count to 0 and they are never printed.
    double value[4];
    int decimals[4];
    int count;
};

// Writes `function(v1<sep>v2<sep>v3)`. units holds one character per value, at least count of
// them, and a '%' there puts a percent sign after that value: hsl with " %%" gives "hsl(210, 50%,
// 40%)".
void writeNumbers(Writer& w, std::string_view function, const Numbers& n, std::string_view separator,
                  std::string_view units)
{
    w.text(function).text("(");
    for (int i = 0; i < n.count; ++i) {
        if (i > 0)
            w.text(separator);
        w.number(n.value[i], n.decimals[i]);
        if (units[static_cast<std::size_t>(i)] == '%')
            w.text("%");
    }
    w.text(")");
}

// The same figures as writeNumbers, each printed alone without units or separators, for
// part-by-part readouts; entries past count stay empty.
std::array<std::string, 4> partsOf(const Numbers& n)
{
    std::array<std::string, 4> parts;
    for (int i = 0; i < n.count; ++i) {
        Writer w;
        w.number(n.value[i], n.decimals[i]);
        parts[static_cast<std::size_t>(i)] = w.str();
    }
    return parts;
}

Numbers hslNumbers(ColourRef c)
{
    // Saturation and lightness come as fractions and print as percentages; only the hue goes
    // through printedHue.
    const Hsl hsl = toHsl(toRgb(c));
    return {{printedHue(hsl.hue, kHueDecimals), hsl.saturation * 100, hsl.lightness * 100, 0},
            {kHueDecimals, kPercentDecimals, kPercentDecimals, 0}, 3};
}

Numbers hsvNumbers(ColourRef c)
{
    const Hsv hsv = toHsv(toRgb(c));
    return {{printedHue(hsv.hue, kHueDecimals), hsv.saturation * 100, hsv.value * 100, 0},
            {kHueDecimals, kPercentDecimals, kPercentDecimals, 0}, 3};
}

Numbers hwbNumbers(ColourRef c)
{
    const Hwb hwb = toHwb(toRgb(c));
    return {{printedHue(hwb.hue, kHueDecimals), hwb.whiteness * 100, hwb.blackness * 100, 0},
            {kHueDecimals, kPercentDecimals, kPercentDecimals, 0}, 3};
}

Numbers cmykNumbers(ColourRef c)
{
    // All four inks print as percentages with the same decimals, and there is no hue to round.
    const Cmyk cmyk = toCmyk(toRgb(c));
    return {{cmyk.cyan * 100, cmyk.magenta * 100, cmyk.yellow * 100, cmyk.black * 100},
            {kPercentDecimals, kPercentDecimals, kPercentDecimals, kPercentDecimals}, 4};
}

Numbers labNumbers(ColourRef c)
{
    // Lab's L, a and b print as they come, with no scaling.
    const Lab lab = toLab(c);
    return {{lab.lightness, lab.a, lab.b, 0}, {kLabDecimals, kLabDecimals, kLabDecimals, 0}, 3};
}

// A hue of a colour whose printed chroma is 0 means nothing; it prints as
// 0 rather than as the noise of the arithmetic.
double hueUnlessGrey(double chroma, int chromaDecimals, double hue)
{
    // The chroma is rounded at its own printed decimals: an lch chroma of 0.004 at two decimals
    // rounds to 0, so the hue prints as 0; a chroma that prints as non-zero keeps its hue, rounded
    // through printedHue.
    return std::round(chroma * kPowersOfTen[chromaDecimals]) == 0 ? 0.0 : printedHue(hue, kLchHueDecimals);
}

Numbers lchNumbers(ColourRef c)
{
    const Lch lch = toLch(toLab(c));
    return {{lch.lightness, lch.chroma, hueUnlessGrey(lch.chroma, kLabDecimals, lch.hue), 0},
            {kLabDecimals, kLabDecimals, kLchHueDecimals, 0}, 3};
}

Numbers okLabNumbers(ColourRef c)
{
    const OkLab lab = toOkLab(c);
    // OKLab's L runs 0 to 1 and prints as a percentage; readOkLab reads a percentage there at a
    // scale of 1, so 50% comes back as 0.5.
    return {{lab.lightness * 100, lab.a, lab.b, 0}, {kOkLightnessDecimals, kOkDecimals, kOkDecimals, 0}, 3};
}

Numbers okLchNumbers(ColourRef c)
{
    const OkLch lch = toOkLch(toOkLab(c));
    return {{lch.lightness * 100, lch.chroma, hueUnlessGrey(lch.chroma, kOkDecimals, lch.hue), 0},
            {kOkLightnessDecimals, kOkDecimals, kLchHueDecimals, 0}, 3};
}

// Turns a Numbers producer into a parts function for the table, so each function format's parts
// share its printer's rounding.
template <Numbers (*numbers)(ColourRef)>
std::array<std::string, 4> parts(ColourRef c)
{
    return partsOf(numbers(c));
}

std::array<std::string, 4> rgbParts(ColourRef c)
{
    // rgb and QColor parts are the three channels in decimal; the fourth part is empty.
    return {std::to_string(redOf(c)), std::to_string(greenOf(c)), std::to_string(blueOf(c)), {}};
}

std::string printHex(ColourRef c)
{
    Writer w;
    w.text("#").hex(redOf(c)).hex(greenOf(c)).hex(blueOf(c));
    return w.str();
}

std::string printHexShort(ColourRef c)
{
    // #336699 becomes #369 since 0x33 is 3 × 17; #123456 has a channel that is not a multiple of
    // 17 and prints in full.
    const int r = redOf(c), g = greenOf(c), b = blueOf(c);
    // #RGB stands for #RRGGBB with each digit doubled.
    if (r % 17 != 0 || g % 17 != 0 || b % 17 != 0)
        return printHex(c);
    Writer w;
    // Each channel divided by 17 is a single digit from 0 to 15.
    w.text("#").hex(r / 17, 1).hex(g / 17, 1).hex(b / 17, 1);
    return w.str();
}

std::string printRgb(ColourRef c)
{
    Writer w;
    w.text("rgb(").decimal(redOf(c)).text(", ").decimal(greenOf(c)).text(", ").decimal(blueOf(c)).text(")");
    return w.str();
}

std::string printQColor(ColourRef c)
{
    Writer w;
    // rgb and QColor print the same three decimal channels and differ only in the name.
    w.text("QColor(").decimal(redOf(c)).text(", ").decimal(greenOf(c)).text(", ").decimal(blueOf(c)).text(")");
    return w.str();
}

template <Numbers (*numbers)(ColourRef)>
std::string printFunction(ColourRef c, std::string_view function, std::string_view separator, std::string_view units)
{
    Writer w;
    writeNumbers(w, function, numbers(c), separator, units);
    return w.str();
}

std::string printHsl(ColourRef c)
{
    // The units strings mark which values get a percent sign: hsl, hwb and hsv their last two,
    // oklab and oklch their first, cmyk all four, lab and lch none.
    return printFunction<hslNumbers>(c, "hsl", ", ", " %%");
}

std::string printHwb(ColourRef c)
{
    return printFunction<hwbNumbers>(c, "hwb", " ", " %%");
}

std::string printLab(ColourRef c)
{
    return printFunction<labNumbers>(c, "lab", " ", "   ");
}

std::string printLch(ColourRef c)
{
    return printFunction<lchNumbers>(c, "lch", " ", "   ");
}

std::string printOkLab(ColourRef c)
{
    return printFunction<okLabNumbers>(c, "oklab", " ", "%  ");
}

std::string printOkLch(ColourRef c)
{
    return printFunction<okLchNumbers>(c, "oklch", " ", "%  ");
}

std::string printHsv(ColourRef c)
{
    return printFunction<hsvNumbers>(c, "hsv", ", ", " %%");
}

std::string printCmyk(ColourRef c)
{
    return printFunction<cmykNumbers>(c, "cmyk", ", ", "%%%%");
}

std::string printHex0x(ColourRef c)
{
    Writer w;
    w.text("0x").hex(redOf(c)).hex(greenOf(c)).hex(blueOf(c));
    return w.str();
}

std::string printHexBare(ColourRef c)
{
    Writer w;
    w.hex(redOf(c)).hex(greenOf(c)).hex(blueOf(c));
    return w.str();
}

std::string printInteger(ColourRef c)
{
    // The packed ColourRef value itself in decimal; readInteger takes such a text back for values
    // up to 0xFFFFFF.
    return std::to_string(c);
}

// ---------------------------------------------------------------------
// Reading.

bool isBlank(char c)
{
    // ASCII blanks only; other spaces are not trimmed.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char lower(char c)
{
    // ASCII only and independent of locale, so name and unit comparisons behave the same
    // everywhere.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool allHex(std::string_view text)
{
    // An empty text passes, so callers rely on their own length checks.
    return std::all_of(text.begin(), text.end(), [](char c) { return hexDigitValue(c) >= 0; });
}

// Two hex digits (or one, doubled) as a channel 0 to 255.
int hexChannel(std::string_view digits)
{
    // One digit stands for itself doubled: 'A' gives 10 × 17 = 170, the same as "AA". The digits
    // must already be hex.
    if (digits.size() == 1)
        return hexDigitValue(digits[0]) * 17;
    return hexDigitValue(digits[0]) * 16 + hexDigitValue(digits[1]);
}

std::optional<ReadColour> opaque(int r, int g, int b)
{
    // Always has a value, which the hex readers rely on when they set alpha through result->.
    return ReadColour{toRgb(packColour(r, g, b)), 1};
}

// One argument of a colour function.
struct Arg {
    // None is CSS's none keyword; its value is 0.
    enum class Kind { Number, Percent, Angle, None } kind = Kind::Number;
    double value = 0; // an angle in degrees
};

// A cursor over the inside of a colour function's parentheses.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    {
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
    }

    // Skips trailing blanks first, so "1 2 3  " is at its end after three arguments.
    bool atEnd()
    {
        skipBlanks();
        return m_at == m_text.size();
    }

    // Takes `c` (after blanks) when it is next.
    bool take(char c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // A number as CSS writes it, with its unit: "12", "-4.5e1", "50%",
    // "0.25turn", or the keyword "none".
    std::optional<Arg> argument()
    {
        skipBlanks();
        const std::size_t start = m_at;
        // none is matched without case; "nonex" or "none-1" run on as a name and fail rather than
        // read as none.
        if (startsWithIgnoringCase(m_text.substr(m_at), "none")) {
            m_at += 4;
            if (m_at < m_text.size() && isNameChar(m_text[m_at]))
                return std::nullopt;
            return Arg{Arg::Kind::None, 0};
        }
        // At most one sign; "+-1" fails for want of digits.
        if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
            ++m_at;
        const std::size_t intDigits = digits();
        std::size_t fracDigits = 0;
        // A point needs digits after it: ".5" is read, "1." is not.
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            fracDigits = digits();
            if (fracDigits == 0)
                return std::nullopt;
        }
        if (intDigits == 0 && fracDigits == 0)
            return std::nullopt;
        // An e starts an exponent only if digits follow, optionally signed; otherwise the scan
        // steps back so the e begins the unit.
        if (m_at < m_text.size() && lower(m_text[m_at]) == 'e') {
            const std::size_t mark = m_at++;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
                ++m_at;
            if (digits() == 0)
                m_at = mark; // "1em" is a number with a unit, not an exponent
        }
        std::string_view numberText = m_text.substr(start, m_at - start);
        // from_chars takes a leading minus but not a plus, so a plus is dropped here.
        if (numberText.front() == '+')
            numberText.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(numberText.data(), numberText.data() + numberText.size(), value);
        // The whole text must convert: a failed or partial conversion, or a non-finite result,
        // makes the argument invalid.
        if (error != std::errc() || end != numberText.data() + numberText.size() || !std::isfinite(value))
            return std::nullopt;

        // The unit is the run of name characters and percent signs right after the number, with no
        // blank between, so "50 %" reads as the number 50 followed by a stray percent sign.
        const std::size_t unitStart = m_at;
        while (m_at < m_text.size() && (isNameChar(m_text[m_at]) || m_text[m_at] == '%'))
            ++m_at;
        const std::string_view unit = m_text.substr(unitStart, m_at - unitStart);
        if (unit.empty())
            return Arg{Arg::Kind::Number, value};
        // Only a lone percent sign is a percentage; it is matched exactly, the angle units without
        // case.
        if (unit == "%")
            return Arg{Arg::Kind::Percent, value};
        if (equalsIgnoringCase(unit, "deg"))
            return Arg{Arg::Kind::Angle, value};
        // Angles become degrees here: 100grad is 90, 0.25turn is 90, pi rad is 180.
        if (equalsIgnoringCase(unit, "grad"))
            return Arg{Arg::Kind::Angle, value * 0.9};
        if (equalsIgnoringCase(unit, "rad"))
            return Arg{Arg::Kind::Angle, value * 180 / std::numbers::pi};
        if (equalsIgnoringCase(unit, "turn"))
            return Arg{Arg::Kind::Angle, value * 360};
        // Any other unit, such as px or em, rejects the argument.
        return std::nullopt;
    }

private:
    // ASCII letters, digits, hyphen and underscore, which can continue a keyword or a unit.
    static bool isNameChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    }

    // Consumes a run of ASCII digits and returns how many.
    std::size_t digits()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
            ++m_at;
        return m_at - start;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// The arguments of a colour function: `count` components, then perhaps an
// alpha. Either every separator is a comma ("1, 2, 3, 0.5", CSS's legacy
// form) or blanks separate the components and a slash the alpha ("1 2 3 /
// 0.5", the modern form). `none` belongs to the modern form only.
struct Args {
    // Only the first count entries are set.
    Arg component[4];
    // Empty when no alpha was given; alphaOf then gives 1.
    std::optional<Arg> alpha;
};

enum class Separators {
    // rgb() and hsl(): CSS's legacy comma form or its modern blank form.
    Css,
    // The functions CSS added later take the blank form only.
    ModernCss,
    // Formats outside CSS: commas or blanks, and the alpha after either.
    CommasOrBlanks,
};

// Reads count components, then an optional alpha, and fails unless all of inside is used. The
// first separator fixes commas or blanks for the rest, so "1, 2 3" fails.
std::optional<Args> arguments(std::string_view inside, int count, Separators separators)
{
    Scanner scan(inside);
    Args args;
    std::optional<bool> commas;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // A blank separator is simply no comma, since argument skips leading blanks itself.
            const bool comma = scan.take(',');
            if (commas && *commas != comma)
                return std::nullopt;
            commas = comma;
        }
        const std::optional<Arg> arg = scan.argument();
        if (!arg)
            return std::nullopt;
        args.component[i] = *arg;
    }
    // A comma between components marks the legacy form; with no separator read the form counts as
    // modern.
    const bool legacy = commas.value_or(false);
    if (legacy && separators == Separators::ModernCss)
        return std::nullopt;
    // In the legacy form the alpha follows a comma, in the modern form a slash: "1, 2, 3, 0.5" and
    // "1 2 3 / 0.5".
    if (legacy ? scan.take(',') : scan.take('/')) {
        args.alpha = scan.argument();
        if (!args.alpha)
            return std::nullopt;
    } else if (separators == Separators::CommasOrBlanks && !legacy && !scan.atEnd()) {
        // CommasOrBlanks also takes an alpha after a plain blank, as in "1 2 3 0.5"; in the comma
        // form it still needs a comma.
        args.alpha = scan.argument();
        if (!args.alpha)
            return std::nullopt;
    }
    // Anything left, such as a fifth value or a trailing separator, fails the whole text.
    if (!scan.atEnd())
        return std::nullopt;
    // ModernCss has already refused the comma form, so this check acts for Css alone: there none
    // in any component or the alpha fails. CommasOrBlanks accepts none in either form.
    if (legacy && separators != Separators::CommasOrBlanks) {
        for (int i = 0; i < count; ++i) {
            if (args.component[i].kind == Arg::Kind::None)
                return std::nullopt;
        }
        if (args.alpha && args.alpha->kind == Arg::Kind::None)
            return std::nullopt;
    }
    return args;
}

// The inside of `name(...)` (or of any of `names`), when the text is that
// call and nothing more.
std::optional<std::string_view> callOf(std::string_view text, std::initializer_list<std::string_view> names)
{
    // Names are tried in order and matched without case, with the parenthesis right after the
    // name: "rgba(" fails "rgb" at its fourth character and then matches "rgba"; "rgb (1 2 3)"
    // matches nothing.
    for (std::string_view name : names) {
        if (text.size() < name.size() + 2 || !startsWithIgnoringCase(text, name) || text[name.size()] != '('
            || text.back() != ')')
            continue;
        // Only the outer pair is removed; any other parenthesis inside is left to the argument
        // scan, which never accepts one.
        return text.substr(name.size() + 1, text.size() - name.size() - 2);
    }
    return std::nullopt;
}

// A component that is a number, or a percentage of `percentScale`.
std::optional<double> numberOrPercent(const Arg& arg, double percentScale)
{
    // A percentage is of percentScale: 50% at 255 is 127.5, at 0.4 it is 0.2. none is 0, and an
    // angle fails.
    switch (arg.kind) {
    case Arg::Kind::Number:
        return arg.value;
    case Arg::Kind::Percent:
        return arg.value / 100 * percentScale;
    case Arg::Kind::None:
        return 0.0;
    case Arg::Kind::Angle:
        break;
    }
    return std::nullopt;
}

std::optional<double> hue(const Arg& arg)
{
    // A plain number is taken as degrees, an angle already is, none gives 0; a percentage fails.
    // The hue is not wrapped here.
    if (arg.kind == Arg::Kind::Percent)
        return std::nullopt;
    return arg.value; // degrees; none is 0
}

std::optional<double> alphaOf(const std::optional<Arg>& arg)
{
    // No alpha means opaque. A number, or a percentage of 1 such as 50% for 0.5, is clamped to 0
    // to 1; none gives 0 and an angle fails.
    if (!arg)
        return 1.0;
    const std::optional<double> a = numberOrPercent(*arg, 1);
    if (!a)
        return std::nullopt;
    return std::clamp(*a, 0.0, 1.0);
}

std::optional<ReadColour> withAlpha(const Rgb& rgb, const std::optional<Arg>& alphaArg)
{
    const std::optional<double> alpha = alphaOf(alphaArg);
    if (!alpha)
        return std::nullopt;
    return ReadColour{rgb, *alpha};
}

std::optional<ReadColour> readHex(std::string_view text)
{
    // The digits after # must all be hex and number 3, 4, 6 or 8; the last digit or pair, when
    // present, is an alpha out of 255, so "#F808" is 255, 136, 0 at alpha 136/255.
    if (text.empty() || text.front() != '#')
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (!allHex(digits))
        return std::nullopt;
    switch (digits.size()) {
    case 3:
    case 4: {
        auto result = opaque(hexChannel(digits.substr(0, 1)), hexChannel(digits.substr(1, 1)), hexChannel(digits.substr(2, 1)));
        if (digits.size() == 4)
            result->alpha = hexChannel(digits.substr(3, 1)) / 255.0;
        return result;
    }
    case 6:
    case 8: {
        auto result = opaque(hexChannel(digits.substr(0, 2)), hexChannel(digits.substr(2, 2)), hexChannel(digits.substr(4, 2)));
        if (digits.size() == 8)
            result->alpha = hexChannel(digits.substr(6, 2)) / 255.0;
        return result;
    }
    default:
        return std::nullopt;
    }
}

std::optional<ReadColour> readRgb(std::string_view text)
{
    // rgb and rgba are the same function here: either takes an alpha or none.
    const auto inside = callOf(text, {"rgb", "rgba"});
    if (!inside)
        return std::nullopt;
    const std::optional<Args> args = arguments(*inside, 3, Separators::Css);
    if (!args)
        return std::nullopt;
    double channel[3];
    for (int i = 0; i < 3; ++i) {
        // Channels are numbers 0 to 255 or percentages of 255, clamped and then scaled to 0 to 1:
        // rgb(50% 0 300) gives 0.5, 0 and 1.
        const std::optional<double> v = numberOrPercent(args->component[i], 255);
        if (!v)
            return std::nullopt;
        channel[i] = std::clamp(*v, 0.0, 255.0) / 255.0;
    }
    return withAlpha({channel[0], channel[1], channel[2]}, args->alpha);
}

// The three components of hsl(), hwb() and hsv(): a hue and two
// percentages (a plain number stands for a percentage, as CSS allows).
std::optional<std::array<double, 3>> huePercentPercent(const Args& args)
{
    // The second and third values take a percentage or a plain number of the same size, so hsl(120
    // 50 40) equals hsl(120 50% 40%); both are divided by 100 and clamped to 0 to 1.
    const std::optional<double> h = hue(args.component[0]);
    const std::optional<double> p = numberOrPercent(args.component[1], 100);
    const std::optional<double> q = numberOrPercent(args.component[2], 100);
    if (!h || !p || !q)
        return std::nullopt;
    return std::array<double, 3>{*h, std::clamp(*p / 100, 0.0, 1.0), std::clamp(*q / 100, 0.0, 1.0)};
}

std::optional<ReadColour> readHsl(std::string_view text)
{
    const auto inside = callOf(text, {"hsl", "hsla"});
    // Each step runs only if the last gave a value, so a missing call, bad arguments and bad
    // components all end in the one check below; args holds a value whenever c does.
    const std::optional<Args> args = inside ? arguments(*inside, 3, Separators::Css) : std::nullopt;
    const auto c = args ? huePercentPercent(*args) : std::nullopt;
    if (!c)
        return std::nullopt;
    return withAlpha(toRgb(Hsl{(*c)[0], (*c)[1], (*c)[2]}), args->alpha);
}

std::optional<ReadColour> readHwb(std::string_view text)
{
    const auto inside = callOf(text, {"hwb"});
    const std::optional<Args> args = inside ? arguments(*inside, 3, Separators::ModernCss) : std::nullopt;
    const auto c = args ? huePercentPercent(*args) : std::nullopt;
    if (!c)
        return std::nullopt;
    return withAlpha(toRgb(Hwb{(*c)[0], (*c)[1], (*c)[2]}), args->alpha);
}

std::optional<ReadColour> readHsv(std::string_view text)
{
    // hsv also answers to hsva and hsb, and being outside CSS it takes commas or blanks and an
    // alpha after either.
    const auto inside = callOf(text, {"hsv", "hsva", "hsb"});
    const std::optional<Args> args = inside ? arguments(*inside, 3, Separators::CommasOrBlanks) : std::nullopt;
    const auto c = args ? huePercentPercent(*args) : std::nullopt;
    if (!c)
        return std::nullopt;
    return withAlpha(toRgb(Hsv{(*c)[0], (*c)[1], (*c)[2]}), args->alpha);
}

std::optional<ReadColour> readCmyk(std::string_view text)
{
    const auto inside = callOf(text, {"cmyk"});
    if (!inside)
        return std::nullopt;
    Scanner scan(*inside);
    double ink[4];
    std::optional<bool> commas;
    // cmyk keeps its own loop: four components, commas everywhere or nowhere, no none and no
    // alpha.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            const bool comma = scan.take(',');
            if (commas && *commas != comma)
                return std::nullopt;
            commas = comma;
        }
        const std::optional<Arg> arg = scan.argument();
        // A plain number and a percentage mean the same here: 50 and 50% are both half ink; an
        // angle fails in numberOrPercent.
        const std::optional<double> v = arg && arg->kind != Arg::Kind::None ? numberOrPercent(*arg, 100) : std::nullopt;
        if (!v)
            return std::nullopt;
        ink[i] = std::clamp(*v / 100, 0.0, 1.0);
    }
    if (!scan.atEnd())
        return std::nullopt;
    // A cmyk text is always opaque.
    return ReadColour{toRgb(Cmyk{ink[0], ink[1], ink[2], ink[3]}), 1};
}

std::optional<ReadColour> finite(const Rgb& rgb, const std::optional<Arg>& alphaArg)
{
    // Conversions from the Lab-like spaces and color() are not clamped; channels outside 0 to 1 go
    // on to readColour's gamut check, and only non-finite ones are refused here.
    if (!std::isfinite(rgb.red) || !std::isfinite(rgb.green) || !std::isfinite(rgb.blue))
        return std::nullopt;
    return withAlpha(rgb, alphaArg);
}

std::optional<ReadColour> readLab(std::string_view text)
{
    const auto inside = callOf(text, {"lab"});
    const std::optional<Args> args = inside ? arguments(*inside, 3, Separators::ModernCss) : std::nullopt;
    if (!args)
        return std::nullopt;
    // L is a number or a percentage of 100, clamped to 0 to 100; a and b are numbers or
    // percentages of 125 and are not clamped, so 100% is 125.
    const std::optional<double> l = numberOrPercent(args->component[0], 100);
    const std::optional<double> a = numberOrPercent(args->component[1], 125);
    const std::optional<double> b = numberOrPercent(args->component[2], 125);
    if (!l || !a || !b)
        return std::nullopt;
    return finite(toRgb(Lab{std::clamp(*l, 0.0, 100.0), *a, *b}), args->alpha);
}

std::optional<ReadColour> readLch(std::string_view text)
{
    const auto inside = callOf(text, {"lch"});
    const std::optional<Args> args = inside ? arguments(*inside, 3, Separators::ModernCss) : std::nullopt;
    if (!args)
        return std::nullopt;
    const std::optional<double> l = numberOrPercent(args->component[0], 100);
    // Chroma is a number or a percentage of 150, and a negative chroma becomes 0; the hue is
    // passed on as read.
    const std::optional<double> c = numberOrPercent(args->component[1], 150);
    const std::optional<double> h = hue(args->component[2]);
    if (!l || !c || !h)
        return std::nullopt;
    return finite(toRgb(toLab(Lch{std::clamp(*l, 0.0, 100.0), std::max(*c, 0.0), *h})), args->alpha);
}

std::optional<ReadColour> readOkLab(std::string_view text)
{
    const auto inside = callOf(text, {"oklab"});
    const std::optional<Args> args = inside ? arguments(*inside, 3, Separators::ModernCss) : std::nullopt;
    if (!args)
        return std::nullopt;
    // OKLab's L is a fraction or a percentage of 1, clamped to 0 to 1; a and b are numbers or
    // percentages of 0.4.
    const std::optional<double> l = numberOrPercent(args->component[0], 1);
    const std::optional<double> a = numberOrPercent(args->component[1], 0.4);
    const std::optional<double> b = numberOrPercent(args->component[2], 0.4);
    if (!l || !a || !b)
        return std::nullopt;
    return finite(toRgb(OkLab{std::clamp(*l, 0.0, 1.0), *a, *b}), args->alpha);
}

std::optional<ReadColour> readOkLch(std::string_view text)
{
    const auto inside = callOf(text, {"oklch"});
    const std::optional<Args> args = inside ? arguments(*inside, 3, Separators::ModernCss) : std::nullopt;
    if (!args)
        return std::nullopt;
    const std::optional<double> l = numberOrPercent(args->component[0], 1);
    // OKLCh's chroma is a number or a percentage of 0.4, floored at 0.
    const std::optional<double> c = numberOrPercent(args->component[1], 0.4);
    const std::optional<double> h = hue(args->component[2]);
    if (!l || !c || !h)
        return std::nullopt;
    return finite(toRgb(toOkLab(OkLch{std::clamp(*l, 0.0, 1.0), std::max(*c, 0.0), *h})), args->alpha);
}

std::optional<ReadColour> readHex0x(std::string_view text)
{
    // "0x" or "0X" and exactly six hex digits; no alpha and no short form.
    if (text.size() != 8 || !startsWithIgnoringCase(text, "0x") || !allHex(text.substr(2)))
        return std::nullopt;
    return opaque(hexChannel(text.substr(2, 2)), hexChannel(text.substr(4, 2)), hexChannel(text.substr(6, 2)));
}

std::optional<ReadColour> readHexBare(std::string_view text)
{
    // Six hex digits with no prefix. readColour asks this reader before readInteger, so "123456"
    // reads as #123456 and not as the integer 123456.
    if (text.size() != 6 || !allHex(text))
        return std::nullopt;
    return opaque(hexChannel(text.substr(0, 2)), hexChannel(text.substr(2, 2)), hexChannel(text.substr(4, 2)));
}

// A run of decimal digits as a number no greater than `max`.
std::optional<std::uint32_t> unsignedNumber(std::string_view text, std::uint32_t max)
{
    // Only decimal digits, no sign or blanks. The value is checked after each digit, so a long run
    // stops before it can overflow: with max 255, "0256" fails at 256, while "0255" is 255.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > max)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<ReadColour> readInteger(std::string_view text)
{
    // Any whole number up to 0xFFFFFF, taken as a packed colour; a larger or signed number fails.
    const std::optional<std::uint32_t> packed = unsignedNumber(text, 0xFFFFFF);
    if (!packed)
        return std::nullopt;
    return ReadColour{toRgb(*packed), 1};
}

// Three or four whole numbers 0 to 255, separated by commas or by blanks.
std::optional<std::array<int, 4>> channelNumbers(std::string_view text, std::size_t count, bool alphaAllowed)
{
    // Splits text into whole numbers 0 to 255, the first separator fixing commas or blanks for the
    // rest. A missing number, as in "1,,2" or after a trailing comma, fails at its empty digit
    // run.
    std::array<int, 4> values{};
    std::size_t found = 0;
    std::optional<bool> commas;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    };
    while (true) {
        skipBlanks();
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        const std::optional<std::uint32_t> v = unsignedNumber(text.substr(start, at - start), 255);
        // found == 4 stops a fifth number before it is stored past the array.
        if (!v || found == 4)
            return std::nullopt;
        values[found++] = static_cast<int>(*v);
        skipBlanks();
        // Blanks at the end are already skipped, so the loop ends only right after a number.
        if (at == text.size())
            break;
        // Any character other than a comma counts as a blank separator; if it is not a digit, the
        // next pass reads an empty run and fails.
        const bool comma = text[at] == ',';
        if (comma)
            ++at;
        if (commas && *commas != comma)
            return std::nullopt;
        commas = comma;
    }
    // count numbers, or one more when an alpha is allowed; without that fourth number the alpha is
    // 255.
    if (found != count && !(alphaAllowed && found == count + 1))
        return std::nullopt;
    if (found == count)
        values[3] = 255;
    return values;
}

std::optional<ReadColour> readQColor(std::string_view text)
{
    const auto inside = callOf(text, {"QColor"});
    if (!inside)
        return std::nullopt;
    const auto v = channelNumbers(*inside, 3, true);
    if (!v)
        return std::nullopt;
    // The optional fourth number is an alpha out of 255.
    return ReadColour{toRgb(packColour((*v)[0], (*v)[1], (*v)[2])), (*v)[3] / 255.0};
}

std::optional<ReadColour> readTriple(std::string_view text)
{
    // One pair of outer parentheses is optional: "(12, 34, 56)" and "12 34 56" read the same, with
    // no alpha.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    const auto v = channelNumbers(text, 3, false);
    if (!v)
        return std::nullopt;
    return opaque((*v)[0], (*v)[1], (*v)[2]);
}

// CSS's color() function in the spaces a browser's tools hand out: sRGB,
// linear sRGB, Display P3 and XYZ. No format prints it; it is read only.
std::optional<ReadColour> readColorFunction(std::string_view text)
{
    const auto inside = callOf(text, {"color"});
    if (!inside)
        return std::nullopt;
    // The space's name runs up to the first blank after trimming, and the rest is parsed as three
    // modern-form components, so "color(srgb 1 0 0 / 0.5)" is red at half alpha; with no blank the
    // arguments are empty and reading fails.
    std::string_view rest = trimmed(*inside);
    const std::size_t space = std::min(rest.find_first_of(" \t\n\r\f"), rest.size());
    const std::string_view name = rest.substr(0, space);
    const std::optional<Args> args = arguments(rest.substr(space), 3, Separators::ModernCss);
    if (!args)
        return std::nullopt;
    double v[3];
    for (int i = 0; i < 3; ++i) {
        // Components are numbers or percentages of 1, and none is 0; no range is enforced here.
        const std::optional<double> n = numberOrPercent(args->component[i], 1);
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    Rgb rgb;
    // sRGB components are used as they are; srgb-linear is gamma-encoded first.
    if (equalsIgnoringCase(name, "srgb")) {
        rgb = {v[0], v[1], v[2]};
    } else if (equalsIgnoringCase(name, "srgb-linear")) {
        rgb = {gammaEncoded(v[0]), gammaEncoded(v[1]), gammaEncoded(v[2])};
    } else if (equalsIgnoringCase(name, "display-p3")) {
        // Display P3's primaries with sRGB's white and transfer function.
        const double r = linearised(v[0]), g = linearised(v[1]), b = linearised(v[2]);
        // Linear Display P3 is taken to XYZ with the D65 white, then to sRGB.
        const Xyz xyz{608311.0 / 1250200.0 * r + 189793.0 / 714400.0 * g + 198249.0 / 1000160.0 * b,
                      35783.0 / 156275.0 * r + 247089.0 / 357200.0 * g + 198249.0 / 2500400.0 * b,
                      32229.0 / 714400.0 * g + 5220557.0 / 5000800.0 * b};
        rgb = toRgbFromXyzD65(xyz);
    } else if (equalsIgnoringCase(name, "xyz") || equalsIgnoringCase(name, "xyz-d65")) {
        // xyz and xyz-d65 are taken as D65; xyz-d50 is adapted to D65 first.
        rgb = toRgbFromXyzD65({v[0], v[1], v[2]});
    } else if (equalsIgnoringCase(name, "xyz-d50")) {
        rgb = toRgbFromXyzD65(d50ToD65({v[0], v[1], v[2]}));
    } else {
        return std::nullopt;
    }
    return finite(rgb, args->alpha);
}

// ---------------------------------------------------------------------
// The table.

constexpr std::string_view kRgbParts[] = {"r", "g", "b"};
constexpr std::string_view kHslParts[] = {"h", "s", "l"};
constexpr std::string_view kHsvParts[] = {"h", "s", "v"};
constexpr std::string_view kHwbParts[] = {"h", "w", "b"};
constexpr std::string_view kCmykParts[] = {"c", "m", "y", "k"};
constexpr std::string_view kLabParts[] = {"l", "a", "b"};
constexpr std::string_view kLchParts[] = {"l", "c", "h"};

// Each row gives a format's name, its pattern text, printer, reader, the labels of its parts and
// the function that prints them; formats printed as one piece have neither. readColour tries the
// readers in row order, and hex and hex-short share one reader.
const ColourFormat kFormats[] = {
    {"hex", "#RRGGBB", printHex, readHex, {}, nullptr},
    {"hex-short", "#RGB", printHexShort, readHex, {}, nullptr},
    {"rgb", "rgb(r, g, b)", printRgb, readRgb, kRgbParts, rgbParts},
    {"hsl", "hsl(h, s%, l%)", printHsl, readHsl, kHslParts, parts<hslNumbers>},
    {"hwb", "hwb(h w% b%)", printHwb, readHwb, kHwbParts, parts<hwbNumbers>},
    {"lab", "lab(L a b)", printLab, readLab, kLabParts, parts<labNumbers>},
    {"lch", "lch(L C h)", printLch, readLch, kLchParts, parts<lchNumbers>},
    {"oklab", "oklab(L% a b)", printOkLab, readOkLab, kLabParts, parts<okLabNumbers>},
    {"oklch", "oklch(L% C h)", printOkLch, readOkLch, kLchParts, parts<okLchNumbers>},
    {"hsv", "hsv(h, s%, v%)", printHsv, readHsv, kHsvParts, parts<hsvNumbers>},
    {"cmyk", "cmyk(c%, m%, y%, k%)", printCmyk, readCmyk, kCmykParts, parts<cmykNumbers>},
    {"hex-0x", "0xRRGGBB", printHex0x, readHex0x, {}, nullptr},
    {"hex-bare", "RRGGBB", printHexBare, readHexBare, {}, nullptr},
    {"integer", "Integer", printInteger, readInteger, {}, nullptr},
    {"qcolor", "QColor(r, g, b)", printQColor, readQColor, kRgbParts, rgbParts},
};

} // namespace

// One number as the printers write it: "12.5" for 12.50 at two decimals, "0" for -0.04 at one.
std::string numberText(double value, int decimals)
{
    Writer w;
    w.number(value, decimals);
    return w.str();
}

// A view of the fixed table, valid for the whole program.
std::span<const ColourFormat> colourFormats()
{
    return kFormats;
}

// An exact, case-sensitive match on the row name such as "hex-short"; nullptr when none matches.
const ColourFormat* findColourFormat(std::string_view name)
{
    for (const ColourFormat& format : kFormats) {
        if (format.name == name)
            return &format;
    }
    return nullptr;
}

ColourReading readColour(std::string_view text)
{
    // Blanks around the text and one trailing semicolon, with the blanks before it, are dropped,
    // so " #fff; " reads as "#fff".
    text = trimmed(text);
    if (!text.empty() && text.back() == ';')
        text = trimmed(text.substr(0, text.size() - 1));
    // An empty text gives the default reading.
    if (text.empty())
        return {};
    if (equalsIgnoringCase(text, "transparent"))
        return {ReadOutcome::Transparent, 0};
    // Named colours are looked up before any format and always read exactly.
    if (const std::optional<ColourRef> named = namedColour(text))
        return {ReadOutcome::Exact, *named};

    std::optional<ReadColour> read;
    for (const ColourFormat& format : kFormats) {
        // A function's reader needs parentheses, the others none: only the
        // readers that could take the text are asked.
        const bool function = format.name != "hex" && format.name != "hex-short" && format.name != "hex-0x"
                           && format.name != "hex-bare" && format.name != "integer";
        // The last character picks the family: a text ending in a parenthesis goes only to
        // function readers, any other only to hex, hex-short, hex-0x, hex-bare and integer.
        if (function != (text.back() == ')'))
            continue;
        // The first reader that accepts the text wins; callOf keeps function readers off each
        // other's text, but the plain readers overlap, as with "123456".
        if ((read = format.read(text)))
            break;
    }
    // color() and a bare triple are tried last, and only when no table reader accepted: "(1, 2,
    // 3)" ends in a parenthesis, fails every function reader and is read here.
    if (!read)
        read = readColorFunction(text);
    if (!read)
        read = readTriple(text);
    if (!read)
        return {};
    // Any alpha below 1, even the 254/255 of "#FFFFFFFE", is reported as transparent with colour
    // 0.
    if (read->alpha < 1)
        return {ReadOutcome::Transparent, 0};
    // A colour that inEightBitGamut accepts is exact; any other is mapped into the gamut first and
    // reported as mapped.
    if (inEightBitGamut(read->rgb))
        return {ReadOutcome::Exact, toColourRef(read->rgb)};
    return {ReadOutcome::GamutMapped, toColourRef(gamutMapped(read->rgb))};
}

} // namespace colour
