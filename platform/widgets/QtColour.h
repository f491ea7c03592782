#pragma once

#include "colour/ColourRef.h"

#include <QColor>

namespace platform {

// Packed colours to Qt's colours and back.
QColor toQColor(colour::ColourRef colour);
colour::ColourRef fromQColor(const QColor& colour);

} // namespace platform
