#include "link/Lnet.h"

LNet::LNet(LinkOwner& owner, std::shared_ptr<NetTransport> transport)
    : LLink(owner, kTransmitSize)
    , m_transport(std::move(transport))
{
}

LNet::~LNet()
{
    Close();
}

bool LNet::Open()
{
    return m_transport != nullptr && StartWorker();
}

void LNet::WriteTransmit(const std::uint8_t* bytes, int length)
{
    std::weak_ptr<NetTransport> transport = m_transport;
    ByteVector frame(bytes, bytes + length);
    Owner().LinkPostBox().Post([transport, frame = std::move(frame)] {
        if (auto t = transport.lock())
            t->NetWrite(frame);
    });
}
