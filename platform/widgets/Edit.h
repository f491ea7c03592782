#pragma once

#include "platform/forms/EventHandler.h"
#include <QLineEdit>


namespace platform {

// A single-line text box whose enter and exit events mean a move of the
// keyboard focus between controls of its own window: switching to another
// window and back, or a menu popping up, runs neither. Entering it from the
// keyboard selects the whole text; a click places the caret.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent, const QString& text = {});

    EventHandler<> onEnter;
    EventHandler<> onExit;

    // Writing the text that is already shown changes nothing, not even the
    // caret or the selection.
    void setTextIfChanged(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The numeric-field edit box. Each key reaches the handlers the classic way:
// key down first, then, for a key that produces a character, key press with
// that character by reference; the box applies the character only when the
// key-press handler left it non-zero and finished normally, so the handler
// sees the text as it was before the character. Keys without a character
// reach only key down and then the box's own editing (arrows, Delete...).
// Tab and Shift+Tab move the focus and reach neither handler. The mouse-down
// handler runs for every button after the box has handled the press.
class FlatEdit : public Edit {
    Q_OBJECT

public:
    // The most characters a field holds; a paste beyond is cut here.
    static constexpr int kMaxTextLength = 32767;

    explicit FlatEdit(QWidget* parent, const QString& text = {});

    EventHandler<int&, Qt::KeyboardModifiers> onKeyDown;
    EventHandler<char&> onKeyPress;
    EventHandler<Qt::MouseButton, Qt::KeyboardModifiers, int, int> onMouseDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void runMouseDown(QMouseEvent* event);
};

} // namespace platform
