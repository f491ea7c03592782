#pragma once

#include <QImage>
#include <QRgb>
#include <QWidget>

// The colour the patterned desktop has at screen pixel (x, y) in one of its
// variants: every pixel differs from its neighbours, and each variant from
// the others, so a picture read from the wrong place or time shows.
QRgb patternAt(int x, int y, int variant);

// A desktop of that pattern, covering the screen below all other windows and
// out of the window manager's hands.
class PatternWindow : public QWidget {
public:
    // Returns once the screen shows the pattern.
    PatternWindow();

    // Paints another variant; returns once the screen shows it.
    void setVariant(int variant);
    int variant() const { return m_variant; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintVariant(int variant);
    void waitUntilOnScreen();

    QImage m_image;
    int m_variant = 0;
};
