#pragma once

#include "colour/SliderValue.h"
#include "platform/forms/EventHandler.h"

#include <QSlider>

namespace platform {

// A horizontal 0-255 slider whose position is the store of record for one
// channel.
//
// setPosition() clamps and runs onChange only when the position changes,
// before it returns, as part of the caller's handler. Every notification of
// the user's move (a drag step, a click on the track, a key, the wheel,
// letting go of the thumb) runs onChange as a handler of its own, also when
// the position stayed. A hidden slider behaves the same. The initial
// position is set before onChange is bound, so building the window runs
// nothing.
class Slider : public QSlider {
    Q_OBJECT

public:
    Slider(QWidget* parent, int initialPosition, int pageSize);

    int position() const { return m_value.position(); }
    void setPosition(int value);

    EventHandler<> onChange;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void userNotification();
    void changed();

    colour::SliderValue m_value;
};

} // namespace platform
