#pragma once

class QKeyEvent;
class QWidget;

namespace platform {

// Works the pointer over `picture` from the keyboard, for a person without
// a mouse. An arrow key moves the real pointer one pixel that way (ten with
// Shift), so everything that follows the pointer (hover readouts) sees an
// ordinary move; the pointer stays on the picture. When the pointer is not
// on the picture, the first arrow key puts it at the picture's centre.
// Space, Return or Enter with the pointer on the picture does what a left
// press and release there do. Keys held with Alt, Ctrl or Meta are left
// alone. Returns whether it took the key.
bool pointerKey(QWidget* picture, const QKeyEvent& event);

} // namespace platform
