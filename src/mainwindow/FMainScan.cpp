// The connect attempts that the scan dialog starts, one per candidate.
#include "mainwindow/FMain.h"

#include "model/PresetTransfer.h"

#include "dialogs/FNetWorkScan.h"
#include "model/McsCommands.h"


std::unique_ptr<TLinkPort> TfmMain::MakeLink(TLinkPort::Kind kind, const QString& portPath)
{
    if (FOptions.linkFactory)
        return FOptions.linkFactory(kind, portPath);
    return MakeSystemLink(kind, portPath);
}

bool TfmMain::HasUnitIp() const
{
    return FUnitIp != std::array<std::uint8_t, 4>{0, 0, 0, 0};
}

void TfmMain::SetComPortName(const QString& name, const QString& path)
{
    FComPortName = name;
    FComPortPath = path;
}

QList<SerialPortEntry> TfmMain::ListSerialPorts() const
{
    return FOptions.serialPorts ? FOptions.serialPorts() : SystemSerialPorts();
}

// A new link of the attempt's kind, opened; false (and no link) when it
// cannot be opened.
bool TfmMain::OpenAttemptLink(std::unique_ptr<TLinkPort>& link, TLinkPort::Kind kind, const QString& portPath)
{
    FLinkUp = false;
    if (link)
        DropLink(link);
    link = MakeLink(kind, portPath);
    if (link && link->Open())
        return true;
    DropLink(link);
    return false;
}

void TfmMain::SendHandshake(int timeoutMs)
{
    SetLinkTimeout(timeoutMs);
    SetLinkRetryLimit(3);
    FHandshaking = true;
    // A new connection starts with no step of an earlier one pending.
    FTransfer->Reset();
    SendCmd(CM_MCS_CMD(GetUnitId(), mcs::MCS_CONNECT), true);
}

void TfmMain::ConnectUsb()
{
    if (!OpenAttemptLink(FUsbLink, TLinkPort::Kind::Usb, QString())) {
        fmNetwork->ReportConnectResult(0);
        return;
    }
    SendHandshake(100);
}

void TfmMain::ConnectNet()
{
    if (!OpenAttemptLink(FNetLink, TLinkPort::Kind::Net, QString())) {
        fmNetwork->ReportConnectResult(0);
        return;
    }
    ActivateClientSocket();
    SendHandshake(4000);
}

void TfmMain::ConnectCom()
{
    // A port without a device path fails like one that cannot be opened.
    if (FComPortPath.isEmpty() || !OpenAttemptLink(FCommLink, TLinkPort::Kind::Serial, FComPortPath)) {
        FLinkUp = false;
        DropLink(FCommLink);
        // The scan moves on only when the attempt's watchdog fires.
        fmNetwork->ReportLinkBroken();
        return;
    }
    SendHandshake(1000);
}
