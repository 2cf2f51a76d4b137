#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class PostBox;

// The synchronous hand-over of a reply from a worker to the GUI thread: Run()
// posts the call and waits until it has returned. Cancel() (any thread, the GUI
// thread included while it runs a nested loop inside such a call) releases the
// waiting worker at once and drops calls that have not started yet, so that
// stopping a worker never waits on a worker that waits on the GUI thread.
class SyncHandover
{
public:
    explicit SyncHandover(PostBox& box);
    ~SyncHandover();
    SyncHandover(const SyncHandover&) = delete;
    SyncHandover& operator=(const SyncHandover&) = delete;

    // Worker thread, holding no lock the call might need. True when the call
    // ran to its end; false when the hand-over was cancelled.
    bool Run(std::function<void()> call);
    // From now on Run() returns false without waiting.
    void Cancel();
    bool IsCancelled() const;

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable done;
        bool cancelled = false;
        std::uint64_t finished = 0;
    };

    PostBox& m_box;
    std::shared_ptr<State> m_state; // shared with posted calls that may outlive us
    std::uint64_t m_next = 0;
};
