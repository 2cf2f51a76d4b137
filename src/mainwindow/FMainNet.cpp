// Network side of the main window: TCP client, UDP endpoint, discovery and the
// sorted list of units that answered.
#include "mainwindow/FMain.h"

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

namespace {
constexpr std::uint8_t kIpSetupUnitId = 0xFD;
constexpr int kMaxRead = 100;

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

void TfmMain::CreateNetwork()
{
    ClientSocket = new QTcpSocket(this);
    ClientSocket->setObjectName(QStringLiteral("ClientSocket"));
    connect(ClientSocket, &QAbstractSocket::stateChanged, this, [](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::ConnectingState && fmNetwork != nullptr)
            fmNetwork->lblScan->setText(QStringLiteral("Network Connecting"));
    });
    connect(ClientSocket, &QAbstractSocket::connected, this, [this] {
        // Frames written while the connection was being made go now, in order.
        for (const ByteVector& frame : FPendingTcp)
            ClientSocket->write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
        FPendingTcp.clear();
        if (fmNetwork != nullptr)
            fmNetwork->lblScan->setText(QStringLiteral("Connecting IP:") + ClientSocket->peerAddress().toString());
    });
    connect(ClientSocket, &QIODevice::readyRead, this, &TfmMain::ClientSocketRead);
    connect(ClientSocket, &QAbstractSocket::disconnected, this, [this] {
        FPendingTcp.clear();
        FNetFrames.ResetStream();
    });
    // Socket errors are swallowed; the link's reply time-out decides.
    connect(ClientSocket, &QAbstractSocket::errorOccurred, this, [](QAbstractSocket::SocketError) {});

    IdUDPServer = new QUdpSocket(this);
    IdUDPServer->setObjectName(QStringLiteral("IdUDPServer"));
    IdUDPServer->bind(QHostAddress::AnyIPv4, FOptions.net.udpPort,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    connect(IdUDPServer, &QIODevice::readyRead, this, &TfmMain::IdUDPServerUDPRead);

    FUnitIp = {169, 254, 67, 10};
    ReAim();
    GetLocalHostAddress();
    SendDiscovery();
}

quint16 TfmMain::BoundUdpPort() const
{
    return IdUDPServer->localPort();
}

QString TfmMain::UnitIpDotted() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(FUnitIp[0]).arg(FUnitIp[1]).arg(FUnitIp[2]).arg(FUnitIp[3]);
}

void TfmMain::ReAim()
{
    FClientAddress = UnitIpDotted();
}

void TfmMain::SetClientAddress(const QString& dotted)
{
    FClientAddress = dotted;
}

void TfmMain::ActivateClientSocket()
{
    if (ClientSocket->state() != QAbstractSocket::UnconnectedState)
        return;
    FPendingTcp.clear();
    FNetFrames.ResetStream();
    ClientSocket->connectToHost(FClientAddress, FOptions.net.tcpPort);
}

void TfmMain::GetLocalHostAddress()
{
    // The host name often resolves to 127.0.1.1 here, so the interfaces decide.
    QString local;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                local = entry.ip().toString();
                break;
            }
        }
        if (!local.isEmpty())
            break;
    }
    if (local.isEmpty())
        local = QStringLiteral("127.0.0.1");
    FLocalAddress = local;
    FBroadcastAddress = local.section(QLatin1Char('.'), 0, 2) + QStringLiteral(".255");
}

void TfmMain::SendDiscovery()
{
    const ByteVector frame = CM_MCS_CMD(1, mcs::MCS_DISCOVER).Pack();
    IdUDPServer->writeDatagram(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()),
                               FOptions.net.multicastGroup, FOptions.net.discoveryPort);
    static const char kText[] = "Discovery: Who is out there?"; // sent with its NUL
    const QString target = FOptions.net.broadcastOverride.isEmpty() ? FBroadcastAddress : FOptions.net.broadcastOverride;
    IdUDPServer->writeDatagram(kText, sizeof kText, QHostAddress(target), FOptions.net.discoveryTextPort);
    ReAim();
}

void TfmMain::sbIpScanClick()
{
    rzcIpAddress->clear();
    GetLocalHostAddress();
    SendDiscovery();
}

void TfmMain::rzcIpAddressChange()
{
    if (rzcIpAddress->currentIndex() < 0)
        return;
    FUnitIp = Octets(rzcIpAddress->currentText());
    ShowUnitIpInDialog();
    SetUnitIp(FUnitIp);
}

void TfmMain::SetUnitIp(const std::array<std::uint8_t, 4>& address)
{
    FUnitIp = address;
    SendCmd(CM_MCS_CMD(kIpSetupUnitId, mcs::MCS_SET_UNIT_IP, address[0], address[1], address[2], address[3]), true);
    ReAim();
}

void TfmMain::ShowUnitIpInDialog()
{
    if (fmNetworkSetup != nullptr)
        fmNetworkSetup->ShowUnitIp();
}

void TfmMain::AddressArrived(const QString& dotted)
{
    if (dotted.isEmpty())
        return;
    if (rzcIpAddress->currentIndex() < 0) {
        rzcIpAddress->clear();
        rzcIpAddress->addItem(dotted);
        rzcIpAddress->setCurrentIndex(0);
        FUnitIp = Octets(dotted);
        ReAim();
        ShowUnitIpInDialog();
        lbIp->setVisible(true);
        rzcIpAddress->setVisible(true);
        sbIpScan->setEnabled(true);
        return;
    }
    if (rzcIpAddress->findText(dotted) >= 0)
        return;
    const quint32 value = SortValue(dotted);
    int at = 0;
    while (at < rzcIpAddress->count() && SortValue(rzcIpAddress->itemText(at)) < value)
        ++at;
    rzcIpAddress->insertItem(at, dotted);
    rzcIpAddress->setCurrentIndex(0);
    FUnitIp = Octets(rzcIpAddress->itemText(0));
    ReAim();
    ShowUnitIpInDialog();
}

void TfmMain::IdUDPServerUDPRead()
{
    while (IdUDPServer->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = IdUDPServer->receiveDatagram();
        const QString sender = SenderText(datagram.senderAddress());
        if (!FNetLink)
            AddressArrived(sender);
        const QByteArray data = datagram.data();
        if (data.size() > kMaxRead)
            continue;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
        const int size = static_cast<int>(data.size());
        // A datagram may carry more than one frame.
        const std::vector<ByteVector> frames = NetFrameReader::SplitDatagram(bytes, size);
        if (frames.empty())
            AddTrafficLine(TrafficLine("UDP R ", bytes, size));
        for (const ByteVector& frame : frames) {
            AddTrafficLine(TrafficLine("UDP R ", frame.data(), static_cast<int>(frame.size())));
            // Only the unit this link talks to may answer on it.
            if (FNetLink && sender == UnitIpDotted())
                FNetLink->Receive(frame.data(), static_cast<int>(frame.size()));
        }
    }
}

void TfmMain::ClientSocketRead()
{
    // TCP is a stream: a reply may be cut across reads, and one read may hold
    // several. Frames are joined across reads; a missing answer is left to
    // the link's time-out and resends.
    while (ClientSocket->bytesAvailable() > 0) {
        const QByteArray data = ClientSocket->read(kMaxRead);
        if (data.isEmpty())
            break;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
        for (const ByteVector& frame : FNetFrames.TakeStream(bytes, static_cast<int>(data.size()))) {
            AddTrafficLine(TrafficLine("NET R ", frame.data(), static_cast<int>(frame.size())));
            if (FNetLink)
                FNetLink->Receive(frame.data(), static_cast<int>(frame.size()));
        }
    }
}

void TfmMain::NetWrite(const ByteVector& frame)
{
    if (frame.empty())
        return;
    const auto* data = reinterpret_cast<const char*>(frame.data());
    const auto size = static_cast<qint64>(frame.size());
    if (rzcIpAddress->currentIndex() >= 0)
        IdUDPServer->writeDatagram(data, size, QHostAddress(FClientAddress), FOptions.net.udpTargetPort);
    if (ClientSocket->state() == QAbstractSocket::ConnectedState)
        ClientSocket->write(data, size);
    else if (ClientSocket->state() != QAbstractSocket::UnconnectedState)
        FPendingTcp.push_back(frame);
    AddTrafficLine(TrafficLine("NET W ", frame.data(), static_cast<int>(frame.size())));
}
