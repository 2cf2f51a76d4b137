// The hub's network services: the unit's address, discovery and writing the
// network link's frames.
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
// The set-address command goes to this fixed ID rather than to GetUnitId().
constexpr std::uint8_t kIpSetupUnitId = 0xFD;
} // namespace

quint16 TfmMain::BoundUdpPort() const
{
    return IdUDPServer->localPort();
}

QString TfmMain::UnitIpDotted() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(FUnitIp[0]).arg(FUnitIp[1]).arg(FUnitIp[2]).arg(FUnitIp[3]);
}

// Replaces any address set through SetClientAddress with the stored unit address.
void TfmMain::ReAim()
{
    FClientAddress = UnitIpDotted();
}

void TfmMain::SetClientAddress(const QString& dotted)
{
    FClientAddress = dotted;
}

// Only an unconnected socket is started; one that is connecting or connected is left alone. Queued
// frames and the frame stream are cleared first, so nothing from an earlier connection is sent or
// parsed.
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
    // The first interface that is up, is not loopback and has an IPv4 address wins, in the order
    // Qt lists the interfaces.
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
    // Discovery goes out twice: the packed command to the multicast group on discoveryPort, then
    // the text to the broadcast address or its override on discoveryTextPort.
    const ByteVector frame = CM_MCS_CMD(1, mcs::MCS_DISCOVER).Pack();
    IdUDPServer->writeDatagram(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()),
                               FOptions.net.multicastGroup, FOptions.net.discoveryPort);
    static const char kText[] = "Discovery: Who is out there?"; // sent with its NUL
    const QString target = FOptions.net.broadcastOverride.isEmpty() ? FBroadcastAddress : FOptions.net.broadcastOverride;
    IdUDPServer->writeDatagram(kText, sizeof kText, QHostAddress(target), FOptions.net.discoveryTextPort);
    ReAim();
}

void TfmMain::SetUnitIp(const std::array<std::uint8_t, 4>& address)
{
    FUnitIp = address;
    // The address is stored before the command is sent; ReAim then points the client at it.
    SendCmd(CM_MCS_CMD(kIpSetupUnitId, mcs::MCS_SET_UNIT_IP, address[0], address[1], address[2], address[3]), true);
    ReAim();
}

void TfmMain::NetTakeArrived()
{
    Network().TakeArrived();
}

void TfmMain::NetWrite(const ByteVector& frame)
{
    // Empty frames are neither sent nor listed.
    if (frame.empty())
        return;
    const auto* data = reinterpret_cast<const char*>(frame.data());
    const auto size = static_cast<qint64>(frame.size());
    // Datagrams go out once discovery has listed a unit.
    if (auto* list = Find<QComboBox>(QStringLiteral("rzcIpAddress")); list && list->currentIndex() >= 0)
        IdUDPServer->writeDatagram(data, size, QHostAddress(FClientAddress), FOptions.net.udpTargetPort);
    // Over TCP, a connected socket writes at once and a connecting one queues the frame in
    // FPendingTcp. An unconnected socket gets nothing, though the frame is still listed.
    if (ClientSocket->state() == QAbstractSocket::ConnectedState) {
        ClientSocket->write(data, size);
        ClientSocket->flush(); // now, not at the event loop's next turn
    } else if (ClientSocket->state() != QAbstractSocket::UnconnectedState)
        FPendingTcp.push_back(frame);
    // The network's written frames are listed without their leading 0x10.
    AddTrafficLine(TrafficLine("NET W ", frame.data(), static_cast<int>(frame.size()), 1));
}
