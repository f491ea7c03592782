/*
 * Chooses the active window, else the last owner if it is still visible, else the main form when
 * it is on the screen; whatever is chosen, even null, is remembered for the next call.
 */
#include "MessageBoxOwner.h"

#include "Application.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

QWidget* messageBoxOwner()
{
    static QPointer<QWidget> lastOwner;
    QWidget* owner = QApplication::activeWindow();
    if (!owner && lastOwner && lastOwner->isVisible())
        owner = lastOwner;
    if (!owner) {
        Form* main = Application::mainForm();
        if (main && main->isOnScreen())
            owner = main;
    }
    lastOwner = owner;
    return owner;
}

} // namespace platform
