/*
 * Translates Qt key events into the two forms the handlers use: a virtual-key number and the
 * single character a text box would receive. Both read only the event's key, modifiers and text,
 * keep no state, and give 0 or nothing for keys outside their cases.
 */
#include "Keys.h"

#include <QKeyEvent>

namespace platform {

int virtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt's codes for digits and capital letters equal the virtual-key codes, so they pass through
    // unchanged.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    // Function keys run in order in both sets: F1 gives 0x70, so F4 gives 0x73, matching vk::F4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
    }
}

std::optional<char> characterOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Alt is checked before anything else, so Alt+Enter or Alt+letter gives no character.
    if (mods & Qt::AltModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace: return char(8);
    case Qt::Key_Return:
    case Qt::Key_Enter: return char(13);
    case Qt::Key_Escape: return char(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    // Checked after the switch, so Ctrl+Enter still gives 13; Ctrl+A gives 1, Ctrl+Z 26, and Ctrl
    // with any other key gives nothing.
    if (mods & Qt::ControlModifier) {
        const int key = event.key();
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return char(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = event.text();
    // Text of more than one unit, control characters and DEL give nothing; units up to 0xFF fit in
    // one byte, anything above becomes '?'.
    if (text.size() != 1 || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
        return std::nullopt;
    const char16_t u = text.at(0).unicode();
    return u < 0x100 ? char(u) : '?';
}

} // namespace platform
