#pragma once

#include "dialogs/LinkDialogHosts.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/NumberEdit.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Sets the unit ID the editor addresses and tells the unit a new ID and IP address.
class TfmNetworkSetup : public TForm
{
    Q_OBJECT

public:
    explicit TfmNetworkSetup(NetworkSetupDialogHost& host, QWidget* parent = nullptr);
    ~TfmNetworkSetup() override;

    QGroupBox* gbIpSetting = nullptr;
    TNumberEdit* edIp1 = nullptr;
    TNumberEdit* edIp2 = nullptr;
    TNumberEdit* edIp3 = nullptr;
    TNumberEdit* edIp4 = nullptr;
    QRadioButton* rbManualSetting = nullptr;
    QRadioButton* rbAutoSetting = nullptr;
    QGroupBox* gbIdSetting = nullptr;
    QLabel* lbMessage = nullptr;
    TNumberEdit* edId = nullptr;
    QPushButton* bnSet = nullptr;
    QPushButton* bnExit = nullptr;

    void ShowUnitIp();
    void ShowUnitId();
    QString UnitIpText() const;
    // Enables the whole set-up, or greys it out (silver boxes).
    void SetEditable(bool editable);

    void FormShow() override;
    void bnSetClick();
    void bnExitClick();

    // Escape and the close box are Exit: an ID typed and not set is dropped.
    void reject() override;

private:
    TNumberEdit* Octet(int index) const;

    NetworkSetupDialogHost& m_host;
};

extern TfmNetworkSetup* fmNetworkSetup;
