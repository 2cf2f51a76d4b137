#pragma once

#include "link/LComm.h"
#include "link/Lnet.h"
#include "link/Lusb.h"
#include "platform/Clock.h"
#include "support/RecordingOwner.h"
#include "support/TestWait.h"

#include <QCoreApplication>

#include <functional>

#include <mutex>
#include <vector>

namespace linktest {

struct Write
{
    std::int64_t atMs;
    ByteVector bytes;
};

// A link that records every write of its worker with the time of its clock.
template <class Base>
class Recording : public Base
{
public:
    using Base::Base;
    ~Recording() override { this->Close(); }

    std::vector<Write> Writes()
    {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }

protected:
    void WriteTransmit(const std::uint8_t* bytes, int length) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_writes.push_back({this->GetClock().NowMs(), ByteVector(bytes, bytes + length)});
        }
        Base::WriteTransmit(bytes, length);
    }

private:
    std::mutex m_mutex;
    std::vector<Write> m_writes;
};

// Network writes as the GUI thread gets them.
class RecordingTransport : public NetTransport
{
public:
    void NetWrite(const ByteVector& frame) override { written.push_back(frame); }
    void NetTakeArrived() override
    {
        ++takeArrivedCalls;
        if (onTakeArrived)
            onTakeArrived();
    }
    std::vector<ByteVector> written;
    int takeArrivedCalls = 0;
    // What the sockets hold when the link asks: it hands that to the link.
    std::function<void()> onTakeArrived;
};

// Lets the worker reach its next wait, runs what it posted, moves the clock to
// that wait's deadline and lets the worker handle the time-out.
inline bool Step(ManualClock& clock)
{
    const auto asleep = [&] { return clock.HasSleeper(); };
    if (!testsupport::waitUntil(asleep))
        return false;
    QCoreApplication::sendPostedEvents();
    if (!clock.AdvanceToNextDeadline() || !testsupport::waitUntil(asleep))
        return false;
    QCoreApplication::sendPostedEvents();
    return true;
}

inline std::vector<std::int64_t> Times(const std::vector<Write>& writes)
{
    std::vector<std::int64_t> t;
    for (const auto& w : writes)
        t.push_back(w.atMs);
    return t;
}

inline ByteVector Frame(std::uint8_t id, std::uint8_t code, ByteVector payload = {})
{
    LCmd cmd(id, code);
    cmd.SetPayload(std::move(payload));
    return cmd.Pack(LCmd::kFramed);
}

} // namespace linktest
