/*
 * Builds the list of copy formats. It starts with the built-in table's rows, marked built-in, with
 * their name and label converted from UTF-8. After them come the user templates that compile, each
 * labelled with its own name and printing through a compiled template captured by the lambda.
 * findCopyFormat rebuilds the whole list on each call and returns the first entry whose name
 * matches.
 */
#include "CopyFormats.h"

#include "colour/ColourFormats.h"
#include "colour/ColourTemplate.h"

namespace state {

std::vector<CopyFormat> copyFormats(const Settings& settings)
{
    std::vector<CopyFormat> formats;
    for (const colour::ColourFormat& f : colour::colourFormats()) {
        formats.push_back({QString::fromUtf8(f.name.data(), qsizetype(f.name.size())),
                           QString::fromUtf8(f.label.data(), qsizetype(f.label.size())), f.print, true});
    }
    for (const UserTemplate& t : settings.templates) {
        auto compiled = colour::ColourTemplate::compile(t.text.toStdString());
        // The settings hold valid templates only; a bad one is left out
        // rather than printing something else.
        if (auto* ok = std::get_if<colour::ColourTemplate>(&compiled)) {
            formats.push_back({t.name, t.name,
                               [compiledTemplate = std::move(*ok)](colour::ColourRef c) { return compiledTemplate.print(c); },
                               false});
        }
    }
    return formats;
}

std::optional<CopyFormat> findCopyFormat(const Settings& settings, const QString& name)
{
    for (CopyFormat& format : copyFormats(settings)) {
        if (format.name == name)
            return std::move(format);
    }
    return std::nullopt;
}

} // namespace state
