/*
 * Declares the lock-setup dialog with public widgets and a LockDialogHost reference that supplies
 * the texts, the unit ID, the command path and the disconnect; OK's handler sends the password,
 * and tmCloseTimer finishes the job.
 */
#pragma once

// Sets the unit's operation-lock password; the editor then goes offline.

#include "platform/widgets/Form.h"

class LockDialogHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TfmLockSetup : public TForm
{
    Q_OBJECT

public:
    explicit TfmLockSetup(LockDialogHost& host, QWidget* parent = nullptr);

    QLineEdit* edName = nullptr;
    QLabel* lblLockPassword = nullptr;
    QTimer* tmClose = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnOK = nullptr;

    void FormShow() override;
    void RzBmpButton1Click();
    void btnExitClick();
    void tmCloseTimer();

private:
    LockDialogHost& m_host;
};
