#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Sets the unit ID the editor addresses and tells the unit a new ID and IP address.
class TfmNetworkSetup : public QDialog
{
    Q_OBJECT

public:
    explicit TfmNetworkSetup(QWidget* parent = nullptr);
    ~TfmNetworkSetup() override;

    QGroupBox* gbIpSetting = nullptr;
    QLineEdit* edIp1 = nullptr;
    QLineEdit* edIp2 = nullptr;
    QLineEdit* edIp3 = nullptr;
    QLineEdit* edIp4 = nullptr;
    QRadioButton* rbManualSetting = nullptr;
    QRadioButton* rbAutoSetting = nullptr;
    QGroupBox* gbIdSetting = nullptr;
    QLabel* lbMessage = nullptr;
    QLineEdit* edId = nullptr;
    QPushButton* bnSet = nullptr;
    QPushButton* bnExit = nullptr;

    void ShowUnitIp();
    void ShowUnitId();
    QString UnitIpText() const;
    // Enables the whole set-up, or greys it out (silver boxes).
    void SetEditable(bool editable);

    void FormShow();
    void bnSetClick();
    void bnExitClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* Octet(int index) const;
};

extern TfmNetworkSetup* fmNetworkSetup;
