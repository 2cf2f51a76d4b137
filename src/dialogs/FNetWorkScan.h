#pragma once

#include "dialogs/LinkDialogHosts.h"
#include "platform/widgets/Form.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// Intervals of the scan; tests shorten them.
struct TScanTimes {
    int run = 100;
    int connect = 100;
    int linkBroken = 100;
    int usbWatchdog = 6000;
    int netWatchdog = 2000;
    int comWatchdog = 10000;
};

// The link scan dialog: tries the USB or network unit, then every serial port,
// one after another, and closes when a unit passes the handshake and the
// identity check.
class TfmNetwork : public TForm
{
    Q_OBJECT

public:
    explicit TfmNetwork(ScanDialogHost& host, QWidget* parent = nullptr);
    ~TfmNetwork() override;

    QProgressBar* pbScan = nullptr;
    QLabel* lblScan = nullptr;
    QLabel* lblDeviceID = nullptr;
    QComboBox* cbCOM = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnId = nullptr;
    QPushButton* btnExit = nullptr;

    QTimer* tmRunUsbConnect = nullptr;
    QTimer* tmRunNetConnect = nullptr;
    QTimer* tmRunComConnect = nullptr;
    QTimer* tmWatchDog = nullptr;
    QTimer* tmConnect = nullptr;
    QTimer* tmLinkBroken = nullptr;

    void StartScan();
    void ScanLinks();
    void ReportConnectResult(std::uint8_t result);
    void ReportLinkBroken();
    bool LastAttemptSucceeded() const { return FConnectResult != 0; }
    int Attempt() const { return FAttempt; }
    int Total() const { return FTotal; }

    void SetTimes(const TScanTimes& times) { FTimes = times; }
    const TScanTimes& Times() const { return FTimes; }

    void FormShow() override;
    void btnOKClick();
    void btnIdClick();
    void btnExitClick();

    // Escape, the close box and Demo: the scan ends here. Nothing of it goes
    // on hidden, and the editor can connect again.
    void reject() override;

private:
    void tmConnectTimer();
    void tmWatchDogTimer();
    void tmLinkBrokenTimer();
    void StartComAttempt(int index);
    void StopAttemptTimers();
    void SetButtonsEnabled(bool enabled);
    QString Text(const char* key) const;

    std::uint8_t FConnectResult = 0;
    int FAttempt = 0;
    int FExtraCandidates = 0;
    int FTotal = 0;
    TScanTimes FTimes;
    ScanDialogHost& m_host;
};

extern TfmNetwork* fmNetwork;
