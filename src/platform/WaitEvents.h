#pragma once

#include <initializer_list>

class Clock;

// An auto-reset event: Set() leaves it signalled until one wait takes it.
// Several Set() calls before a wait count as one. Backed by a descriptor, so a
// wait can also watch a serial port.
class AutoResetEvent
{
public:
    AutoResetEvent();
    ~AutoResetEvent();
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    bool IsValid() const { return m_fd >= 0; }
    // Any thread; never blocks.
    void Set();
    // Takes the signal; true when the event was set.
    bool TryTake();
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

// One thing a wait watches: an event (taken when it wins) or a descriptor that
// is ready for reading (left as it is; hang-up and error count as ready).
struct WaitSource
{
    static WaitSource Event(AutoResetEvent& event) { return {event.Fd(), &event}; }
    static WaitSource Readable(int fd) { return {fd, nullptr}; }

    int fd;
    AutoResetEvent* event;
};

constexpr int kWaitTimeout = -1;
constexpr int kWaitFailed = -2;

// Waits for the first of the sources, at most timeoutMs on the clock. Returns
// the index of the ready source, the earliest in the list when several are
// ready; kWaitTimeout; or kWaitFailed when the wait itself failed (a closed or
// invalid descriptor).
int WaitForFirst(std::initializer_list<WaitSource> sources, int timeoutMs, Clock& clock);
