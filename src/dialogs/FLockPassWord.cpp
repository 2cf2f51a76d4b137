/*
 * Runs the unlock prompt as a small poll loop. OK sends the typed password and starts tmCheck,
 * whose ticks look at FUnlockResult as set from outside through SetUnlockResult. A result of 0
 * reports an error and clears the box; 1 starts tmCmd, which requests the preset slots and
 * accepts. The waiting value repeats the check up to kMaxPolls times, then times out into Cancel.
 * Cancel, Escape and closing all stop both timers, tell the unit to disconnect and start the
 * host's disconnect.
 */
#include "dialogs/FLockPassWord.h"

#include "dialogs/FormParts.h"
#include "dialogs/PasswordBox.h"
#include "dialogs/PresetDialogHost.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/FormPosition.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TfmLockPassWord::TfmLockPassWord(LockDialogHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName("fmLockPassWord");
    setFixedSize(260, 150);
    SetFormPosition(this, TPosition::poScreenCenter);
    edName = password::MakeBox(this, password::Echo::Masked);
    // Shows what is expected without being text that could be submitted.
    edName->setPlaceholderText(QStringLiteral("****"));
    lblLockPassword = password::MakeCaption(this);
    tmCheck = formparts::Timer(this, "tmCheck", 100);
    tmCmd = formparts::Timer(this, "tmCmd", 100);
    btnOK = formparts::Button(this, "btnOK", {30, 100, 90, 30});
    bnCancel = formparts::Button(this, "bnCancel", {140, 100, 90, 30});
    // Return in the box acts as OK.
    connect(edName, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot(this, &TfmLockPassWord::RzBmpButton1Click));
    connect(bnCancel, &QPushButton::clicked, this, GuardedSlot(this, &TfmLockPassWord::bnCancelClick));
    connect(tmCheck, &QTimer::timeout, this, GuardedSlot(this, &TfmLockPassWord::tmCheckTimer));
    connect(tmCmd, &QTimer::timeout, this, GuardedSlot(this, &TfmLockPassWord::tmCmdTimer));
}

void TfmLockPassWord::FormShow()
{
    setWindowTitle(m_host.GetLanguageText("SID_UNLOCK_TITLE"));
    lblLockPassword->setText(m_host.GetLanguageText("SID_UNLOCK_PASSWORD"));
    btnOK->setText(m_host.GetLanguageText("SID_EXIT_OK"));
    bnCancel->setText(m_host.GetLanguageText("SID_EXIT_CANCEL"));
    ClearBox();
}

void TfmLockPassWord::ClearBox()
{
    edName->clear();
    edName->setFocus();
}

void TfmLockPassWord::RzBmpButton1Click()
{
    // With an empty box nothing is sent.
    if (edName->text().isEmpty()) {
        edName->setFocus();
        return;
    }
    m_host.SendCmd(CM_MCS_PASS_SUBMIT(m_host.GetUnitId(), 0, password::Bytes(edName->text())), true);
    // Both are reset before the timer starts, so a verdict or count from an earlier try is never
    // reused.
    FPollCount = 0;
    FUnlockResult = kAwaiting;
    tmCheck->start();
}

void TfmLockPassWord::tmCheckTimer()
{
    ++FPollCount;
    // The timer is stopped on each tick and restarted only while waiting, so each verdict is
    // handled once.
    tmCheck->stop();
    switch (FUnlockResult) {
    case 0:
        m_host.ShowMessageBox(QStringLiteral("Password Error!!"), true);
        ClearBox();
        break;
    case 1:
        tmCmd->start();
        break;
    case kAwaiting:
        // FPollCount counts ticks from 1; with kMaxPolls 30, ticks 1-30 re-arm the timer and tick
        // 31 times out.
        if (FPollCount <= kMaxPolls) {
            tmCheck->start();
        } else {
            m_host.ShowMessageBox(QStringLiteral("Check Time Out!"), false);
            // Clicking Cancel runs bnCancelClick, so a timeout disconnects exactly as the user's
            // Cancel does.
            bnCancel->click();
        }
        break;
    default:
        break;
    }
}

void TfmLockPassWord::tmCmdTimer()
{
    tmCmd->stop();
    // The slot request goes out before the dialog accepts.
    m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_GET_PRESET_SLOTS), false);
    QDialog::accept();
}

void TfmLockPassWord::StopPoll()
{
    tmCheck->stop();
    tmCmd->stop();
}

void TfmLockPassWord::bnCancelClick()
{
    // A verdict arriving after Cancel must not continue the chain.
    StopPoll();
    m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_DISCONNECT), true);
    m_host.StartDisconnect();
    QDialog::reject();
}

void TfmLockPassWord::reject()
{
    // Escape and the close box release the unit the same way as Cancel.
    bnCancelClick();
}
