#pragma once

#include "colour/ColourRef.h"

#include <QLabel>

#include <functional>

namespace platform {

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

    // How the label shows its text colour: as it is without a filter,
    // otherwise as `filter` makes it. fontColour() goes on answering the
    // colour itself.
    using ColourFilter = std::function<colour::ColourRef(colour::ColourRef)>;
    void setColourFilter(ColourFilter filter);
    colour::ColourRef shownFontColour() const { return m_filter ? m_filter(m_fontColour) : m_fontColour; }

    bool isOpaque() const { return autoFillBackground(); }
    void makeOpaque() { setAutoFillBackground(true); }

private:
    void showFontColour();

    colour::ColourRef m_fontColour;
    ColourFilter m_filter;
};

} // namespace platform
