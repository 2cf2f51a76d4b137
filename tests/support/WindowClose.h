#pragma once

// The ways a user closes a window without its own buttons: Escape, and the
// close box of the title bar (or Alt+F4), which the window system delivers
// as a spontaneous close event.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Escape as typed: to the window's focus widget, from where an unhandled key
// travels up to the window.
inline void PressEscape(QWidget* window)
{
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
}

// The close box: a spontaneous close event; when the window accepts it, it is
// hidden, as Qt does for the window system's close request. False when the
// window refused to close.
inline bool PressCloseBox(QWidget* window)
{
    QPointer<QWidget> guard(window);
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // As QTest delivers its input: sendEvent would clear the spontaneous flag.
    QCoreApplication::instance()->notify(window, &event);
    if (guard.isNull())
        return true;
    if (!event.isAccepted())
        return false;
    if (!window->isHidden())
        window->hide();
    return true;
}

} // namespace testsupport
