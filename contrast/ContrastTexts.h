#pragma once

#include "colour/ColourRef.h"
#include "colour/VisionSimulation.h"

#include <QString>

// The words the program says about a pair's contrast, in the user's
// language: in the sample's tooltip and description and in the contrast
// panel.
namespace contrast {

// "Protanopia", as a choice in a list ("Normal vision" for Normal).
QString visionName(colour::Vision vision);

// The WCAG 2 line, "Contrast 4.52:1 — AA normal text: pass, ...".
QString wcagText(colour::ColourRef foreground, colour::ColourRef background);

// The APCA line, "APCA Lc 63.0 — body text: fail, content text: fail,
// large text: pass, headlines: pass", for the foreground as the text.
QString apcaText(colour::ColourRef foreground, colour::ColourRef background);

// The pair as a person with `vision` sees it, with both its contrasts:
// "Seen with protanopia: 6D5F00 on FFFFFF, contrast 6.39:1, APCA Lc 80.2".
// Empty for normal vision.
QString seenWithText(colour::Vision vision, colour::ColourRef foreground, colour::ColourRef background);

// Everything above, one line each: the sample's tooltip.
QString pairReport(colour::Vision vision, colour::ColourRef foreground, colour::ColourRef background);

// "767676", as the readouts write a colour.
QString hexOf(colour::ColourRef colour);

} // namespace contrast
