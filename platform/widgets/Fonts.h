#pragma once

#include <QFont>

namespace platform {

// The program's sans-serif font at a given pixel height: the classic
// dialog font where it is installed, else the nearest sans font there is.
QFont sansFont(int pixelHeight, bool bold = false);

} // namespace platform
