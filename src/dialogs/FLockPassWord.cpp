#include "dialogs/FLockPassWord.h"

#include "dialogs/PasswordBox.h"
#include "dialogs/PresetDialogHost.h"
#include "model/McsCommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TfmLockPassWord::TfmLockPassWord(LockDialogHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName("fmLockPassWord");
    setFixedSize(260, 150);
    edName = password::MakeBox(this);
    edName->setGeometry(80, 50, 100, 26);
    // Shows what is expected without being text that could be submitted.
    edName->setPlaceholderText(QStringLiteral("****"));
    lblLockPassword = new QLabel(this);
    lblLockPassword->setObjectName("lblLockPassword");
    lblLockPassword->setAlignment(Qt::AlignCenter);
    lblLockPassword->setGeometry(10, 16, 240, 24);
    tmCheck = new QTimer(this);
    tmCheck->setObjectName("tmCheck");
    tmCheck->setInterval(100);
    tmCheck->setSingleShot(true);
    tmCmd = new QTimer(this);
    tmCmd->setObjectName("tmCmd");
    tmCmd->setInterval(100);
    tmCmd->setSingleShot(true);
    btnOK = new QPushButton(this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(30, 100, 90, 30);
    bnCancel = new QPushButton(this);
    bnCancel->setObjectName("bnCancel");
    bnCancel->setGeometry(140, 100, 90, 30);
    for (QPushButton* b : {btnOK, bnCancel})
        b->setAutoDefault(false);
    connect(edName, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    connect(btnOK, &QPushButton::clicked, this, &TfmLockPassWord::RzBmpButton1Click);
    connect(bnCancel, &QPushButton::clicked, this, &TfmLockPassWord::bnCancelClick);
    connect(tmCheck, &QTimer::timeout, this, &TfmLockPassWord::tmCheckTimer);
    connect(tmCmd, &QTimer::timeout, this, &TfmLockPassWord::tmCmdTimer);
}

void TfmLockPassWord::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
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
    if (edName->text().isEmpty()) {
        edName->setFocus();
        return;
    }
    m_host.SendCmd(CM_MCS_PASS_SUBMIT(m_host.GetUnitId(), 0, password::Bytes(edName->text())), true);
    FPollCount = 0;
    FUnlockResult = kAwaiting;
    tmCheck->start();
}

void TfmLockPassWord::tmCheckTimer()
{
    ++FPollCount;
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
        if (FPollCount <= kMaxPolls) {
            tmCheck->start();
        } else {
            m_host.ShowMessageBox(QStringLiteral("Check Time Out!"), false);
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
    bnCancelClick();
}
