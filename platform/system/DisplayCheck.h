#pragma once

namespace platform {

// Whether Qt can draw the program's windows on the display it has opened.
// Qt draws into pictures of the screen's own layout and has none for some
// (an 8-bit palette screen): its windows would stay blank and its text
// cursor crash. When it cannot, says so in one line on standard error.
// Call it after the application object is made and before any window is
// shown.
bool canDrawOnDisplay();

} // namespace platform
