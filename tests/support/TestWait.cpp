/*
 * Pumps the Qt event loop between checks of a test's condition, so timers, sockets and posted
 * events advance until it holds or time runs out.
 */
#include "support/TestWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace testsupport {

bool waitUntil(const std::function<bool()>& cond, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond()) {
        // Checks once more after expiry, so a condition met during the final pump still counts as
        // success.
        if (deadline.hasExpired())
            return cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
        QThread::yieldCurrentThread();
    }
    return true;
}

} // namespace testsupport
