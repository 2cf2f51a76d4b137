#pragma once

#include "mainwindow/LinkPort.h"
#include "platform/SerialPortList.h"

#include <QList>
#include <QString>

#include <memory>

class TfmMain;

// The connect attempts that the scan dialog starts, one per candidate: a
// link of the candidate's kind is opened and the handshake sent.
class MainScan
{
public:
    explicit MainScan(TfmMain& hub) : m_hub(hub) {}

    void ConnectUsb();
    void ConnectNet();
    void ConnectCom();
    bool HasUnitIp() const;
    // The serial port the next serial attempt opens.
    void SetComPortName(const QString& name, const QString& path = QString());
    QList<SerialPortEntry> ListSerialPorts() const;

private:
    std::unique_ptr<TLinkPort> MakeLink(TLinkPort::Kind kind, const QString& portPath);
    bool OpenAttemptLink(std::unique_ptr<TLinkPort>& link, TLinkPort::Kind kind, const QString& portPath);
    void SendHandshake(int timeoutMs);

    TfmMain& m_hub;
};
