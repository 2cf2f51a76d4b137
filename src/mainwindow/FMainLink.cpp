// Connection state of the main window: sending, reply routing, handshake,
// identity check, lock-status step and going offline.
#include "mainwindow/FMain.h"
#include "mainwindow/MainUsb.h"

#include "dialogs/FInformation.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "model/PresetTransfer.h"
#include "model/McsCommands.h"
#include "platform/widgets/ModalSeam.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>

namespace {
using namespace mcs;

const char* const kUnitType = "ZOLKTOLVEN88";
const char* const kUnitVersion = "ZOLKTOLVEN88 V013";

// Payload bytes a reply handler of this window reads; a shorter reply is dropped.
int MinimumPayload(std::uint8_t code)
{
    switch (code) {
    case MCS_GET_LOCK_STATUS: return 6;
    case MCS_PASS_SUBMIT: return 2;
    case MCS_GET_PRESET_NUMBER:
    case MCS_CODEC_REG: return 1;
    default: return 0;
    }
}
} // namespace

TLinkPort* TfmMain::OpenLink() const
{
    if (FCommLink)
        return FCommLink.get();
    if (FUsbLink)
        return FUsbLink.get();
    return FNetLink.get();
}

void TfmMain::SendCmd(const LCmd& command, bool append, std::uint8_t mode)
{
    TLinkPort* link = OpenLink();
    if (link == nullptr)
        return;
    link->SendFrame(command.Pack(mode), append, command.CoalesceKey());
}

void TfmMain::SetLinkTimeout(int ms)
{
    if (TLinkPort* link = OpenLink())
        link->SetTimeout(ms);
}

void TfmMain::SetLinkRetryLimit(int count)
{
    if (TLinkPort* link = OpenLink())
        link->SetRetryLimit(count);
}

void TfmMain::SuspendLinkKeepAlive(bool suspend)
{
    if (TLinkPort* link = OpenLink())
        link->SuspendKeepAlive(suspend);
}

void TfmMain::SetUnitId(int id)
{
    if (id == FUnitId || id < 1 || id > 250)
        return;
    FUnitId = id;
    lbShowIdNumber->setText(QStringLiteral("ID : ") + QString::number(id));
    if (fmNetworkSetup != nullptr)
        fmNetworkSetup->ShowUnitId();
    if (TLinkPort* link = OpenLink())
        link->SetPollUnitId(static_cast<std::uint8_t>(id));
}

void TfmMain::WMLinkFrame(const ByteVector& frame, std::uint32_t roundTripMs)
{
    WMLinkReply(frame, roundTripMs, kAnsweredUnknown);
}

void TfmMain::WMLinkReply(const ByteVector& frame, std::uint32_t /*roundTripMs*/, int answeredCommand)
{
    const LCmd reply(frame, LCmd::kFramed);
    if (!reply.IsValid())
        return;
    const ByteVector payload = reply.GetPayload();
    const std::uint8_t code = reply.GetCommand();

    if ((FCommLink || FNetLink) && reply.GetId() != FUnitId) {
        tmComScan->start();
        return;
    }
    if (FUsbLink)
        SetUnitId(reply.GetId());

    if (static_cast<int>(payload.size()) < MinimumPayload(code)) {
        const char* prefix = FCommLink ? "COM R short " : FUsbLink ? "USB R short " : "NET R short ";
        AddTrafficLine(TrafficLine(prefix, frame.data(), static_cast<int>(frame.size())));
        return;
    }

    // A step goes on only on the answer to its own request: a unit that
    // answers twice must not run it twice.
    switch (code) {
    case MCS_CONNECT:
        if (AnswersRequest(answeredCommand, MCS_CONNECT))
            OnHandshakeReply();
        break;
    case MCS_GET_IDENTITY:
        if (!AnswersRequest(answeredCommand, MCS_GET_IDENTITY))
            break;
        if (fmNetwork != nullptr)
            fmNetwork->ReportConnectResult(1);
        OnIdentityReply(payload);
        break;
    case MCS_GET_LOCK_STATUS:
        if (AnswersRequest(answeredCommand, MCS_GET_LOCK_STATUS))
            OnLockStatusReply(payload);
        break;
    case MCS_PASS_SUBMIT:
        if (payload[0] == 0 && AnswersRequest(answeredCommand, MCS_PASS_SUBMIT)) {
            FTransfer->OnUnlockResult(payload[1]);
            FForms.fmLockPassWord->SetUnlockResult(payload[1]);
        }
        break;
    default:
        // The acknowledgements of setters find no pending step; the meters
        // add their replies here.
        RouteTransferReply(code, reply.GetId(), payload, answeredCommand);
        break;
    }
}

void TfmMain::OnHandshakeReply()
{
    SetLinkTimeout(100);
    FHandshaking = false;
    FLinkUp = true;
    rzcIpAddress->setEnabled(false);
    sbIpScan->setEnabled(false);
    SendCmd(CM_MCS_CMD(GetUnitId(), MCS_GET_IDENTITY), true);
    SuspendLinkKeepAlive(false);
    SetLinkRetryLimit(3);
    SetLinkTimeout(5000);
}

void TfmMain::OnIdentityReply(const ByteVector& payload)
{
    // One character per byte; only the ASCII identity is compared.
    const QString identity = QString::fromLatin1(reinterpret_cast<const char*>(payload.data()),
                                                 static_cast<qsizetype>(payload.size()));
    const char* errorKey = nullptr;
    if (identity.left(12) != QLatin1String(kUnitType))
        errorKey = "SID_INFO_ERROR_UNIT";
    else if (identity.size() < 17 || identity.left(17) != QLatin1String(kUnitVersion))
        errorKey = "SID_INFO_ERROR_VERSION";

    if (errorKey != nullptr) {
        SendCmd(CM_MCS_CMD(GetUnitId(), MCS_DISCONNECT), true);
        SuspendLinkKeepAlive(true);
        if (fmNetwork != nullptr)
            fmNetwork->hide();
        fmInformation->lbMessage->setText(GetLanguageText(QLatin1String(errorKey)));
        FLinkUp = false;
        // A reply handler opens no modal window: the link's worker waits for
        // it, and the disconnect must reach the unit while the box is up.
        QTimer::singleShot(0, this, [this] {
            modal::ShowModal(fmInformation);
            tmDisconnect->start();
        });
        return;
    }

    rzbMenuLink->SetCaption(GetLanguageText(QStringLiteral("SID_ONLINE")));
    Connect->setText(GetLanguageText(QStringLiteral("SID_DISCONNECT")));
    Connected->setText(GetLanguageText(QStringLiteral("SID_DISCONNECT")));
    SetProgramCaption();
    if (FCommLink)
        lbShowIp->setText(FComPortName);
    else if (FUsbLink)
        lbShowIp->setText(QStringLiteral("USB"));
    else
        lbShowIp->setText(QStringLiteral("IP : ") + UnitIpDotted());
    rzbMenuLink->SetDown(true);
    FIdentified = true;
    SetLinkTimeout(FUsbLink ? 5000 : 1000);
    SendCmd(CM_MCS_CMD(GetUnitId(), MCS_GET_LOCK_STATUS), true);
}

void TfmMain::OnLockStatusReply(const ByteVector& payload)
{
    if (payload[5] != 0) {
        FTransfer->SetAckState(PresetTransfer::kAckLockPrompt);
        tmLockPrompt->setInterval(FNetLink ? 1200 : 100);
        tmLockPrompt->start();
        return;
    }
    SendCmd(CM_MCS_CMD(GetUnitId(), MCS_GET_PRESET_SLOTS), false);
}

void TfmMain::tmLockPromptTimer()
{
    tmLockPrompt->stop();
    if (FTransfer->AckState() == PresetTransfer::kAckLockPrompt)
        modal::ShowModal(FForms.fmLockPassWord);
}

void TfmMain::StartDisconnect()
{
    tmDisconnect->start();
}

void TfmMain::ShowMessageBox(const QString& text, bool /*information*/)
{
    modal::ShowMessage(this, windowTitle(), text);
}

void TfmMain::WMLinkError(int code, std::uint8_t /*unitId*/)
{
    if (code == 0 && FHandshaking) {
        if (FCommLink)
            DropLink(FCommLink);
        else if (FUsbLink)
            DropLink(FUsbLink);
        else if (FNetLink)
            DropLink(FNetLink);
        if (fmNetwork != nullptr)
            fmNetwork->ReportConnectResult(0);
    }
    if (!FLinkUp)
        return;
    GoOffline();
    if (fmNetwork == nullptr)
        return;
    fmNetwork->pbScan->setValue(0);
    fmNetwork->ReportLinkBroken();
    if (!fmNetwork->isVisible())
        modal::ShowModal(fmNetwork);
}

void TfmMain::GoOffline()
{
    if (FCommLink) {
        DropLink(FCommLink);
    } else if (FUsbLink) {
        DropLink(FUsbLink);
    } else if (FNetLink) {
        DropLink(FNetLink);
        if (ClientSocket->state() != QAbstractSocket::UnconnectedState)
            ClientSocket->abort();
        FPendingTcp.clear();
        FNetFrames.ResetStream();
    }
    // No step left pending by the lost link may continue on a new one.
    FTransfer->Reset();
    if (fmNetwork == nullptr || !fmNetwork->LastAttemptSucceeded())
        return;

    QDir::setCurrent(QCoreApplication::applicationDirPath());
    FLinkUp = false;
    FUsb->HidEnumerate();
    Connect->setText(GetLanguageText(QStringLiteral("SID_CONNECT")));
    Connected->setText(GetLanguageText(QStringLiteral("SID_CONNECT")));
    rzbMenuLink->SetCaption(GetLanguageText(QStringLiteral("SID_OFFLINE")));
    SetProgramCaption();
    rzcIpAddress->setEnabled(true);
    sbIpScan->setEnabled(true);
    lbShowIp->setText(QStringLiteral("Disconnected"));
    rzbMenuLink->setEnabled(true);
    Connect->setEnabled(true);
    Connected->setEnabled(true);
    rzbMenuLink->SetDown(false);
    FIdentified = false;
    setEnabled(true);
    tmInLevelDet->stop();
    ResetMeters();
    FDanteRefreshPending = true;
    StopMipsFlash();
    FMipsFlashCount = 0;
}

// The link may be the one whose reply is being handled, so it is closed now
// and deleted once control is back in the event loop.
void TfmMain::DropLink(std::unique_ptr<TLinkPort>& link)
{
    if (!link)
        return;
    std::unique_ptr<TLinkPort> closing = std::move(link);
    closing->Close();
    FRetiredLinks.push_back(std::move(closing));
    QTimer::singleShot(0, this, [this] { FRetiredLinks.clear(); });
}

void TfmMain::tmDisconnectTimer()
{
    tmDisconnect->stop();
    if (!HasAnyLink())
        return;
    GoOffline();
    if (fmNetwork != nullptr)
        fmNetwork->ReportLinkBroken();
}

void TfmMain::tmComScanTimer()
{
    tmComScan->stop();
    if (fmNetwork == nullptr || !fmNetwork->isVisible())
        return;
    for (auto* link : {&FCommLink, &FUsbLink, &FNetLink}) {
        if (*link) {
            DropLink(*link);
            fmNetwork->ReportConnectResult(0);
        }
    }
}

void TfmMain::rzbMenuLinkClick()
{
    rzbMenuLink->setEnabled(false);
    Connect->setEnabled(false);
    Connected->setEnabled(false);
    rzbMenuLink->SetDown(false);
    if (!FIdentified) {
        fmNetwork->btnOK->click();
        Connect->setText(GetLanguageText(QStringLiteral("SID_DISCONNECT")));
        Connected->setText(GetLanguageText(QStringLiteral("SID_DISCONNECT")));
        modal::ShowModal(fmNetwork);
        return;
    }
    SendCmd(CM_MCS_CMD(GetUnitId(), MCS_DISCONNECT), true);
    Connect->setText(GetLanguageText(QStringLiteral("SID_CONNECT")));
    Connected->setText(GetLanguageText(QStringLiteral("SID_CONNECT")));
    tmDisconnect->start();
}
