/*
 * Implements the two clocks. SteadyClock reads std::chrono::steady_clock and waits with poll() in
 * millisecond steps until the deadline. ManualClock keeps its own time in m_nowUs. A waiting
 * thread registers a Sleeper with its own eventfd in m_sleepers, under m_mutex. MoveToLocked
 * writes to that eventfd once the clock reaches the sleeper's deadline. A test thread calls
 * HasSleeper or AdvanceToNextDeadline to find and wake threads that only time can release.
 */
#include "platform/Clock.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

SteadyClock& SteadyClock::Instance()
{
    static SteadyClock clock;
    return clock;
}

std::int64_t SteadyClock::NowUs() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int SteadyClock::Poll(pollfd* fds, int count, std::int64_t deadlineUs)
{
    for (;;) {
        const std::int64_t remainingUs = deadlineUs - NowUs();
        // Round up so a wait never ends before its deadline.
        const int timeoutMs = remainingUs <= 0 ? 0 : int((remainingUs + 999) / 1000);
        const int r = ::poll(fds, nfds_t(count), timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        // poll can time out before the microsecond deadline has passed, so the wait is repeated
        // until it has.
        if (r == 0 && timeoutMs > 0 && NowUs() < deadlineUs)
            continue;
        return r;
    }
}

ManualClock::ManualClock(std::int64_t startMs)
    : m_nowUs(startMs * 1000)
{
}

int ManualClock::Poll(pollfd* fds, int count, std::int64_t deadlineUs)
{
    for (;;) {
        // Descriptors that are already ready return at once, without registering a sleeper.
        int r = ::poll(fds, nfds_t(count), 0);
        if (r != 0)
            return r;
        const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wakeFd < 0)
            return -1;
        Sleeper sleeper{deadlineUs, fds, count, wakeFd, false};
        {
            std::lock_guard lock(m_mutex);
            // The deadline test and the registration happen under the same mutex that MoveToLocked
            // holds. A concurrent advance therefore either sees this sleeper or has already moved
            // the time that this test reads, so no wake-up is lost.
            if (m_nowUs.load() >= deadlineUs) {
                ::close(wakeFd);
                return 0;
            }
            m_sleepers.push_back(&sleeper);
        }
        std::vector<pollfd> all(fds, fds + count);
        // The wake descriptor goes last, so the caller's entries keep their indices in all.
        all.push_back({wakeFd, POLLIN, 0});
        do {
            r = ::poll(all.data(), nfds_t(all.size()), -1);
        } while (r < 0 && errno == EINTR);
        {
            std::lock_guard lock(m_mutex);
            // The sleeper is removed before its eventfd is closed, so MoveToLocked never writes to
            // a closed descriptor.
            m_sleepers.remove(&sleeper);
        }
        ::close(wakeFd);
        if (r < 0)
            return -1;
        int ready = 0;
        for (int i = 0; i < count; ++i) {
            // Only the caller's descriptors are counted. When only the eventfd fired, ready stays
            // 0, and the next pass returns 0 because the clock has reached the deadline.
            fds[i].revents = all[std::size_t(i)].revents;
            if (fds[i].revents != 0)
                ++ready;
        }
        if (ready > 0)
            return ready;
        // Woken by the clock: the loop tests the deadline again.
    }
}

bool ManualClock::IsAsleepLocked(const Sleeper& s) const
{
    if (s.woken)
        return false;
    // The probe runs on a copy, so this poll does not overwrite the waiting thread's revents.
    std::vector<pollfd> probe(s.fds, s.fds + s.count);
    return ::poll(probe.data(), nfds_t(probe.size()), 0) == 0;
}

void ManualClock::MoveToLocked(std::int64_t us)
{
    // Time never moves backwards, but sleepers that are already due are still woken.
    if (us > m_nowUs.load())
        m_nowUs.store(us);
    for (Sleeper* s : m_sleepers) {
        if (!s->woken && s->deadlineUs <= m_nowUs.load()) {
            // The woken flag limits each sleeper to a single eventfd write.
            s->woken = true;
            const std::uint64_t one = 1;
            [[maybe_unused]] auto n = ::write(s->wakeFd, &one, sizeof one);
        }
    }
}

void ManualClock::AdvanceMs(std::int64_t ms)
{
    std::lock_guard lock(m_mutex);
    MoveToLocked(m_nowUs.load() + ms * 1000);
}

bool ManualClock::HasSleeper() const
{
    std::lock_guard lock(m_mutex);
    for (const Sleeper* s : m_sleepers) {
        if (IsAsleepLocked(*s))
            return true;
    }
    return false;
}

bool ManualClock::AdvanceToNextDeadline()
{
    std::lock_guard lock(m_mutex);
    bool found = false;
    std::int64_t earliest = 0;
    for (const Sleeper* s : m_sleepers) {
        // Picks the earliest deadline among sleepers that no descriptor would wake.
        if (IsAsleepLocked(*s) && (!found || s->deadlineUs < earliest)) {
            earliest = s->deadlineUs;
            found = true;
        }
    }
    if (found)
        MoveToLocked(earliest);
    return found;
}
