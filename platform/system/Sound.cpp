/*
 * Plays Qt's beep and counts each call; beepCount() reads the total since the program started.
 */
#include "Sound.h"

#include <QApplication>

namespace platform {
namespace {
int g_beeps = 0;
} // namespace

void beep()
{
    ++g_beeps;
    QApplication::beep();
}

int beepCount()
{
    return g_beeps;
}

} // namespace platform
