/*
 * Wraps each posted call as a guarded slot and queues it on the box's thread.
 */
#include "platform/PostBox.h"

#include "platform/SlotGuard.h"

#include <QMetaObject>

PostBox::PostBox(QObject* parent)
    : QObject(parent)
{
}

void PostBox::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, GuardedSlot(std::move(call)), Qt::QueuedConnection);
}
