#pragma once

#include <QString>

namespace platform {

// The platform's information box: caption "Information", the information
// icon, the text and one "OK" button that both confirms and cancels;
// centred on the screen; modal.
void showInformation(const QString& text);

} // namespace platform
