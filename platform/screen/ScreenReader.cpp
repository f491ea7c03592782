#include "ScreenReader.h"

#include <QCoreApplication>

namespace platform {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScreenReader)
};

} // namespace

ScreenReadError notEnoughMemory(const QSize& size)
{
    const QString message = Texts::tr("Not enough memory to read the screen (%1\u00D7%2).");
    return ScreenReadError(message.arg(size.width()).arg(size.height()).toStdString());
}

QImage checkedPicture(QImage picture, const QSize& size)
{
    if (picture.isNull())
        throw notEnoughMemory(size);
    return picture;
}

} // namespace platform
