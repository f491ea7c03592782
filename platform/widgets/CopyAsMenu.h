#pragma once

#include "colour/ColourRef.h"

#include <functional>

class QLineEdit;

namespace platform {

// Gives a readout's context menu two more items after the box's own ones:
// "Copy as #RRGGBB" and "Copy as rgb(r, g, b)", which put the colour on the
// clipboard in the forms style sheets and web pages take. The colour comes
// from `colour` when the item is chosen, not from the readout's text, which
// the user may have typed over. Everything else about the box, Ctrl+C
// copying its own text included, stays as it was.
void addCopyAsItems(QLineEdit* readout, std::function<colour::ColourRef()> colour);

} // namespace platform
