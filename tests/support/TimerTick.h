#pragma once

// A timer's tick delivered now, as the event loop would deliver it: its
// handlers run before the loop turns again.

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

namespace testsupport {

// False when the timer is not running.
inline bool FireTimer(QTimer* timer)
{
    if (timer == nullptr || !timer->isActive())
        return false;
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    return true;
}

} // namespace testsupport
