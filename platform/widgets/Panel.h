#pragma once

#include "colour/ColourRef.h"

#include <QWidget>

namespace platform {

// A panel with a one-pixel raised outer bevel and a one-pixel lowered inner
// bevel, filled with its own colour. Children that do not set a colour of
// their own take the panel's.
class Panel : public QWidget {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent);

    colour::ColourRef colour() const { return m_colour; }
    void setColour(colour::ColourRef colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    colour::ColourRef m_colour;
};

} // namespace platform
