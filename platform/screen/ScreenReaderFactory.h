#pragma once

#include <memory>

namespace platform {

class ScreenReader;

// The screen reader for the session the program runs in. This is the one
// place a screen back end is chosen; a new back end is added here.
std::unique_ptr<ScreenReader> makeScreenReader();

} // namespace platform
