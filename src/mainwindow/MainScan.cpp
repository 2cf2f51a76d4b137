// The connect attempts that the scan dialog starts, one per candidate.
#include "mainwindow/MainScan.h"

#include "mainwindow/FMain.h"

#include "model/PresetTransfer.h"

#include "dialogs/FNetWorkScan.h"
#include "model/McsCommands.h"


std::unique_ptr<TLinkPort> MainScan::MakeLink(TLinkPort::Kind kind, const QString& portPath)
{
    if (m_hub.FOptions.linkFactory)
        return m_hub.FOptions.linkFactory(kind, portPath);
    return m_hub.MakeSystemLink(kind, portPath);
}

bool MainScan::HasUnitIp() const
{
    return m_hub.FUnitIp != std::array<std::uint8_t, 4>{0, 0, 0, 0};
}

void MainScan::SetComPortName(const QString& name, const QString& path)
{
    m_hub.FComPortName = name;
    m_hub.FComPortPath = path;
}

QList<SerialPortEntry> MainScan::ListSerialPorts() const
{
    return m_hub.FOptions.serialPorts ? m_hub.FOptions.serialPorts() : SystemSerialPorts();
}

// A new link of the attempt's kind, opened; false (and no link) when it
// cannot be opened.
bool MainScan::OpenAttemptLink(std::unique_ptr<TLinkPort>& link, TLinkPort::Kind kind, const QString& portPath)
{
    m_hub.FLinkUp = false;
    if (link)
        m_hub.DropLink(link);
    link = MakeLink(kind, portPath);
    if (link && link->Open())
        return true;
    m_hub.DropLink(link);
    return false;
}

void MainScan::SendHandshake(int timeoutMs)
{
    m_hub.SetLinkTimeout(timeoutMs);
    m_hub.SetLinkRetryLimit(3);
    m_hub.FHandshaking = true;
    // A new connection starts with no step of an earlier one pending.
    m_hub.FTransfer->Reset();
    m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), mcs::MCS_CONNECT), true);
}

void MainScan::ConnectUsb()
{
    if (!OpenAttemptLink(m_hub.FUsbLink, TLinkPort::Kind::Usb, QString())) {
        m_hub.FForms.fmNetwork->ReportConnectResult(0);
        return;
    }
    SendHandshake(100);
}

void MainScan::ConnectNet()
{
    if (!OpenAttemptLink(m_hub.FNetLink, TLinkPort::Kind::Net, QString())) {
        m_hub.FForms.fmNetwork->ReportConnectResult(0);
        return;
    }
    m_hub.ActivateClientSocket();
    SendHandshake(4000);
}

void MainScan::ConnectCom()
{
    // A port without a device path fails like one that cannot be opened.
    if (m_hub.FComPortPath.isEmpty() || !OpenAttemptLink(m_hub.FCommLink, TLinkPort::Kind::Serial, m_hub.FComPortPath)) {
        m_hub.FLinkUp = false;
        m_hub.DropLink(m_hub.FCommLink);
        // The scan moves on only when the attempt's watchdog fires.
        m_hub.FForms.fmNetwork->ReportLinkBroken();
        return;
    }
    SendHandshake(1000);
}
