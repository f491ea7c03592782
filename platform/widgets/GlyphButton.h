#pragma once

#include "platform/forms/EventHandler.h"
#include "HoverTracker.h"

#include <QIcon>
#include <QWidget>


class QMenu;

namespace platform {

// A flat toolbar button with a glyph and, optionally, a caption. A disabled
// button draws the glyph's disabled form.
//
// Hover: onMouseEnter runs when the pointer comes onto the button, only
// while the button is enabled and a window of the program is active;
// onMouseLeave runs when the pointer leaves a button that ran enter, but not
// while the left button is held down on it. When the left button is let go
// after a press on the button, the hover ends without onMouseLeave; then,
// if the release lies inside, onClick runs; then, if the pointer is over the
// button and the program is active, onMouseEnter runs once more.
//
// Look: flat with a grey glyph while the pointer is away, a raised frame
// and the coloured glyph while it is over the button, a sunken frame while
// it is pressed.
//
// With a drop-down menu the left press opens the menu at once, its corner
// one pixel left of the button's left edge and level with its bottom; the
// button stays pressed while the menu is open. A press on the button that
// closes the menu goes no further, so the menu does not open again.
class GlyphButton : public QWidget {
    Q_OBJECT

public:
    GlyphButton(QWidget* parent, const QIcon& glyph, QSize glyphSize, const QString& caption = {});

    void setDropDownMenu(QMenu* menu) { m_menu = menu; }
    QMenu* dropDownMenu() const { return m_menu; }

    bool isHovered() const { return m_hover.isHovered(); }
    QString caption() const { return m_caption; }
    // The caption as the button shows it beside the glyph: whole where it
    // fits inside the frame, shortened where it cannot.
    QString shownCaption() const;
    bool isDown() const { return m_down; }

    EventHandler<> onMouseEnter;
    EventHandler<> onMouseLeave;
    EventHandler<> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void releaseAndRecheck(bool inside, bool click);
    bool pointerInside() const;
    QPixmap glyphPixmap(bool coloured) const;

    QIcon m_glyph;
    QSize m_glyphSize;
    QString m_caption;
    QMenu* m_menu = nullptr;
    HoverTracker m_hover;
    bool m_down = false;
};

} // namespace platform
