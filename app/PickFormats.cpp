/*
 * Answers the pick command's format questions from the shared colour format table: lookup by name,
 * and every name in one line.
 */
#include "app/PickFormats.h"

#include <QStringList>

namespace app {

const colour::ColourFormat* findPickFormat(std::string_view name)
{
    return colour::findColourFormat(name);
}

QString pickFormatNames()
{
    QStringList names;
    for (const colour::ColourFormat& format : colour::colourFormats())
        names.append(QString::fromUtf8(format.name.data(), qsizetype(format.name.size())));
    // An empty table gives an empty string.
    return names.join(QStringLiteral(", "));
}

}
