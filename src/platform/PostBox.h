#pragma once

#include <QObject>

#include <functional>

// Posting a message to a window: Post() queues a call that runs later on the
// thread this box lives in (the GUI thread), after everything posted before,
// guarded as every handler is. It never blocks, from any thread. Calls still queued when the box is
// destroyed are dropped.
class PostBox : public QObject
{
public:
    explicit PostBox(QObject* parent = nullptr);

    void Post(std::function<void()> call);
};
