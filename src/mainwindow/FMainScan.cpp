// The connect attempts that the scan dialog starts, one per candidate.
#include "mainwindow/FMain.h"

#include "dialogs/FNetWorkScan.h"

namespace {
constexpr std::uint8_t MCS_CONNECT = 0x10;
}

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

void TfmMain::ConnectUsb()
{
    FLinkUp = false;
    if (FUsbLink)
        DropLink(FUsbLink);
    FUsbLink = MakeLink(TLinkPort::Kind::Usb, QString());
    if (!FUsbLink || !FUsbLink->Open()) {
        DropLink(FUsbLink);
        fmNetwork->ReportConnectResult(0);
        return;
    }
    SetLinkTimeout(100);
    SetLinkRetryLimit(3);
    FHandshaking = true;
    SendCmd(LCmd(static_cast<std::uint8_t>(FUnitId), MCS_CONNECT), true);
}

void TfmMain::ConnectNet()
{
    FLinkUp = false;
    if (FNetLink)
        DropLink(FNetLink);
    FNetLink = MakeLink(TLinkPort::Kind::Net, QString());
    if (!FNetLink || !FNetLink->Open()) {
        DropLink(FNetLink);
        fmNetwork->ReportConnectResult(0);
        return;
    }
    ActivateClientSocket();
    SetLinkTimeout(4000);
    SetLinkRetryLimit(3);
    FHandshaking = true;
    SendCmd(LCmd(static_cast<std::uint8_t>(FUnitId), MCS_CONNECT), true);
}

void TfmMain::ConnectCom()
{
    FLinkUp = false;
    if (FCommLink)
        DropLink(FCommLink);
    if (!FComPortPath.isEmpty())
        FCommLink = MakeLink(TLinkPort::Kind::Serial, FComPortPath);
    if (!FCommLink || !FCommLink->Open()) {
        DropLink(FCommLink);
        // The scan moves on only when the attempt's watchdog fires.
        fmNetwork->ReportLinkBroken();
        return;
    }
    SetLinkTimeout(1000);
    SetLinkRetryLimit(3);
    FHandshaking = true;
    SendCmd(LCmd(static_cast<std::uint8_t>(FUnitId), MCS_CONNECT), true);
}
