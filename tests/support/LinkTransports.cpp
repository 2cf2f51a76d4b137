#include "support/LinkTransports.h"

#include "platform/HidDevice.h"
#include "support/TestWait.h"

#include <QHostAddress>

#include <algorithm>

namespace testsupport {

TcpTestTransport::TcpTestTransport(std::uint16_t port)
{
    // Drains the socket in reads of at most 100 bytes; with no receiver set, the bytes are read
    // and dropped.
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
        while (m_socket.bytesAvailable() > 0) {
            char buffer[100];
            const qint64 n = m_socket.read(buffer, sizeof buffer);
            if (n <= 0)
                break;
            if (m_receiver)
                m_receiver(reinterpret_cast<const std::uint8_t*>(buffer), int(n));
        }
    });
    m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

bool TcpTestTransport::WaitConnected(int timeoutMs)
{
    return waitUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, timeoutMs);
}

void TcpTestTransport::NetWrite(const ByteVector& frame)
{
    written.push_back(frame);
    m_socket.write(reinterpret_cast<const char*>(frame.data()), qint64(frame.size()));
    m_socket.flush();
}

HidReader::HidReader(std::shared_ptr<HidDevice> device, std::function<void(const ByteVector&)> onData)
    : m_device(std::move(device))
{
    m_thread = std::thread([this, onData = std::move(onData)] {
        std::uint8_t report[256];
        while (!m_stop.load()) {
            const int n = m_device->ReadReport(report, int(sizeof report), 20);
            if (n < 0)
                return;
            // A report shorter than 5 bytes has no byte 4 to take a length from.
            if (n < 5)
                continue;
            // The length is byte 4 plus 8, capped at what was read: a 64-byte read whose byte 4 is
            // 10 keeps 18 bytes.
            const int length = std::min(n, report[4] + 8);
            ByteVector bytes(report, report + length);
            m_box.Post([onData, bytes] { onData(bytes); });
        }
    });
}

HidReader::~HidReader()
{
    // The flag is checked between reads, so the join waits at most one 20 ms read time-out.
    m_stop = true;
    m_thread.join();
}

} // namespace testsupport
