#pragma once

// Focus moves (and so the exits of boxes) happen in the active window only.
// The offscreen platform activates a shown window on request, without a
// window manager; these wait for it on the shared bound.

#include "support/TestWait.h"

#include <QApplication>
#include <QWidget>

namespace testsupport {

inline bool Activate(QWidget& window)
{
    window.activateWindow();
    return waitUntil([&] { return window.isActiveWindow(); });
}

// The focus on the widget, in its window made active first if it is not.
inline bool Focus(QWidget& widget)
{
    QWidget& window = *widget.window();
    if (!window.isActiveWindow() && !Activate(window))
        return false;
    widget.setFocus(Qt::OtherFocusReason);
    return waitUntil([&] { return QApplication::focusWidget() == &widget; });
}

} // namespace testsupport
