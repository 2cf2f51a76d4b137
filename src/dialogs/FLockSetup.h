#pragma once

// Sets the unit's operation-lock password; the editor then goes offline.

#include <QDialog>

class LockDialogHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TfmLockSetup : public QDialog
{
    Q_OBJECT

public:
    explicit TfmLockSetup(LockDialogHost& host, QWidget* parent = nullptr);

    QLineEdit* edName = nullptr;
    QLabel* lblLockPassword = nullptr;
    QTimer* tmClose = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnOK = nullptr;

    void FormShow();
    void RzBmpButton1Click();
    void btnExitClick();
    void tmCloseTimer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LockDialogHost& m_host;
};
