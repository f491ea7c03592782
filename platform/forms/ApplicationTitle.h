#pragma once

#include <QString>

namespace platform {

// The application's title, as error boxes show it: the executable's file
// name without its folder and without everything from its first full stop
// on, the first letter in upper case and every later letter in lower case.
QString applicationTitle();
QString applicationTitleFor(const QString& executablePath);

} // namespace platform
