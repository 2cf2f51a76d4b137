#include "platform/PostBox.h"

#include <QMetaObject>

PostBox::PostBox(QObject* parent)
    : QObject(parent)
{
}

void PostBox::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}
