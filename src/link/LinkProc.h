#pragma once

#include "link/FrameAssembler.h"
#include "link/Lcmd.h"
#include "link/LinkOwner.h"

#include <QTimer>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// The send queue, keep-alive and reply delivery on top of one of the base links
// (LUsb, LNet, LComm): one frame in flight at a time; frames handed over while
// it waits for its reply are queued, and a waiting frame of the same command
// and target is replaced by the newer one, so a moving fader leaves one
// pending frame. Each complete reply is handed to the owner synchronously, with
// its round trip and the code of the frame in flight it answers, and only then
// does the next queued frame leave. When no frame was handed over for the
// keep-alive interval and nothing is pending, MCS_POLL goes out. Public
// operations are for the GUI thread.
template <class Base>
class LinkProc : public Base
{
public:
    static constexpr int kKeepAliveMs = 2000;
    static constexpr int kKeepAliveTimeoutMs = 5000;
    static constexpr std::uint8_t kPollCode = 0x12;

    template <class... Args>
    explicit LinkProc(LinkOwner& owner, Args&&... args)
        : Base(owner, std::forward<Args>(args)...)
        , m_pollUnitId(owner.GetUnitId())
    {
    }
    ~LinkProc() override;

    // The way every frame reaches the link. Nothing unless running, nor after
    // the last word; false for a frame that does not fit the transmit buffer.
    // Idle: written at once. Busy: with append, queued at the back and never
    // replaced; without append, it replaces the last frame queued without
    // append while that one still waits, when both have the same coalescing
    // key (command code and target, see LCmd::CoalesceKey; an empty key means
    // the code and the whole payload) and no frame queued behind that one has
    // the key too; otherwise it is queued at the back and becomes that frame.
    bool SendFrame(const ByteVector& frame, bool append, const ByteVector& coalesceKey = {});
    // Packs the command (mode 1) and sends it with its own coalescing key.
    bool SendFrame(const LCmd& command, bool append);
    // The queue rule without append; not used by the program.
    bool Send(const std::uint8_t* bytes, int length) override;
    bool Send(const ByteVector& bytes) override;
    // Also forgets the frames queued and stops the keep-alive: nothing
    // follows the last word.
    bool WriteLastWord(const ByteVector& frame) override;

    void SuspendKeepAlive(bool suspend) { m_keepAliveSuspended = suspend; }
    void SetPollUnitId(std::uint8_t id) { m_pollUnitId = id; }
    // Interval of the keep-alive timer, 2000 ms unless changed (tests).
    void SetKeepAliveInterval(int ms);
    int KeepAliveInterval() const { return m_keepAliveMs; }
    void OnKeepAliveTimer();

    bool IsBusy();
    // The frames waiting, oldest first.
    std::vector<ByteVector> QueuedFrames();

protected:
    void OnByte(std::uint8_t byte) override;
    void AfterReceive() override;
    void Opening() override;
    void Closing() override;
    void Closed() override;

    // Worker thread (network: the owner's thread): hands one reply to the
    // owner, then sends the next queued frame. False when the link is stopping.
    virtual bool DeliverReply(const ByteVector& frame);
    // The reply time-out the keep-alive sets before it polls.
    virtual int KeepAliveTimeout() const { return kKeepAliveTimeoutMs; }

    std::uint32_t RoundTripMs();
    // Hands one reply to the owner (unless handOver is false) with the code of
    // the request it answers: the frame in flight, when the reply may be its
    // answer (IsAnswerTo), else kNoAnsweredCommand. Only such an answer ends
    // the wait and sends the next queued frame; a late or doubled answer to an
    // earlier request leaves the frame in flight waiting for its own, under
    // the time-out and resends. False when the link is stopping.
    bool HandOverReply(const ByteVector& frame, std::uint32_t roundTripMs, bool handOver = true);
    void SendNextQueued();

private:
    struct Queued
    {
        ByteVector frame;
        ByteVector key;
    };

    static ByteVector DefaultKey(const ByteVector& frame);
    // m_lock held, a frame in flight: queues by the rule of SendFrame.
    bool Enqueue(const ByteVector& frame, bool append, const ByteVector& coalesceKey);
    // The code of the request a reply arriving now answers, or
    // kNoAnsweredCommand; endsWait: it ends the wait of the frame in flight
    // (also any reply once that frame was given up after the retries).
    int TakeAnswer(const ByteVector& reply, bool& endsWait);
    bool HandToOwner(const ByteVector& frame, std::uint32_t roundTripMs, int answeredCommand);

    // Under m_lock:
    FrameAssembler m_assembler;
    std::vector<ByteVector> m_completed;
    std::deque<Queued> m_queue;
    std::optional<std::size_t> m_remembered; // the last frame queued without append
    bool m_busy = false;
    std::int64_t m_clockStartUs = 0;

    // GUI thread:
    std::unique_ptr<QTimer> m_keepAlive;
    int m_keepAliveMs = kKeepAliveMs;
    bool m_keepAliveSuspended = false;
    std::uint8_t m_pollUnitId;
};
