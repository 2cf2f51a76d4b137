#pragma once

#include <QString>

class QComboBox;
class TfmMain;

// Network side of the main window: the client socket's and the UDP
// endpoint's events, the units that answered discovery and the address list.
// The sockets and the unit's address are the hub's.
class MainNetwork
{
public:
    explicit MainNetwork(TfmMain& hub) : m_hub(hub) {}

    // Makes the sockets on their ports, aims them at the unit's default
    // address and sends discovery.
    void Create();

    void sbIpScanClick();
    void rzcIpAddressChange();
    // Reads what the sockets hold now, as their read events will.
    void TakeArrived();

private:
    void ShowUnitIpInDialog();
    void AddressArrived(const QString& dotted);
    void IdUDPServerUDPRead();
    void ClientSocketRead();
    QComboBox& AddressList() const;

    TfmMain& m_hub;
};
