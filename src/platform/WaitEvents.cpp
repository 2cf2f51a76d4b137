/*
 * Implements an auto-reset event on a non-blocking eventfd, and a poll-based wait over up to eight
 * descriptors with an absolute deadline taken from the Clock. Set adds to the counter and
 * TryTake's read resets it to zero, so several sets merge into one signal.
 */
#include "platform/WaitEvents.h"

#include "platform/Clock.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

AutoResetEvent::AutoResetEvent()
    : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

AutoResetEvent::~AutoResetEvent()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void AutoResetEvent::Set()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(m_fd, &one, sizeof one);
}

bool AutoResetEvent::TryTake()
{
    std::uint64_t count = 0;
    return ::read(m_fd, &count, sizeof count) == ssize_t(sizeof count);
}

int WaitForFirst(std::initializer_list<WaitSource> sources, int timeoutMs, Clock& clock)
{
    constexpr int kMaxSources = 8;
    if (sources.size() > kMaxSources)
        return kWaitFailed;
    pollfd fds[kMaxSources];
    const int count = int(sources.size());
    // A negative timeout counts as 0, so the deadline is the current time.
    const std::int64_t deadlineUs = clock.NowUs() + std::int64_t(timeoutMs < 0 ? 0 : timeoutMs) * 1000;
    for (;;) {
        int i = 0;
        for (const WaitSource& s : sources) {
            if (s.fd < 0)
                return kWaitFailed;
            fds[i++] = {s.fd, POLLIN, 0};
        }
        const int r = clock.Poll(fds, count, deadlineUs);
        if (r < 0)
            return kWaitFailed;
        if (r == 0)
            return kWaitTimeout;
        i = 0;
        for (const WaitSource& s : sources) {
            const short ev = fds[i].revents;
            if (ev & POLLNVAL)
                return kWaitFailed;
            // An event source wins only if its signal can still be taken; a plain descriptor wins
            // on any revents, hang-up or error included.
            if (ev != 0 && (s.event == nullptr || s.event->TryTake()))
                return i;
            ++i;
        }
        // An event seen ready was taken elsewhere; wait on.
    }
}
