#include "link/LinkProc.h"

#include "link/LComm.h"
#include "link/Lnet.h"
#include "link/Lusb.h"
#include "platform/Clock.h"
#include "platform/SlotGuard.h"

#include <algorithm>
#include <limits>

template <class Base>
LinkProc<Base>::~LinkProc()
{
    this->Close();
}

template <class Base>
ByteVector LinkProc<Base>::DefaultKey(const ByteVector& frame)
{
    if (frame.size() < std::size_t(LCmd::kFrameOverhead + 1))
        return frame;
    return ByteVector(frame.begin() + 5, frame.end() - 3);
}

template <class Base>
bool LinkProc<Base>::SendFrame(const ByteVector& frame, bool append, const ByteVector& coalesceKey)
{
    if (!this->IsRunning() || this->LastWordSaid())
        return false;
    if (frame.empty() || int(frame.size()) > this->TransmitSize())
        return false;
    if (m_keepAlive)
        m_keepAlive->start(); // the next poll comes one interval after the last frame
    {
        std::lock_guard lock(this->m_lock);
        m_assembler.SetFramed(true);
        if (m_busy)
            return Enqueue(frame, append, coalesceKey);
        m_busy = true;
        m_clockStartUs = this->GetClock().NowUs();
        if (!this->SendLocked(frame.data(), int(frame.size())))
            return false;
    }
    this->WriteHeld();
    return true;
}

template <class Base>
bool LinkProc<Base>::Enqueue(const ByteVector& frame, bool append, const ByteVector& coalesceKey)
{
    Queued entry{frame, coalesceKey.empty() ? DefaultKey(frame) : coalesceKey};
    if (append) {
        m_queue.push_back(std::move(entry));
        return true;
    }
    // Taking the waiting frame's place is safe only while nothing queued
    // behind it sets the same target: the newer value would otherwise reach
    // the unit before that frame and be overwritten by it.
    if (m_remembered && m_queue[*m_remembered].key == entry.key &&
        std::none_of(m_queue.begin() + std::ptrdiff_t(*m_remembered) + 1, m_queue.end(),
                     [&](const Queued& later) { return later.key == entry.key; })) {
        m_queue[*m_remembered] = std::move(entry);
        return true;
    }
    m_queue.push_back(std::move(entry));
    m_remembered = m_queue.size() - 1;
    return true;
}

template <class Base>
bool LinkProc<Base>::SendFrame(const LCmd& command, bool append)
{
    return SendFrame(command.Pack(LCmd::kFramed), append, command.CoalesceKey());
}

template <class Base>
bool LinkProc<Base>::Send(const std::uint8_t* bytes, int length)
{
    if (length <= 0)
        return false;
    return SendFrame(ByteVector(bytes, bytes + length), false);
}

template <class Base>
bool LinkProc<Base>::Send(const ByteVector& bytes)
{
    return Send(bytes.data(), int(bytes.size()));
}

template <class Base>
bool LinkProc<Base>::WriteLastWord(const ByteVector& frame)
{
    if (!this->IsRunning())
        return false;
    if (m_keepAlive)
        m_keepAlive->stop();
    {
        std::lock_guard lock(this->m_lock);
        m_queue.clear();
        m_remembered.reset();
    }
    return Base::WriteLastWord(frame);
}

template <class Base>
void LinkProc<Base>::SetKeepAliveInterval(int ms)
{
    m_keepAliveMs = ms;
    if (m_keepAlive)
        m_keepAlive->setInterval(ms);
}

template <class Base>
void LinkProc<Base>::OnKeepAliveTimer()
{
    {
        std::lock_guard lock(this->m_lock);
        if (m_busy || !m_queue.empty())
            return;
    }
    if (m_keepAliveSuspended)
        return;
    this->SetTimeout(KeepAliveTimeout());
    SendFrame(LCmd(m_pollUnitId, kPollCode), false);
}

template <class Base>
bool LinkProc<Base>::IsBusy()
{
    std::lock_guard lock(this->m_lock);
    return m_busy;
}

template <class Base>
std::vector<ByteVector> LinkProc<Base>::QueuedFrames()
{
    std::lock_guard lock(this->m_lock);
    std::vector<ByteVector> frames;
    for (const Queued& q : m_queue)
        frames.push_back(q.frame);
    return frames;
}

template <class Base>
void LinkProc<Base>::OnByte(std::uint8_t byte)
{
    m_assembler.Push(byte, m_completed);
}

template <class Base>
void LinkProc<Base>::AfterReceive()
{
    for (;;) {
        std::vector<ByteVector> frames;
        {
            std::lock_guard lock(this->m_lock);
            frames.swap(m_completed);
        }
        if (frames.empty())
            return;
        for (const ByteVector& frame : frames) {
            if (!DeliverReply(frame))
                return;
        }
        // Delivered on the owner's thread, a handler's modal loop may have
        // received more; a worker takes those at its next wake-up.
        if (!this->WritesOnOwnerThread())
            return;
    }
}

template <class Base>
std::uint32_t LinkProc<Base>::RoundTripMs()
{
    std::int64_t start;
    {
        std::lock_guard lock(this->m_lock);
        start = m_clockStartUs;
    }
    const std::int64_t ms = (this->GetClock().NowUs() - start) / 1000;
    if (ms < 0)
        return 0;
    return ms > std::int64_t(std::numeric_limits<std::uint32_t>::max()) ? std::numeric_limits<std::uint32_t>::max()
                                                                        : std::uint32_t(ms);
}

template <class Base>
int LinkProc<Base>::TakeAnswer(const ByteVector& reply, bool& endsWait)
{
    std::lock_guard lock(this->m_lock);
    endsWait = m_busy;
    if (!m_busy)
        return kNoAnsweredCommand;
    const int code = this->PendingCommandLocked();
    if (code == kNoAnsweredCommand)
        return kNoAnsweredCommand;
    // A second reply taken in the same read (merged, doubled, or a late one
    // next to its resend's) must not end the wait of the frame just queued
    // behind the first: that frame would be overwritten before it went out.
    if (!this->PendingWrittenLocked() || !this->PendingAnsweredByLocked(reply)) {
        endsWait = false;
        return kNoAnsweredCommand;
    }
    return code;
}

template <class Base>
bool LinkProc<Base>::HandToOwner(const ByteVector& frame, std::uint32_t roundTripMs, int answeredCommand)
{
    LinkOwner* owner = &this->Owner();
    if (this->WritesOnOwnerThread()) {
        // Already on the owner's thread: a plain call. The owner may close or
        // even destroy the link inside, so nothing of it is touched after.
        if (!this->IsRunning())
            return false;
        const std::shared_ptr<const bool> alive = this->AliveToken();
        owner->WMLinkReply(frame, roundTripMs, answeredCommand);
        return *alive && this->IsRunning();
    }
    // The call owns its copy of the frame: the owner may close the link inside.
    return this->Handover().Run([owner, frame, roundTripMs, answeredCommand] {
        owner->WMLinkReply(frame, roundTripMs, answeredCommand);
    });
}

template <class Base>
bool LinkProc<Base>::HandOverReply(const ByteVector& frame, std::uint32_t roundTripMs, bool handOver)
{
    bool endsWait = false;
    const int answered = TakeAnswer(frame, endsWait);
    if (handOver && !HandToOwner(frame, roundTripMs, answered))
        return false;
    if (endsWait)
        SendNextQueued();
    return true;
}

template <class Base>
bool LinkProc<Base>::DeliverReply(const ByteVector& frame)
{
    return HandOverReply(frame, RoundTripMs());
}

template <class Base>
void LinkProc<Base>::SendNextQueued()
{
    std::lock_guard lock(this->m_lock);
    if (m_queue.empty()) {
        m_busy = false;
        return;
    }
    m_clockStartUs = this->GetClock().NowUs();
    const Queued next = std::move(m_queue.front());
    m_queue.pop_front();
    if (m_remembered)
        m_remembered = *m_remembered == 0 ? std::nullopt : std::optional<std::size_t>(*m_remembered - 1);
    this->SendLocked(next.frame.data(), int(next.frame.size()));
}

template <class Base>
void LinkProc<Base>::Opening()
{
    Base::Opening();
    m_keepAlive = std::make_unique<QTimer>();
    m_keepAlive->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
    m_keepAlive->setInterval(m_keepAliveMs);
    QObject::connect(m_keepAlive.get(), &QTimer::timeout, GuardedSlot([this] { OnKeepAliveTimer(); }));
    m_keepAlive->start();
}

template <class Base>
void LinkProc<Base>::Closing()
{
    if (m_keepAlive)
        m_keepAlive->stop();
    {
        std::lock_guard lock(this->m_lock);
        m_queue.clear();
        m_remembered.reset();
    }
    Base::Closing();
}

template <class Base>
void LinkProc<Base>::Closed()
{
    Base::Closed();
    m_keepAlive.reset();
}

template class LinkProc<LUsb>;
template class LinkProc<LNet>;
template class LinkProc<LComm>;
