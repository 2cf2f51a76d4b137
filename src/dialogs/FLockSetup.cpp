/*
 * Dialog that sends a new lock password to the unit and then disconnects. FormShow loads the
 * offered default password with all of it selected. OK sends the set-lock command and starts
 * tmClose, whose first tick stops itself, starts the host's disconnect and closes the dialog. Exit
 * closes without sending anything.
 */
#include "dialogs/FLockSetup.h"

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

TfmLockSetup::TfmLockSetup(LockDialogHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName("fmLockSetup");
    setFixedSize(260, 150);
    SetFormPosition(this, TPosition::poScreenCenter);
    edName = password::MakeBox(this, password::Echo::Clear);
    edName->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    lblLockPassword = password::MakeCaption(this);
    tmClose = formparts::Timer(this, "tmClose", 100);
    btnExit = formparts::Button(this, "btnExit", {140, 100, 90, 30});
    btnOK = formparts::Button(this, "btnOK", {30, 100, 90, 30});
    // Return in the box acts as OK.
    connect(edName, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot(this, &TfmLockSetup::RzBmpButton1Click));
    connect(btnExit, &QPushButton::clicked, this, GuardedSlot(this, &TfmLockSetup::btnExitClick));
    connect(tmClose, &QTimer::timeout, this, GuardedSlot(this, &TfmLockSetup::tmCloseTimer));
}

void TfmLockSetup::FormShow()
{
    setWindowTitle(m_host.GetLanguageText("SID_LOCK_TITLE"));
    lblLockPassword->setText(m_host.GetLanguageText("SID_LOCK_PASSWORD"));
    btnExit->setText(m_host.GetLanguageText("SID_EXIT"));
    btnOK->setText(m_host.GetLanguageText("SID_SET"));
    edName->setText(QLatin1String(password::kOffered));
    edName->setFocus();
    // With the text selected, the first keystroke replaces the offered password.
    edName->selectAll();
}

void TfmLockSetup::RzBmpButton1Click()
{
    m_host.SendCmd(CM_MCS_SET_LOCK(m_host.GetUnitId(), password::Bytes(edName->text())), true);
    // Closing and disconnecting wait for tmClose's tick rather than happening here.
    tmClose->start();
}

void TfmLockSetup::btnExitClick()
{
    // Exit only closes; no command is sent and no disconnect starts.
    close();
}

void TfmLockSetup::tmCloseTimer()
{
    tmClose->stop();
    m_host.StartDisconnect();
    close();
}
