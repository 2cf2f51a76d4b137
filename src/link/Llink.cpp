#include "link/Llink.h"

#include "link/LinkOwner.h"
#include "link/ReplyMatch.h"
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstring>

LLink::LLink(LinkOwner& owner, int transmitSize)
    : m_owner(owner)
    , m_clock(&SteadyClock::Instance())
    , m_handover(owner.LinkPostBox())
    , m_transmit(std::size_t(transmitSize), 0)
{
}

LLink::~LLink()
{
    // Subclasses close in their own destructors, while the parts the worker
    // calls still exist; this only catches a link that never got that far.
    Close();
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
    std::lock_guard lock(m_lock);
    return SendLocked(bytes, length);
}

bool LLink::Send(const ByteVector& bytes)
{
    return Send(bytes.data(), int(bytes.size()));
}

bool LLink::SendLocked(const std::uint8_t* bytes, int length)
{
    if (!m_running.load() || length <= 0 || length > int(m_transmit.size()))
        return false;
    std::memcpy(m_transmit.data(), bytes, std::size_t(length));
    m_transmitLength = length;
    m_unwritten = true;
    Sent(bytes, length);
    m_send.Set();
    return true;
}

bool LLink::Receive(const std::uint8_t* bytes, int length)
{
    if (length <= 0)
        return false;
    {
        std::lock_guard lock(m_lock);
        const int room = kReceiveSize - m_receiveCount;
        const int n = std::min(room, length);
        if (n > 0)
            std::memcpy(m_receive.data() + m_receiveCount, bytes, std::size_t(n));
        m_receiveCount += std::max(n, 0);
    }
    m_received.Set();
    return true;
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
    if (onlyPending && m_transmit[0] == 0)
        return;
    if (m_transmitLength > 0) {
        WriteTransmit(m_transmit.data(), m_transmitLength);
        m_unwritten = false;
    }
}

std::uint8_t LLink::DropPending()
{
    std::lock_guard lock(m_lock);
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
    constexpr int kCodeAt = 5;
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
        for (int i = 0; i < m_receiveCount; ++i)
            OnByte(m_receive[std::size_t(i)]);
        m_receiveCount = 0;
    }
    AfterReceive();
}

void LLink::Run()
{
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
