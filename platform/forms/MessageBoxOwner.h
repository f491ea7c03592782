#pragma once

class QWidget;

namespace platform {

// The window a message box of the program belongs to, and is centred over
// unless it places itself: the program's active window. Between two boxes
// raised one after the other (one Enter can report two errors) no window
// of the program is active for a moment; the second box then goes with
// the window the first one went with, so both stand in the same place.
// Failing that, the main window when it is on the screen; else none.
QWidget* messageBoxOwner();

} // namespace platform
