/*
 * Wraps the address in a QUrl for QDesktopServices and discards whether it opened.
 */
#include "OpenAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void openAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace platform
