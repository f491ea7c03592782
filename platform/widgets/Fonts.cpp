#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

// Liberation Sans and Arimo share the metrics of the usual Windows UI sans,
// so texts fit the boxes they were laid out for.
const QStringList& preferredFamilies()
{
    // A family that is not installed would be looked for again, through
    // fontconfig, for every new font and style; keep only those that are,
    // which the font matching lands on all the same. With none of them
    // installed the whole list stays, and the matching falls back as ever.
    static const QStringList families = [] {
        const QStringList preference = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                        QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                        QStringLiteral("DejaVu Sans")};
        // The list of installed families, not hasFamily(): that also asks
        // fontconfig for each name's aliases, which costs more than it saves.
        const QStringList available = QFontDatabase::families();
        QStringList installed;
        for (const QString& family : preference) {
            if (available.contains(family, Qt::CaseInsensitive))
                installed << family;
        }
        return installed.isEmpty() ? preference : installed;
    }();
    return families;
}

} // namespace

QFont sansFont(int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(preferredFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace platform
