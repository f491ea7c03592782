#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

// Where the pointer keys work, in pixels of one kind: the picture's area,
// the pointer, and how to move the pointer. A picture that knows itself in
// the screen's device pixels gives these; without one the keys work in
// Qt's logical pixels.
struct PointerSpace {
    QRect area;
    QPoint pointer;
    std::function<void(QPoint)> moveTo;
};

// Works the pointer over `picture` from the keyboard, for a person without
// a mouse. An arrow key moves the real pointer `unit` screen pixels that way
// (ten times as far with Shift), so everything that follows the pointer
// (hover readouts) sees an ordinary move; the pointer stays on the picture.
// Given the picture's `space` in screen pixels, a unit of 1 reaches every
// screen pixel at any scale, where Qt's own pointer moves take whole
// logical pixels; a magnified picture moves by one of its pixels, `unit`
// screen pixels wide. When the pointer is not on
// the picture, the first arrow key puts it at the picture's centre. Space,
// Return or Enter with the pointer on the picture does what a left press
// and release there do. Keys held with Alt, Ctrl or Meta are left alone.
// Returns whether it took the key.
bool pointerKey(QWidget* picture, const QKeyEvent& event, int unit = 1, const PointerSpace* space = nullptr);

} // namespace platform
