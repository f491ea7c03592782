#pragma once

#include <QString>

namespace platform {

// Hands an address (a web page, a "mailto:" address) to the desktop, which
// opens it with the program registered for it. Does not wait; the result is
// not looked at.
void openAddress(const QString& address);

} // namespace platform
