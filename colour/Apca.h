#pragma once

#include "ColourRef.h"

#include <string>

namespace colour {

// The lightness contrast Lc of a text colour on a background, after the
// Accessible Perceptual Contrast Algorithm (APCA-W3, constants 0.0.98G-4g).
// Unlike the WCAG ratio it depends on which colour is the text: Lc is
// positive for dark text on a light background, negative for light text on
// a dark one, and 0 where the two are too close to tell. Its size runs to
// about 106 (black on white) and 108 (white on black).
//
// The verdicts compare the unrounded size with the published use levels;
// the text, like the WCAG ratio's, is cut towards zero, so it never shows
// more contrast than the pair has.
struct ApcaContrast {
    // The least |Lc| for body text, for other content text, for large text
    // (about 24 px, or 16 px bold) and for headlines and other large
    // non-body text.
    static constexpr double kBodyText = 90.0;
    static constexpr double kContentText = 75.0;
    static constexpr double kLargeText = 60.0;
    static constexpr double kHeadlines = 45.0;

    double lc = 0.0;

    bool passesBodyText() const { return magnitude() >= kBodyText; }
    bool passesContentText() const { return magnitude() >= kContentText; }
    bool passesLargeText() const { return magnitude() >= kLargeText; }
    bool passesHeadlines() const { return magnitude() >= kHeadlines; }

private:
    double magnitude() const { return lc < 0 ? -lc : lc; }
};

ApcaContrast apcaContrastOf(ColourRef text, ColourRef background);

// Lc with one decimal, cut towards zero: "63.0" for 63.06, "-68.5" for
// -68.54, "0.0" for no contrast. Written without the user's locale, which
// may want a comma; the caller puts the figure into its own sentence.
std::string lcText(double lc);

} // namespace colour
