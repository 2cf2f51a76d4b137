// Network side of the main window: the sockets' events, the units that
// answered discovery (a sorted address list) and choosing one of them.
#include "mainwindow/MainNetwork.h"

#include "mainwindow/FMain.h"
#include "platform/SlotGuard.h"

#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "model/McsCommands.h"

#include <QComboBox>
#include <QLabel>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QToolButton>
#include <QUdpSocket>

#include <poll.h>

namespace {
constexpr int kMaxRead = 100;

bool HasUnreadBytes(qintptr socket)
{
    if (socket < 0)
        return false;
    pollfd p{static_cast<int>(socket), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

// The value an address sorts by: its first octet in the least significant byte.
quint32 SortValue(const QString& dotted)
{
    const QHostAddress address(dotted);
    const quint32 host = address.toIPv4Address(); // first octet most significant
    return ((host >> 24) & 0xFF) | ((host >> 8) & 0xFF00) | ((host << 8) & 0xFF0000) | ((host << 24) & 0xFF000000);
}

std::array<std::uint8_t, 4> Octets(const QString& dotted)
{
    const quint32 host = QHostAddress(dotted).toIPv4Address();
    return {static_cast<std::uint8_t>(host >> 24), static_cast<std::uint8_t>(host >> 16),
            static_cast<std::uint8_t>(host >> 8), static_cast<std::uint8_t>(host)};
}

// IPv4 sender as dotted text; empty for other families.
QString SenderText(const QHostAddress& sender)
{
    bool ok = false;
    const quint32 host = sender.toIPv4Address(&ok);
    return ok ? QHostAddress(host).toString() : QString();
}
} // namespace

QComboBox& MainNetwork::AddressList() const
{
    return *m_hub.Find<QComboBox>(QStringLiteral("rzcIpAddress"));
}

void MainNetwork::Create()
{
    m_hub.ClientSocket = new QTcpSocket(&m_hub);
    m_hub.ClientSocket->setObjectName(QStringLiteral("ClientSocket"));
    QObject::connect(m_hub.ClientSocket, &QAbstractSocket::stateChanged, &m_hub, GuardedSlot([this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::ConnectingState && m_hub.FForms.fmNetwork != nullptr)
            m_hub.FForms.fmNetwork->lblScan->setText(QStringLiteral("Network Connecting"));
    }));
    QObject::connect(m_hub.ClientSocket, &QAbstractSocket::connected, &m_hub, GuardedSlot([this] {
        // Frames written while the connection was being made go now, in order.
        for (const ByteVector& frame : m_hub.FPendingTcp)
            m_hub.ClientSocket->write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
        m_hub.FPendingTcp.clear();
        if (m_hub.FForms.fmNetwork != nullptr)
            m_hub.FForms.fmNetwork->lblScan->setText(QStringLiteral("Connecting IP:") + m_hub.ClientSocket->peerAddress().toString());
    }));
    QObject::connect(m_hub.ClientSocket, &QIODevice::readyRead, &m_hub, GuardedSlot([this] { ClientSocketRead(); }));
    QObject::connect(m_hub.ClientSocket, &QAbstractSocket::disconnected, &m_hub, GuardedSlot([this] {
        m_hub.FPendingTcp.clear();
        m_hub.FNetFrames.ResetStream();
    }));
    // Socket errors are swallowed; the link's reply time-out decides.
    QObject::connect(m_hub.ClientSocket, &QAbstractSocket::errorOccurred, &m_hub, [](QAbstractSocket::SocketError) {});

    m_hub.IdUDPServer = new QUdpSocket(&m_hub);
    m_hub.IdUDPServer->setObjectName(QStringLiteral("IdUDPServer"));
    m_hub.IdUDPServer->bind(QHostAddress::AnyIPv4, m_hub.FOptions.net.udpPort,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    QObject::connect(m_hub.IdUDPServer, &QIODevice::readyRead, &m_hub, GuardedSlot([this] { IdUDPServerUDPRead(); }));

    m_hub.FUnitIp = {169, 254, 67, 10};
    m_hub.ReAim();
    m_hub.GetLocalHostAddress();
    m_hub.SendDiscovery();
}

void MainNetwork::sbIpScanClick()
{
    AddressList().clear();
    m_hub.GetLocalHostAddress();
    m_hub.SendDiscovery();
}

void MainNetwork::rzcIpAddressChange()
{
    if (AddressList().currentIndex() < 0)
        return;
    m_hub.FUnitIp = Octets(AddressList().currentText());
    ShowUnitIpInDialog();
    m_hub.SetUnitIp(m_hub.FUnitIp);
}

void MainNetwork::ShowUnitIpInDialog()
{
    if (m_hub.FForms.fmNetworkSetup != nullptr)
        m_hub.FForms.fmNetworkSetup->ShowUnitIp();
}

void MainNetwork::AddressArrived(const QString& dotted)
{
    if (dotted.isEmpty())
        return;
    if (AddressList().currentIndex() < 0) {
        AddressList().clear();
        AddressList().addItem(dotted);
        AddressList().setCurrentIndex(0);
        m_hub.FUnitIp = Octets(dotted);
        m_hub.ReAim();
        ShowUnitIpInDialog();
        m_hub.Find<QLabel>(QStringLiteral("lbIp"))->setVisible(true);
        AddressList().setVisible(true);
        m_hub.Find<BmpButton>(QStringLiteral("sbIpScan"))->setEnabled(true);
        return;
    }
    if (AddressList().findText(dotted) >= 0)
        return;
    const quint32 value = SortValue(dotted);
    int at = 0;
    while (at < AddressList().count() && SortValue(AddressList().itemText(at)) < value)
        ++at;
    AddressList().insertItem(at, dotted);
    AddressList().setCurrentIndex(0);
    m_hub.FUnitIp = Octets(AddressList().itemText(0));
    m_hub.ReAim();
    ShowUnitIpInDialog();
}

void MainNetwork::IdUDPServerUDPRead()
{
    // Frames for the link go to it together once the pending datagrams are
    // read: a reply already here cannot answer a frame written after it.
    while (m_hub.IdUDPServer->hasPendingDatagrams()) {
        std::vector<ByteVector> forLink;
        while (m_hub.IdUDPServer->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_hub.IdUDPServer->receiveDatagram();
            const QString sender = SenderText(datagram.senderAddress());
            if (!m_hub.FNetLink)
                AddressArrived(sender);
            const QByteArray data = datagram.data();
            if (data.size() > kMaxRead)
                continue;
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
            const int size = static_cast<int>(data.size());
            // A datagram may carry more than one frame.
            const std::vector<ByteVector> frames = NetFrameReader::SplitDatagram(bytes, size);
            if (frames.empty())
                m_hub.AddTrafficLine(TrafficLine("UDP R ", bytes, size));
            for (const ByteVector& frame : frames) {
                m_hub.AddTrafficLine(TrafficLine("UDP R ", frame.data(), static_cast<int>(frame.size())));
                // Only the unit this link talks to may answer on it.
                if (m_hub.FNetLink && sender == m_hub.UnitIpDotted())
                    forLink.push_back(frame);
            }
        }
        // The link hands the replies over right here; a handler's modal loop
        // may read more, hence the outer loop.
        if (m_hub.FNetLink && !forLink.empty())
            m_hub.FNetLink->ReceiveFrames(forLink);
    }
}

void MainNetwork::TakeArrived()
{
    QTcpSocket* tcp = m_hub.ClientSocket;
    // Only when the system holds bytes: a wait that finds none reports a
    // time-out error on the socket.
    if (tcp && tcp->state() == QAbstractSocket::ConnectedState && HasUnreadBytes(tcp->socketDescriptor()))
        tcp->waitForReadyRead(0); // reads them and emits readyRead
    if (m_hub.IdUDPServer && m_hub.IdUDPServer->hasPendingDatagrams())
        IdUDPServerUDPRead();
}

void MainNetwork::ClientSocketRead()
{
    // TCP is a stream: a reply may be cut across reads, and one read may hold
    // several. Frames are joined across reads; a missing answer is left to
    // the link's time-out and resends. Everything that has arrived goes to
    // the link at once, so a reply read here cannot answer a frame written
    // after it; the link hands the replies over right here, and a handler's
    // modal loop may leave more behind (readyRead does not come again inside
    // its own slot), hence the outer loop.
    while (m_hub.ClientSocket->bytesAvailable() > 0) {
        std::vector<ByteVector> forLink;
        while (m_hub.ClientSocket->bytesAvailable() > 0) {
            const QByteArray data = m_hub.ClientSocket->read(kMaxRead);
            if (data.isEmpty())
                break;
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
            for (const ByteVector& frame : m_hub.FNetFrames.TakeStream(bytes, static_cast<int>(data.size()))) {
                m_hub.AddTrafficLine(TrafficLine("NET R ", frame.data(), static_cast<int>(frame.size())));
                forLink.push_back(frame);
            }
        }
        if (m_hub.FNetLink && !forLink.empty())
            m_hub.FNetLink->ReceiveFrames(forLink);
        else if (forLink.empty())
            break;
    }
}
