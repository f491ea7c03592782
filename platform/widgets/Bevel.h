#pragma once

#include <QWidget>

namespace platform {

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

} // namespace platform
