#pragma once


namespace platform {

// The system's default sound. beepCount() lets tests hear it.
void beep();
int beepCount();

} // namespace platform
