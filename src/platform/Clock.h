#pragma once

#include <poll.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>

// Monotonic time for the link workers, and the wait that goes with it, so that
// tests can run retry and watchdog timing on a clock they move themselves.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual std::int64_t NowUs() const = 0;
    std::int64_t NowMs() const { return NowUs() / 1000; }

    // poll() on fds until one is ready or the clock reaches deadlineUs.
    // Returns what poll() returns: >0 ready, 0 time-out, -1 failure.
    virtual int Poll(pollfd* fds, int count, std::int64_t deadlineUs) = 0;
};

// The real monotonic clock (CLOCK_MONOTONIC, like the performance counter).
class SteadyClock final : public Clock
{
public:
    static SteadyClock& Instance();

    std::int64_t NowUs() const override;
    int Poll(pollfd* fds, int count, std::int64_t deadlineUs) override;
};

// A clock that only moves when told to. A thread waiting in Poll() wakes when
// one of its descriptors becomes ready or when the clock is moved past its
// deadline, so a test can step a worker from time-out to time-out.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(std::int64_t startMs = 0);

    std::int64_t NowUs() const override { return m_nowUs.load(); }
    int Poll(pollfd* fds, int count, std::int64_t deadlineUs) override;

    void AdvanceMs(std::int64_t ms);
    // True when a thread waits on this clock alone: none of its descriptors is
    // ready, so only moving the clock will wake it.
    bool HasSleeper() const;
    // Moves the clock to the earliest deadline of such a thread and wakes it.
    // False (clock unchanged) when no thread sleeps.
    bool AdvanceToNextDeadline();

private:
    struct Sleeper
    {
        std::int64_t deadlineUs;
        pollfd* fds;
        int count;
        int wakeFd;
        bool woken;
    };

    void MoveToLocked(std::int64_t us);
    bool IsAsleepLocked(const Sleeper& s) const;

    mutable std::mutex m_mutex;
    std::atomic<std::int64_t> m_nowUs;
    std::list<Sleeper*> m_sleepers;
};
