#include "Fonts.h"

#include <QStringList>

namespace platform {

QFont sansFont(int pixelHeight, bool bold)
{
    QFont font;
    // Liberation Sans and Arimo share the metrics of the usual Windows UI
    // sans, so texts fit the boxes they were laid out for.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace platform
