#pragma once

#include <cstdio>

namespace platform {

// `tintlet --check-screen` in three steps. printSessionLine() says on `out`
// what kind of session this is, from the environment alone, before the
// display is opened. Then, without an X display, printNoDisplay() says
// that nothing can be read; with one, checkScreen() says each screen reader
// passed over and why, the reader chosen and how one read of the whole
// screen went (its size, its time and whether it holds more than one
// colour), and gives the exit status: 0 when the screen could be read, 1
// when it could not. checkScreen() needs the application object.
void printSessionLine(std::FILE* out);
void printNoDisplay(std::FILE* out);
int checkScreen(std::FILE* out);

} // namespace platform
