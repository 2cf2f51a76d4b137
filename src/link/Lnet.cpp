/*
 * Network link: frames go out through a shared NetTransport, and Open starts the worker only when
 * one was given. A frame written on the owner's post-box thread goes straight to the transport; a
 * frame written from any other thread, or while posted writes are still pending, is posted to that
 * thread.
 */
#include "link/Lnet.h"

#include <QThread>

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

void LNet::WriteNow(const std::uint8_t* bytes, int length)
{
    if (m_transport)
        m_transport->NetWrite(ByteVector(bytes, bytes + length));
}

void LNet::WriteTransmit(const std::uint8_t* bytes, int length)
{
    ByteVector frame(bytes, bytes + length);
    // Writing directly only when no posted write is outstanding keeps a frame from overtaking one
    // posted earlier.
    if (QThread::currentThread() == Owner().LinkPostBox().thread() && m_posted->load() == 0) {
        if (m_transport)
            m_transport->NetWrite(frame);
        return;
    }
    std::weak_ptr<NetTransport> transport = m_transport;
    std::shared_ptr<std::atomic<int>> posted = m_posted;
    ++*posted;
    // The posted call holds only a weak transport and the shared last-word flag. It writes nothing
    // once the transport is gone or the last word was said.
    Owner().LinkPostBox().Post([transport, posted, said = LastWordFlag(), frame = std::move(frame)] {
        if (auto t = transport.lock(); t && !said->load())
            t->NetWrite(frame);
        --*posted;
    });
}

void LNet::TakeArrived()
{
    // A reply handled inside may close the link and free it: keep the
    // transport alive and touch nothing of the link afterwards.
    if (const std::shared_ptr<NetTransport> transport = m_transport)
        transport->NetTakeArrived();
}
