#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs `tintlet --pick`: a pick from anywhere on the screen with no main
// window, whose colour goes to standard output in the format asked for
// (and, with --copy, onto the clipboard). Gives the exit status: 0 after a
// pick, 1 when the user cancelled, 2 when the screen could not be read, with
// one line on standard error saying why.
//
// With --copy the program stays, detached from the terminal, to hand the
// text to whoever pastes it, until another program takes the clipboard;
// the command itself ends as soon as the colour is printed.
int runPick(int argc, char** argv, const PickOptions& options, platform::Translations& translations);

}
