#pragma once

#include "link/LinkProc.h"
#include "link/Llink.h"

#include <atomic>
#include <memory>

// Where the network link's frames go: the owner's sockets (a TCP packet, and a
// UDP datagram when a unit was chosen from the discovery list). Sockets belong
// to the GUI thread, so NetWrite is called there, in the order of the writes.
class NetTransport
{
public:
    virtual ~NetTransport() = default;
    virtual void NetWrite(const ByteVector& frame) = 0;
    // Reads what the sockets hold and hands it to the link, as their read
    // events would: before a time-out counts as the unit's silence.
    virtual void NetTakeArrived() {}
};

// The network link: its sockets are the GUI thread's, so frames are written,
// and the owner's socket reads assembled and handed over, right there; the
// worker keeps the time-outs and hands its resends to the GUI thread.
class LNet : public LLink
{
public:
    static constexpr int kTransmitSize = 128;

    LNet(LinkOwner& owner, std::shared_ptr<NetTransport> transport);
    ~LNet() override;

    bool Open();
    using LLink::Receive;

protected:
    void WriteTransmit(const std::uint8_t* bytes, int length) override;
    bool WritesOnOwnerThread() const override { return true; }
    bool ReceivesThroughOwnerThread() const override { return true; }
    void TakeArrived() override;
    // Straight to the sockets, ahead of resends still posted, which then
    // write nothing.
    void WriteNow(const std::uint8_t* bytes, int length) override;

private:
    std::shared_ptr<NetTransport> m_transport;
    // The worker's resends posted to the GUI thread and not yet written: a
    // write there waits behind them, so frames leave in the order written.
    std::shared_ptr<std::atomic<int>> m_posted = std::make_shared<std::atomic<int>>(0);
};

extern template class LinkProc<LNet>;

class LNetProc final : public LinkProc<LNet>
{
public:
    using LinkProc<LNet>::LinkProc;
};
