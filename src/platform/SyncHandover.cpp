/*
 * Hands a call to the GUI thread through a PostBox and blocks the worker on a condition variable
 * until that call finishes or the hand-over is cancelled. The state sits in a shared_ptr that each
 * posted call captures, so a call that runs after this object is gone still has a live mutex and
 * flag.
 */
#include "platform/SyncHandover.h"

#include "platform/PostBox.h"
#include "platform/SlotGuard.h"

SyncHandover::SyncHandover(PostBox& box)
    : m_box(box)
    , m_state(std::make_shared<State>())
{
}

SyncHandover::~SyncHandover()
{
    Cancel();
}

bool SyncHandover::Run(std::function<void()> call)
{
    auto state = m_state;
    const std::uint64_t ticket = ++m_next;
    {
        std::lock_guard lock(state->mutex);
        if (state->cancelled)
            return false;
    }
    m_box.Post([state, ticket, call = std::move(call)] {
        {
            std::lock_guard lock(state->mutex);
            if (state->cancelled)
                return;
        }
        // A failing call is reported here, so that the worker is released.
        Guarded(call);
        {
            std::lock_guard lock(state->mutex);
            state->finished = ticket;
        }
        state->done.notify_all();
    });
    std::unique_lock lock(state->mutex);
    // Cancel sets the flag and notifies, which ends this wait even if the posted call never runs.
    state->done.wait(lock, [&] { return state->finished >= ticket || state->cancelled; });
    return state->finished >= ticket;
}

void SyncHandover::Cancel()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->cancelled = true;
    }
    m_state->done.notify_all();
}

bool SyncHandover::IsCancelled() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->cancelled;
}
