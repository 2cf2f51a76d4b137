#pragma once

#include "link/Lcmd.h"
#include "platform/SyncHandover.h"
#include "platform/WaitEvents.h"

#include <atomic>
#include <memory>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class Clock;
class LinkOwner;

// The shape shared by the three links (USB, network, serial): one worker thread
// that waits for received data, a send request or stop, writes the transmit
// buffer, writes it again when no answer comes within the reply time-out, and
// reports an unanswered frame after the retry limit. Everything public is for
// the GUI thread.
class LLink
{
public:
    // Room the receive buffer starts with; it grows up to kReceiveLimit.
    static constexpr int kReceiveSize = 128;
    // What the receive buffer may hold while the worker has not yet taken it:
    // far beyond what a unit sends between two wake-ups, a bound only on a flood.
    static constexpr int kReceiveLimit = 64 * 1024;
    static constexpr int kDefaultTimeoutMs = 800;
    static constexpr int kDefaultRetryLimit = 2;
    static constexpr int kStopWaitMs = 5000;

    virtual ~LLink();
    LLink(const LLink&) = delete;
    LLink& operator=(const LLink&) = delete;

    // Stops the worker and waits until it has ended; posts error 5 when that
    // takes longer than 5000 ms, but frees nothing under a running worker. A
    // closed link is not opened again.
    virtual void Close();
    // Copies a frame into the transmit buffer and asks the worker to write it.
    // Only while running; false for an empty frame or one longer than the
    // transmit buffer.
    virtual bool Send(const std::uint8_t* bytes, int length);
    virtual bool Send(const ByteVector& bytes);
    // The last word before the link closes (the disconnect on quitting): the
    // frame goes to the transport now, on the GUI thread, without waiting for
    // the reply in flight, and from then on the link writes nothing: no frame
    // handed over, no resend, and no write handed to the owner's thread
    // before it. Replies are still handed over. Only once, and only while
    // running; false for an empty frame or one longer than the transmit
    // buffer.
    virtual bool WriteLastWord(const ByteVector& frame);
    bool LastWordSaid() const { return m_lastWordSaid->load(); }
    // Reply time-out, read afresh at every wait.
    virtual void SetTimeout(int ms);
    void SetRetryLimit(int count);

    bool IsRunning() const { return m_running.load(); }
    int Timeout() const { return m_timeoutMs.load(); }
    int RetryLimit() const { return m_retryLimit.load(); }
    int TransmitSize() const { return int(m_transmit.size()); }

    // Before Open: the clock the worker waits on (tests step a ManualClock).
    void SetClock(Clock& clock) { m_clock = &clock; }
    Clock& GetClock() const { return *m_clock; }
    // How long Close waits before it reports error 5 (tests shorten it).
    void SetStopWait(int ms) { m_stopWaitMs = ms; }
    LinkOwner& Owner() const { return m_owner; }

protected:
    LLink(LinkOwner& owner, int transmitSize);

    // Open of the subclasses: calls Opening(), then starts the worker.
    bool StartWorker();
    // Receive of the USB and network links. USB: adds bytes behind those the
    // worker has not yet taken, up to kReceiveLimit bytes in the receive
    // buffer (the rest is dropped; the resend of the unanswered frame
    // recovers), and wakes the worker. The network link does not use that
    // buffer: it writes on its owner's thread and assembles and delivers the
    // bytes right here (see WritesOnOwnerThread). The serial link's worker
    // reads its port itself.
    bool Receive(const std::uint8_t* bytes, int length);
    // Send with m_lock held (the send queue calls it inside its own step);
    // false after the last word.
    bool SendLocked(const std::uint8_t* bytes, int length);

    // The worker's loop; the USB and network links share this one.
    virtual void Run();
    // True for a link whose transport lives on the owner's thread (the
    // network): frames are written, and replies assembled and handed over,
    // on that thread where the bytes arrive, with no hop to the worker and
    // back; the worker only keeps the reply time-out, the resends and the
    // error reports. It learns of each write from a counter and a time stamp
    // and is woken only when its wait would otherwise end too late. While a
    // reply is being handed over, no time-out counts.
    virtual bool WritesOnOwnerThread() const { return false; }
    // True for a link whose received bytes reach Receive() through events on
    // the owner's thread (USB: the HID controller's data event). A reply the
    // unit sent in time may then still wait in that thread's queue when the
    // time-out ends, so the worker lets the thread catch up before it resends.
    virtual bool ReceivesThroughOwnerThread() const { return false; }
    // Owner's thread, at such a catch-up: takes in what has arrived and not
    // yet been read (the network's sockets). HID reports need nothing: they
    // were posted ahead of the catch-up.
    virtual void TakeArrived() {}
    // Owner's thread, no lock held: writes the frame put into the transmit
    // buffer by SendLocked, unless a delivery is under way (its end writes it).
    void WriteHeld();
    // Owner's thread: replies are being handed over; writes wait for the end.
    bool Delivering() const { return m_delivering.load(); }
    // Time-outs after the retry limit before error 0 (USB: 4).
    virtual int SilentTimeouts() const { return 0; }
    // Writes the transmit buffer to the transport; worker thread, m_lock held
    // (or, for WritesOnOwnerThread, the owner's thread with a copy, no lock).
    virtual void WriteTransmit(const std::uint8_t* bytes, int length) = 0;
    // One received byte; worker thread, m_lock held. The base ignores it.
    virtual void OnByte(std::uint8_t byte);
    // After a batch of bytes went through OnByte; worker thread, no lock held.
    virtual void AfterReceive() {}
    // Posts WM_LINK_ERROR to the owner; never blocks.
    virtual void OnError(int code, std::uint8_t unitId);
    // Called by SendLocked for every frame put into the transmit buffer, and
    // for the last word.
    virtual void Sent(const std::uint8_t* /*bytes*/, int /*length*/) {}
    // Writes the last word of a WritesOnOwnerThread link, on that thread
    // (the GUI thread), no lock held. By default WriteTransmit.
    virtual void WriteNow(const std::uint8_t* bytes, int length);
    // For writes handed to another thread: true once the last word is said,
    // and still readable when the link is gone.
    std::shared_ptr<const std::atomic<bool>> LastWordFlag() const { return m_lastWordSaid; }
    // GUI thread: before the worker starts; before it is stopped; after it ended.
    virtual void Opening() {}
    virtual void Closing() {}
    virtual void Closed() {}

    // Worker side of the transmit buffer: writes it when a send asked for it,
    // or again on a time-out when it still holds a frame (byte 0 not 0) that
    // has been written before (a frame just handed over waits for its send).
    // The disconnect (0x11) is written only once, whichever way it was sent:
    // its time-outs count toward error 0 but write nothing.
    void WriteUnderLock(bool onlyPending);
    void WriteLocked(bool onlyPending); // the same, m_lock held
    // Marks the transmit buffer as nothing to write again, unless its frame
    // has not been written yet; returns byte 3.
    std::uint8_t DropPending();
    std::uint8_t DropPendingLocked();
    // Byte 3 of the transmit buffer: the unit ID of the pending frame.
    std::uint8_t PendingUnitId();
    // m_lock held: the command code of the frame in the transmit buffer, or
    // kNoAnsweredCommand when it holds none (never written, or dropped after
    // the retry limit). Resends write the same buffer, so their answers map
    // to the same code.
    int PendingCommandLocked() const;
    // m_lock held: whether a received frame may answer the frame in the
    // transmit buffer (see IsAnswerTo).
    bool PendingAnsweredByLocked(const ByteVector& reply) const;
    // m_lock held: the frame in the transmit buffer has gone out at least
    // once. Until then no reply can be its answer, however it looks.
    bool PendingWrittenLocked() const { return !m_unwritten; }
    void HandReceived();

    SyncHandover& Handover() { return m_handover; }
    // Shared with calls into the owner that may destroy the link: false once
    // it is gone.
    std::shared_ptr<const bool> AliveToken() const { return m_alive; }

    std::mutex m_lock; // the link's lock: buffers, and the queue of the derived links
    AutoResetEvent m_received;
    AutoResetEvent m_send;
    AutoResetEvent m_stop;

private:
    void WorkerMain();
    // Run of a WritesOnOwnerThread link: time-outs, resends and errors only.
    void RunTimeouts();
    // At a time-out of a ReceivesThroughOwnerThread link with a frame awaiting
    // its reply: waits until the owner's thread has run everything queued
    // before now. Bytes, when that brought some; Stopping when the link stops.
    enum class CatchUp { Silent, Bytes, Stopping };
    CatchUp CatchUpWithOwner();
    void ReceiveOnOwnerThread(const std::uint8_t* bytes, int length);
    // Owner's thread: the time-out restarts now; a new write resets the retries.
    void NoteActivity(bool wrote);

    LinkOwner& m_owner;
    Clock* m_clock;
    SyncHandover m_handover;
    std::thread m_worker;
    std::atomic<bool> m_running{false};
    bool m_closed = false;
    std::mutex m_endMutex;
    std::condition_variable m_endCv;
    bool m_ended = false;
    int m_stopWaitMs = kStopWaitMs;

    // Set under m_lock with the last word; every write after it is dropped.
    std::shared_ptr<std::atomic<bool>> m_lastWordSaid = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::uint8_t> m_transmit;
    int m_transmitLength = 0;
    bool m_unwritten = false;
    bool m_saidOnce = false; // the transmit buffer holds a frame never written again
    std::vector<std::uint8_t> m_receive;
    std::atomic<int> m_timeoutMs{kDefaultTimeoutMs};
    std::atomic<int> m_retryLimit{kDefaultRetryLimit};

    // WritesOnOwnerThread links:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_writeHeld = false;  // under m_lock: SendLocked filled the buffer, not yet written
    std::atomic<bool> m_delivering{false}; // set on the owner's thread; ends under m_lock
    std::atomic<std::int64_t> m_activityUs{0};   // last write or reception on the owner's thread
    std::atomic<std::uint64_t> m_ownerWrites{0}; // frames written there
    std::atomic<std::int64_t> m_workerDueUs{0};  // when the worker's current wait ends
};
