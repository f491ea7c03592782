/*
 * Converts between packed colours and QColor through red, green and blue only; alpha is not
 * carried.
 */
#include "QtColour.h"

namespace platform {

QColor toQColor(colour::ColourRef c)
{
    return QColor(colour::redOf(c), colour::greenOf(c), colour::blueOf(c));
}

colour::ColourRef fromQColor(const QColor& c)
{
    return colour::packColour(c.red(), c.green(), c.blue());
}

} // namespace platform
