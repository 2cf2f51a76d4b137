#pragma once

#include "link/LinkProc.h"
#include "link/Llink.h"

#include <memory>

// Where the network link's frames go: the owner's sockets (a TCP packet, and a
// UDP datagram when a unit was chosen from the discovery list). Sockets belong
// to the GUI thread, so NetWrite is called there, in the order of the writes.
class NetTransport
{
public:
    virtual ~NetTransport() = default;
    virtual void NetWrite(const ByteVector& frame) = 0;
};

// The network link: the worker hands each write to the GUI thread, where the
// transport sends it; the owner's socket reads hand received bytes to Receive().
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

private:
    std::shared_ptr<NetTransport> m_transport;
};

extern template class LinkProc<LNet>;

class LNetProc final : public LinkProc<LNet>
{
public:
    using LinkProc<LNet>::LinkProc;
};
