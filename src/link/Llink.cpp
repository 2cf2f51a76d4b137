#include "link/Llink.h"

#include "link/LinkOwner.h"
#include "link/ReplyMatch.h"
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {
constexpr int kCodeAt = 5;
constexpr std::uint8_t kDisconnectCode = 0x11;

// The disconnect is said once. The unit need not answer it, and a link kept
// open after it (a message is up until the link is dropped) must not tell it
// again at every time-out.
bool SaidOnce(const std::uint8_t* frame, int length)
{
    return length > kCodeAt && frame[0] == 0x10 && frame[1] == 0x02 && frame[kCodeAt] == kDisconnectCode;
}
} // namespace

LLink::LLink(LinkOwner& owner, int transmitSize)
    : m_owner(owner)
    , m_clock(&SteadyClock::Instance())
    , m_handover(owner.LinkPostBox())
    , m_transmit(std::size_t(transmitSize), 0)
{
    m_receive.reserve(kReceiveSize);
}

LLink::~LLink()
{
    // Subclasses close in their own destructors, while the parts the worker
    // calls still exist; this only catches a link that never got that far.
    Close();
    *m_alive = false;
}

bool LLink::StartWorker()
{
    if (m_running.load() || m_closed || m_worker.joinable())
        return false;
    if (!m_received.IsValid() || !m_send.IsValid() || !m_stop.IsValid())
        return false;
    Opening();
    m_running = true;
    try {
        m_worker = std::thread(&LLink::WorkerMain, this);
    } catch (...) {
        m_running = false;
        return false;
    }
    return true;
}

void LLink::WorkerMain()
{
    Run();
    m_running = false;
    {
        std::lock_guard lock(m_endMutex);
        m_ended = true;
    }
    m_endCv.notify_all();
}

void LLink::Close()
{
    if (!m_worker.joinable())
        return;
    m_closed = true;
    Closing();
    m_stop.Set();
    m_handover.Cancel();
    {
        std::unique_lock lock(m_endMutex);
        if (!m_endCv.wait_for(lock, std::chrono::milliseconds(m_stopWaitMs), [this] { return m_ended; })) {
            lock.unlock();
            OnError(kLinkErrorNotStopped, 0);
        }
    }
    m_worker.join();
    Closed();
}

bool LLink::Send(const std::uint8_t* bytes, int length)
{
    {
        std::lock_guard lock(m_lock);
        if (!SendLocked(bytes, length))
            return false;
    }
    WriteHeld();
    return true;
}

bool LLink::Send(const ByteVector& bytes)
{
    return Send(bytes.data(), int(bytes.size()));
}

bool LLink::WriteLastWord(const ByteVector& frame)
{
    if (!m_running.load() || frame.empty() || frame.size() > m_transmit.size())
        return false;
    {
        std::lock_guard lock(m_lock);
        if (m_lastWordSaid->load())
            return false;
        Sent(frame.data(), int(frame.size()));
        m_lastWordSaid->store(true);
        if (!WritesOnOwnerThread()) {
            // Between the worker's own writes; one waiting for the lock
            // finds the link silent.
            WriteTransmit(frame.data(), int(frame.size()));
            return true;
        }
    }
    // The transport is this thread's: nothing else writes meanwhile.
    WriteNow(frame.data(), int(frame.size()));
    return true;
}

void LLink::WriteNow(const std::uint8_t* bytes, int length)
{
    WriteTransmit(bytes, length);
}

bool LLink::SendLocked(const std::uint8_t* bytes, int length)
{
    if (!m_running.load() || m_lastWordSaid->load() || length <= 0 || length > int(m_transmit.size()))
        return false;
    std::memcpy(m_transmit.data(), bytes, std::size_t(length));
    m_transmitLength = length;
    m_unwritten = true;
    m_saidOnce = SaidOnce(bytes, length);
    Sent(bytes, length);
    if (WritesOnOwnerThread())
        m_writeHeld = true;
    else
        m_send.Set();
    return true;
}

void LLink::WriteHeld()
{
    if (!WritesOnOwnerThread() || m_delivering)
        return;
    ByteVector frame;
    std::int64_t nowUs = 0;
    {
        std::lock_guard lock(m_lock);
        if (!m_writeHeld)
            return;
        m_writeHeld = false;
        if (!m_running.load() || m_lastWordSaid->load() || m_transmitLength <= 0)
            return;
        frame.assign(m_transmit.begin(), m_transmit.begin() + m_transmitLength);
        m_unwritten = false;
        // Under the lock, so that a time-out the worker takes meanwhile sees
        // the write and waits on instead of resending.
        nowUs = m_clock->NowUs();
        m_activityUs = nowUs;
        ++m_ownerWrites;
    }
    WriteTransmit(frame.data(), int(frame.size()));
    // The worker's wait would end later than this frame's time-out (a longer
    // time-out was in force): wake it to wait afresh.
    if (m_workerDueUs.load() > nowUs + std::int64_t(m_timeoutMs.load()) * 1000)
        m_send.Set();
}

bool LLink::Receive(const std::uint8_t* bytes, int length)
{
    if (length <= 0)
        return false;
    if (WritesOnOwnerThread()) {
        ReceiveOnOwnerThread(bytes, length);
        return true;
    }
    {
        // Reports keep coming while the worker waits for this thread (it hands
        // a reply over): the buffer grows rather than cut a frame short.
        std::lock_guard lock(m_lock);
        const int n = std::min(kReceiveLimit - int(m_receive.size()), length);
        if (n > 0)
            m_receive.insert(m_receive.end(), bytes, bytes + n);
    }
    m_received.Set();
    return true;
}

void LLink::ReceiveOnOwnerThread(const std::uint8_t* bytes, int length)
{
    {
        std::lock_guard lock(m_lock);
        for (int i = 0; i < length; ++i)
            OnByte(bytes[i]);
        m_activityUs = m_clock->NowUs(); // received bytes restart the time-out
    }
    // Bytes that come while a handler runs (its modal loop) wait for it to
    // return, as they would behind a worker blocked in the hand-over.
    if (m_delivering)
        return;
    const std::shared_ptr<const bool> alive = m_alive;
    m_delivering = true;
    AfterReceive();
    if (!*alive)
        return; // the handler destroyed the link
    {
        // The time-out starts afresh when the handlers return, as it does
        // for a worker back from its hand-over.
        std::lock_guard lock(m_lock);
        m_activityUs = m_clock->NowUs();
        m_delivering = false;
    }
    // The next frame leaves only now: no reply of this batch can answer it.
    WriteHeld();
}

void LLink::SetTimeout(int ms)
{
    m_timeoutMs = ms;
}

void LLink::SetRetryLimit(int count)
{
    m_retryLimit = count;
}

void LLink::OnByte(std::uint8_t /*byte*/)
{
}

void LLink::OnError(int code, std::uint8_t unitId)
{
    LinkOwner* owner = &m_owner;
    m_owner.LinkPostBox().Post([owner, code, unitId] { owner->WMLinkError(code, unitId); });
}

void LLink::WriteUnderLock(bool onlyPending)
{
    std::lock_guard lock(m_lock);
    WriteLocked(onlyPending);
}

void LLink::WriteLocked(bool onlyPending)
{
    if (m_lastWordSaid->load() || (onlyPending && m_transmit[0] == 0))
        return;
    // A time-out that ended as a new frame was handed over belongs to the
    // frame before: the new one leaves once, on its own send.
    if (onlyPending && m_unwritten)
        return;
    if (m_saidOnce && !m_unwritten)
        return; // written already: time-outs only count
    if (m_transmitLength > 0) {
        WriteTransmit(m_transmit.data(), m_transmitLength);
        m_unwritten = false;
    }
}

std::uint8_t LLink::DropPending()
{
    std::lock_guard lock(m_lock);
    return DropPendingLocked();
}

std::uint8_t LLink::DropPendingLocked()
{
    // A frame handed over but not yet written is not the one given up.
    if (!m_unwritten)
        m_transmit[0] = 0;
    return m_transmit[3];
}

std::uint8_t LLink::PendingUnitId()
{
    std::lock_guard lock(m_lock);
    return m_transmit[3];
}

int LLink::PendingCommandLocked() const
{
    if (m_transmitLength <= kCodeAt || m_transmit[0] != 0x10 || m_transmit[1] != 0x02)
        return kNoAnsweredCommand;
    return m_transmit[kCodeAt];
}

bool LLink::PendingAnsweredByLocked(const ByteVector& reply) const
{
    return IsAnswerTo(m_transmit.data(), m_transmitLength, reply.data(), int(reply.size()));
}

void LLink::HandReceived()
{
    {
        std::lock_guard lock(m_lock);
        for (const std::uint8_t byte : m_receive)
            OnByte(byte);
        m_receive.clear();
    }
    AfterReceive();
}

void LLink::Run()
{
    if (WritesOnOwnerThread()) {
        RunTimeouts();
        return;
    }
    std::int8_t retries = 0;
    int silent = 0;
    for (;;) {
        const int woke = WaitForFirst({WaitSource::Event(m_received), WaitSource::Event(m_send), WaitSource::Event(m_stop)},
                                      m_timeoutMs.load(), *m_clock);
        if (woke == 0) {
            HandReceived();
        } else if (woke == 1) {
            retries = 0;
            silent = 0;
            WriteUnderLock(false);
        } else if (woke == kWaitTimeout) {
            const CatchUp caught = CatchUpWithOwner();
            if (caught == CatchUp::Stopping)
                return;
            if (caught == CatchUp::Bytes) {
                HandReceived();
                continue;
            }
            if (retries < m_retryLimit.load()) {
                silent = 0;
                WriteUnderLock(true);
                retries = std::int8_t(retries + 1);
            } else if (silent < SilentTimeouts()) {
                ++silent;
            } else {
                retries = 0;
                OnError(kLinkErrorNoReply, DropPending());
            }
        } else {
            return; // stop, or the wait failed
        }
    }
}

LLink::CatchUp LLink::CatchUpWithOwner()
{
    if (!ReceivesThroughOwnerThread())
        return CatchUp::Silent;
    {
        std::lock_guard lock(m_lock);
        if (m_transmit[0] == 0)
            return CatchUp::Silent; // nothing awaits a reply: no resend to prevent
    }
    // Calls posted to one thread run in order: once this one has run, so has
    // every HID report posted before the time-out ended; sockets are read in it.
    if (!m_handover.Run([this] { TakeArrived(); }))
        return CatchUp::Stopping;
    return m_received.TryTake() ? CatchUp::Bytes : CatchUp::Silent;
}

void LLink::RunTimeouts()
{
    std::int8_t retries = 0;
    int silent = 0;
    std::uint64_t seenWrites = m_ownerWrites.load();
    std::int64_t quietFromUs = m_clock->NowUs();
    for (;;) {
        const int timeoutMs = m_timeoutMs.load();
        const std::uint64_t writes = m_ownerWrites.load();
        if (writes != seenWrites) {
            seenWrites = writes;
            retries = 0;
            silent = 0;
        }
        // The time-out measures silence: it restarts at every write and
        // reception on the owner's thread, as at every wake-up of a worker
        // that writes and receives itself.
        quietFromUs = std::max(quietFromUs, m_activityUs.load());
        const std::int64_t dueUs = quietFromUs + std::int64_t(timeoutMs) * 1000;
        m_workerDueUs = dueUs;
        // A write that read the previous due time may have skipped the wake-up.
        if (m_ownerWrites.load() != seenWrites || m_timeoutMs.load() != timeoutMs)
            continue;
        const std::int64_t leftUs = std::max<std::int64_t>(dueUs - m_clock->NowUs(), 0);
        const int woke = WaitForFirst({WaitSource::Event(m_send), WaitSource::Event(m_stop)}, int((leftUs + 999) / 1000),
                                      *m_clock);
        if (woke == 0)
            continue;
        if (woke != kWaitTimeout)
            return; // stop, or the wait failed
        const auto activeSince = [&] {
            return m_ownerWrites.load() != seenWrites || m_activityUs.load() > quietFromUs;
        };
        // Steady traffic ends most waits here, with no need to ask the owner's
        // thread; otherwise what its sockets took in while it was busy is
        // activity, seen by the checks below.
        if (activeSince())
            continue;
        if (CatchUpWithOwner() == CatchUp::Stopping)
            return;
        bool report = false;
        std::uint8_t unitId = 0;
        {
            std::lock_guard lock(m_lock);
            if (activeSince())
                continue; // not silent after all: wait on from the latest activity
            if (m_delivering.load()) {
                // A handler still runs on a reply (it may draw the whole
                // window or wait for the user): the unit did answer, so
                // nothing is resent or reported until the handler is done.
                quietFromUs = m_clock->NowUs();
                continue;
            }
            if (retries < m_retryLimit.load()) {
                silent = 0;
                WriteLocked(true);
                retries = std::int8_t(retries + 1);
            } else if (silent < SilentTimeouts()) {
                ++silent;
            } else {
                retries = 0;
                unitId = DropPendingLocked();
                report = true;
            }
        }
        if (report)
            OnError(kLinkErrorNoReply, unitId);
        quietFromUs = m_clock->NowUs();
    }
}
