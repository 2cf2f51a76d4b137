#pragma once

#include "link/Lnet.h"
#include "platform/PostBox.h"
#include "support/TestWait.h"

#include <QTcpSocket>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class HidDevice;

namespace testsupport {

// A network transport over a loopback TCP connection, standing in for the
// main window's sockets: NetWrite sends on the socket, each read (at most 100
// bytes) goes to the receiver. GUI thread.
class TcpTestTransport : public NetTransport
{
public:
    using Receiver = std::function<void(const std::uint8_t* bytes, int length)>;

    explicit TcpTestTransport(std::uint16_t port);
    bool WaitConnected(int timeoutMs = testsupport::kMustHappenMs);
    void SetReceiver(Receiver receiver) { m_receiver = std::move(receiver); }
    void NetWrite(const ByteVector& frame) override;

    std::vector<ByteVector> written;

private:
    QTcpSocket m_socket;
    Receiver m_receiver;
};

// Reads input reports of a HID device on a thread of its own and hands each,
// cut to the frame it carries (byte 4 + 8 bytes), to a callback on the GUI
// thread, as the HID controller's data event does.
class HidReader
{
public:
    HidReader(std::shared_ptr<HidDevice> device, std::function<void(const ByteVector& frameBytes)> onData);
    ~HidReader();

private:
    std::shared_ptr<HidDevice> m_device;
    PostBox m_box;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace testsupport
