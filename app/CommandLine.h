#pragma once

#include "app/PickFormats.h"

#include <optional>
#include <string>

namespace platform {
class Translations;
}

namespace app {

// Answers `--help` and `--version` on standard output, in the user's
// language, before anything needs a display, and gives the exit status: 0,
// or 1 when the text could not be written. A `--pick` whose options are
// wrong (an unknown format) is answered too, on standard error, with status
// 2. Gives nothing for any other command line, which the program ignores
// and starts as usual.
std::optional<int> answerCommandLine(int argc, char** argv, const platform::Translations& translations);

// True when `--check-screen` is given: the program checks how it reads the
// screen, says so on standard output and ends, with no window.
bool wantsScreenCheck(int argc, char** argv);

// What `tintlet --pick [--format NAME] [--copy]` asks for.
struct PickOptions {
    std::string format = std::string(kDefaultPickFormat);
    bool copy = false;
};

// The pick the command line asks for; nothing without `--pick`.
std::optional<PickOptions> pickOptions(int argc, char** argv);

}
