#pragma once

#include <optional>

namespace platform {
class Translations;
}

namespace app {

// Answers `--help` and `--version` on standard output, in the user's
// language, before anything needs a display, and gives the exit status: 0,
// or 1 when the text could not be written. Gives nothing for any other
// command line, which the program ignores and starts as usual.
std::optional<int> answerCommandLine(int argc, char** argv, const platform::Translations& translations);

// True when `--check-screen` is given: the program checks how it reads the
// screen, says so on standard output and ends, with no window.
bool wantsScreenCheck(int argc, char** argv);

}
