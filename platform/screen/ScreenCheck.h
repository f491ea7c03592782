#pragma once

#include <cstdio>

namespace platform {

class Translations;

// `tintlet --check-screen` in three steps. printSessionLine() says on `out`
// what kind of session this is, from the environment alone, before the
// display is opened. Then, without an X display, printNoDisplay() says
// that nothing can be read; with one, checkScreen() says each screen reader
// passed over and why, the reader chosen and how one read of the whole
// screen went (its size, its time and whether it holds more than one
// colour), and gives the exit status: 0 when the screen could be read, 1
// when it could not. checkScreen() needs the application object; the two
// before it run before there is one, and speak the user's language through
// `translations`.
void printSessionLine(std::FILE* out, const Translations& translations);
void printNoDisplay(std::FILE* out, const Translations& translations);
int checkScreen(std::FILE* out);

} // namespace platform
