#pragma once

#include "Settings.h"

#include "colour/ColourRef.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace state {

// A format a colour can be copied in: a row of the built-in table
// (colour::colourFormats()) or one of the user's templates, after them.
// `label` is what a menu shows for it: the table's label ("hsl(h, s%, l%)")
// or the template's name.
struct CopyFormat {
    QString name;
    QString label;
    std::function<std::string(colour::ColourRef)> print;
    bool builtIn = true;
};

// Every copy format: the table's rows in order, then the templates in the
// order the settings keep them.
std::vector<CopyFormat> copyFormats(const Settings& settings);

// The copy format of that name, or nothing. For the command line's
// --format and the remembered last format.
std::optional<CopyFormat> findCopyFormat(const Settings& settings, const QString& name);

} // namespace state
