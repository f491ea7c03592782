#pragma once

#include "colour/ColourRef.h"

#include <QLabel>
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

// Draws a raised or lowered two-line frame; it takes no input, so presses
// reach whatever lies beneath.
class Bevel : public QWidget {
    Q_OBJECT

public:
    enum class Style { Raised, Lowered };
    Bevel(QWidget* parent, Style style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
};

// A label whose text colour can be set and read back as a packed colour.
// Transparent at first, it draws only its text over its parent; once made
// opaque it fills its area with its parent's colour first. The two look the
// same because the label always has its parent's colour.
class ColourLabel : public QLabel {
    Q_OBJECT

public:
    ColourLabel(QWidget* parent, const QString& text);

    colour::ColourRef fontColour() const { return m_fontColour; }
    void setFontColour(colour::ColourRef colour);

    bool isOpaque() const { return autoFillBackground(); }
    void makeOpaque() { setAutoFillBackground(true); }

private:
    colour::ColourRef m_fontColour;
};

QColor toQColor(colour::ColourRef colour);
colour::ColourRef fromQColor(const QColor& colour);

} // namespace platform
