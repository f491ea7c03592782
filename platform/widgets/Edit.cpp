#include "Edit.h"

#include "platform/forms/EventHandler.h"
#include "platform/input/Keys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {
namespace {

// Focus that moves between controls of one window, as opposed to the
// window itself losing or regaining activation, or a pop-up menu.
bool movesWithinWindow(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason;
}

} // namespace

Edit::Edit(QWidget* parent, const QString& text)
    : QLineEdit(text, parent)
{
}

void Edit::setTextIfChanged(const QString& text)
{
    if (this->text() != text)
        setText(text);
}

void Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (movesWithinWindow(event->reason()))
        onEnter();
}

void Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (movesWithinWindow(event->reason()))
        onExit();
}

FlatEdit::FlatEdit(QWidget* parent, const QString& text)
    : Edit(parent, text)
{
    // Qt's own limit for a line edit, said here because it matters: the box
    // shapes its whole text at every paint, so a field holding megabytes of
    // a paste would freeze the program at each one. A longer paste is cut
    // there, and an error quotes only its start anyway.
    setMaxLength(kMaxTextLength);
}

void FlatEdit::keyPressEvent(QKeyEvent* event)
{
    int key = virtualKeyOf(*event);
    onKeyDown(key, event->modifiers());

    const std::optional<char> produced = characterOf(*event);
    if (!produced) {
        // A key that a handler has zeroed ends there; others edit as usual.
        if (key != 0)
            QLineEdit::keyPressEvent(event);
        return;
    }

    char character = *produced;
    if (!onKeyPress(character))
        return;
    if (character == 0)
        return;
    if (character == vk::Back) {
        backspace();
    } else if (static_cast<unsigned char>(character) >= 0x20) {
        insert(QString(QChar(static_cast<unsigned char>(character))));
    } else if (character == *produced) {
        // A control character the handler let through: the box's own
        // meaning of the key (Ctrl+V pastes, Ctrl+A selects all...).
        QLineEdit::keyPressEvent(event);
    }
}

void FlatEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    runMouseDown(event);
}

void FlatEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    runMouseDown(event);
}

void FlatEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle press selects the whole text like any other button; the X11
    // habit of pasting the primary selection on its release would then
    // paste the text onto itself.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FlatEdit::runMouseDown(QMouseEvent* event)
{
    if (!onMouseDown)
        return;
    const QPoint at = event->position().toPoint();
    onMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

} // namespace platform
