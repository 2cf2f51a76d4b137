#pragma once

// The unlock prompt: sends the typed password and waits for the unit's
// verdict. Accepted: the loading chain goes on; cancelled or no verdict: the
// editor releases the unit and goes offline.

#include "platform/widgets/Form.h"

#include <cstdint>

class LockDialogHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TfmLockPassWord : public TForm
{
    Q_OBJECT

public:
    static constexpr std::uint8_t kAwaiting = 255;
    static constexpr int kMaxPolls = 30;

    explicit TfmLockPassWord(LockDialogHost& host, QWidget* parent = nullptr);

    QLineEdit* edName = nullptr;
    QLabel* lblLockPassword = nullptr;
    QTimer* tmCheck = nullptr;
    QTimer* tmCmd = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* bnCancel = nullptr;

    // The unit's answer to a submitted password: 0 rejected, 1 accepted.
    void SetUnlockResult(std::uint8_t result) { FUnlockResult = result; }
    std::uint8_t UnlockResult() const { return FUnlockResult; }
    std::uint8_t PollCount() const { return FPollCount; }

    void FormShow() override;
    void RzBmpButton1Click();
    void tmCheckTimer();
    void tmCmdTimer();
    void bnCancelClick();

    // Escape and closing the window take the Cancel path.
    void reject() override;

private:
    void ClearBox();
    void StopPoll();

    LockDialogHost& m_host;
    std::uint8_t FPollCount = 0;
    std::uint8_t FUnlockResult = kAwaiting;
};
