#pragma once

#include "colour/ColourRef.h"

#include <QLabel>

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

    bool isOpaque() const { return autoFillBackground(); }
    void makeOpaque() { setAutoFillBackground(true); }

private:
    colour::ColourRef m_fontColour;
};

} // namespace platform
