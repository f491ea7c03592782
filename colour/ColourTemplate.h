#pragma once

#include "ColourRef.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace colour {

// A user's own copy format: text with placeholders in braces, such as
// "UIColor(red: {rf}, green: {gf}, blue: {bf}, alpha: 1)". The placeholders:
//
//   {r} {g} {b}                   the channels, 0 to 255
//   {RR} {GG} {BB} {RRGGBB}       upper-case hex digits;
//   {rr} {gg} {bb} {rrggbb}       and lower-case
//   {rf} {gf} {bf}                the channels as fractions 0 to 1 (3 decimals)
//   {name}                        the nearest CSS colour name
//   {hex}, {hsl}, {oklch}...      a built-in format's whole text, by its name
//   {hsl.h}, {oklch.c}, {cmyk.k}  a part of a built-in format, as that format
//                                 prints it, without its unit
//
// "{{" and "}}" stand for a brace itself.
class ColourTemplate {
public:
    struct Error {
        enum class Kind {
            Empty,              // no text at all
            UnknownPlaceholder, // `placeholder` names nothing above
            Unclosed,           // a "{" with no "}" after it
            StrayBrace,         // a "}" that closes nothing
        };
        Kind kind = Kind::Empty;
        std::string placeholder;
    };

    // The template of `text`, or why it cannot be one.
    static std::variant<ColourTemplate, Error> compile(std::string_view text);

    std::string print(ColourRef colour) const;
    const std::string& text() const { return m_text; }

    // Every placeholder name a template takes, without braces, in the order
    // above.
    static std::vector<std::string> placeholders();

private:
    using Printer = std::function<std::string(ColourRef)>;
    struct Piece {
        std::string literal;
        Printer printer; // empty for a literal piece
    };

    std::string m_text;
    std::vector<Piece> m_pieces;
};

} // namespace colour
