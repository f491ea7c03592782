#pragma once

#include "ColourRef.h"

#include <array>

namespace colour {

// The colour vision a colour pair can be shown as. Normal shows the
// colours as they are.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

inline constexpr std::array<Vision, 5> kVisions = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                   Vision::Tritanopia, Vision::Achromatopsia};

// The colour as a person with that colour vision sees it, as the sRGB
// colour a person with normal vision matches it with. Every model works on
// linear light: the channels are decoded with the sRGB transfer function,
// transformed, clipped into 0 to 1, encoded again and rounded to 8 bits.
// - Protanopia and deuteranopia: the full-severity matrices of Machado,
//   Oliveira and Fernandes (2009).
// - Tritanopia: Brettel, Viénot and Mollon (1997), two half-planes through
//   the neutral axis and the 485 nm and 660 nm stimuli, in the linear-sRGB
//   form with Smith and Pokorny's cone fundamentals and sRGB white as the
//   neutral stimulus. Machado's model is known to be weak for tritans.
// - Achromatopsia: the grey of the colour's relative luminance, the only
//   thing a rod monochromat's vision keeps.
ColourRef simulateVision(Vision vision, ColourRef colour);

} // namespace colour
