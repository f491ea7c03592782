#pragma once

class QPointF;
class QWidget;

namespace platform {

// Does to `control` what a left click at its centre does: the same press
// and release reach it, so every behaviour a click has (focus taken on the
// press, a drop-down menu opened, a click handler run on the release)
// follows, and nothing more. A control that a person could not click
// (hidden, disabled, or behind a modal window) is left alone. Keyboard
// shortcuts and assistive tools press controls through here.
void click(QWidget* control);

// Sends `control` the left press and release a click at `at` (in its own
// coordinates) delivers; the release only when the press left the control
// in place. Checks nothing: the caller has decided the click is due.
void pressAndRelease(QWidget* control, const QPointF& at);

// The same as click(), once the event loop next runs: for callers that must return
// first, such as an assistive tool waiting for its reply while the click
// opens a modal window.
void clickLater(QWidget* control);

} // namespace platform
