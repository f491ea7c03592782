#include "ScreenReader.h"

#include <string>

namespace platform {

ScreenReadError notEnoughMemory(const QSize& size)
{
    return ScreenReadError("Not enough memory to read the screen (" + std::to_string(size.width()) + "\u00D7"
                           + std::to_string(size.height()) + ").");
}

QImage checkedPicture(QImage picture, const QSize& size)
{
    if (picture.isNull())
        throw notEnoughMemory(size);
    return picture;
}

} // namespace platform
