#pragma once

// What the link scan, the unit-ID and the ID/address dialogs need of the
// main window. The main window implements them; tests may stand in.

#include "dialogs/PresetDialogHost.h"
#include "platform/SerialPortList.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class ScanDialogHost : public virtual DialogTextHost
{
public:
    // One connect attempt per candidate; each reports back through
    // ReportConnectResult or ReportLinkBroken of the scan dialog.
    virtual void ConnectUsb() = 0;
    virtual void ConnectNet() = 0;
    virtual void ConnectCom() = 0;
    virtual QList<SerialPortEntry> ListSerialPorts() const = 0;
    virtual bool HasHidDevice() const = 0;
    virtual bool HasUnitIp() const = 0;
    virtual void ActivateClientSocket() = 0;
    // The serial port the next serial attempt opens.
    virtual void SetComPortName(const QString& name, const QString& path) = 0;
    virtual void GoOffline() = 0;
    // Before a new scan: discovery again while no unit has answered it, and
    // the USB unit looked up again.
    virtual void RefreshCandidates() = 0;
    // The ID and address set-up dialog.
    virtual void NetworkSetupClick() = 0;
    // The link button and the Connect menu usable again.
    virtual void EnableLinkControls() = 0;
    // The progress window goes, when it is open.
    virtual void CloseProgress() = 0;
};

class UnitIdDialogHost : public virtual DialogCommandHost
{
public:
    virtual void SetUnitId(int id) = 0;
    // The message dialog with this text, shown modally.
    virtual void ShowInformation(const QString& text) = 0;
};

class NetworkSetupDialogHost : public virtual UnitIdDialogHost
{
public:
    virtual std::array<std::uint8_t, 4> GetUnitIp() const = 0;
    virtual QString UnitIpDotted() const = 0;
    // Where the client socket connects next.
    virtual void SetClientAddress(const QString& dotted) = 0;
    // Tells the unit its new address.
    virtual void SetUnitIp(const std::array<std::uint8_t, 4>& address) = 0;
};
