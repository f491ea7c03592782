#pragma once

#include "colour/ColourRef.h"

#include <QWidget>

#include <functional>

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

    // How the panel shows its colour: as it is without a filter, otherwise
    // as `filter` makes it (how another person's eyes see it). colour()
    // goes on answering the colour itself.
    using ColourFilter = std::function<colour::ColourRef(colour::ColourRef)>;
    void setColourFilter(ColourFilter filter);
    colour::ColourRef shownColour() const { return m_filter ? m_filter(m_colour) : m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showColour();

    colour::ColourRef m_colour;
    ColourFilter m_filter;
};

} // namespace platform
