// Connection state of the main window: reply routing, handshake, identity
// check, lock-status step, link errors and going offline.
#include "mainwindow/MainLink.h"

#include "mainwindow/FMain.h"
#include "mainwindow/UnitDialogs.h"
#include "mainwindow/meters/LevelReplies.h"
#include "mainwindow/meters/MainMeters.h"
#include "dialogs/FInformation.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "model/PresetTransfer.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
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
    // OnReply runs this check before any handler. That keeps the fixed indexes in bounds:
    // payload[5] for the lock status, payload[0] and payload[1] for the password reply. Codes not
    // listed here need no minimum.
    switch (code) {
    case MCS_GET_LOCK_STATUS: return 6;
    case MCS_PASS_SUBMIT: return 2;
    case MCS_GET_PRESET_NUMBER:
    case MCS_CODEC_REG: return 1;
    case MCS_GET_IN_LEVELS: return int(meters::kInputLevelsBytes);
    case MCS_GET_OUT_LEVELS: return int(meters::kOutputLevelsBytes);
    case MCS_GATE_LEVELS: return int(meters::kGateLevelsBytes);
    case MCS_DSP_READ: return int(meters::kDspReadBytes);
    default: return 0;
    }
}
} // namespace

BmpButton& MainLink::LinkButton() const
{
    return *m_hub.Find<BmpButton>(QStringLiteral("rzbMenuLink"));
}

MenuItem& MainLink::Item(const char* name) const
{
    return *m_hub.Find<MenuItem>(QLatin1String(name));
}

QLabel& MainLink::Label(const char* name) const
{
    return *m_hub.Find<QLabel>(QLatin1String(name));
}

void MainLink::OnReply(const ByteVector& frame, std::uint32_t /*roundTripMs*/, int answeredCommand)
{
    // A frame that does not parse is dropped without a traffic line.
    const LCmd reply(frame, LCmd::kFramed);
    if (!reply.IsValid())
        return;
    const ByteVector payload = reply.GetPayload();
    const std::uint8_t code = reply.GetCommand();

    // On a serial or network link, a reply from another unit id is not handled. It restarts the
    // com-scan timer, which drops the link if the network dialog is still showing.
    if ((m_hub.FCommLink || m_hub.FNetLink) && reply.GetId() != m_hub.FUnitId) {
        m_hub.tmComScan->start();
        return;
    }
    // Over USB the unit id is learned from each reply instead of being checked.
    if (m_hub.FUsbLink)
        m_hub.SetUnitId(reply.GetId());

    if (static_cast<int>(payload.size()) < MinimumPayload(code)) {
        // The prefix names the link kind, so short replies from different links can be told apart
        // in the traffic log.
        const char* prefix = m_hub.FCommLink ? "COM R short " : m_hub.FUsbLink ? "USB R short " : "NET R short ";
        m_hub.AddTrafficLine(TrafficLine(prefix, frame.data(), static_cast<int>(frame.size())));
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
        // The network dialog is told the connect worked as soon as the identity answers, before
        // the identity is checked; a mismatch below still takes the link down.
        if (m_hub.FForms.fmNetwork != nullptr)
            m_hub.FForms.fmNetwork->ReportConnectResult(1);
        OnIdentityReply(payload);
        break;
    case MCS_GET_LOCK_STATUS:
        if (AnswersRequest(answeredCommand, MCS_GET_LOCK_STATUS))
            OnLockStatusReply(payload);
        break;
    case MCS_PASS_SUBMIT:
        // payload[1] is the unlock result. The transfer and the password dialog both get it, but
        // only when payload[0] is zero and the reply answers this request.
        if (payload[0] == 0 && AnswersRequest(answeredCommand, MCS_PASS_SUBMIT)) {
            m_hub.FTransfer->OnUnlockResult(payload[1]);
            m_hub.FForms.fmLockPassWord->SetUnlockResult(payload[1]);
        }
        break;
    case MCS_CODEC_REG:
        // Codec replies go to the unit dialogs without checking which request they answer.
        m_hub.UnitDialogRole().OnCodecReply(payload);
        break;
    default:
        // The acknowledgements of setters find no pending step.
        if (!m_hub.FMeters->OnReply(code, payload))
            m_hub.RouteTransferReply(code, reply.GetId(), payload, answeredCommand);
        break;
    }
}

// Marks the link up and no longer handshaking, and locks the address list and scan button while
// connected. It then asks for the identity and resumes the keep-alive with 3 retries and a 5000 ms
// timeout.
void MainLink::OnHandshakeReply()
{
    m_hub.SetLinkTimeout(100);
    m_hub.FHandshaking = false;
    m_hub.FLinkUp = true;
    m_hub.Find<QComboBox>(QStringLiteral("rzcIpAddress"))->setEnabled(false);
    m_hub.Find<BmpButton>(QStringLiteral("sbIpScan"))->setEnabled(false);
    m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), MCS_GET_IDENTITY), true);
    m_hub.SuspendLinkKeepAlive(false);
    m_hub.SetLinkRetryLimit(3);
    m_hub.SetLinkTimeout(5000);
}

void MainLink::OnIdentityReply(const ByteVector& payload)
{
    // One character per byte; only the ASCII identity is compared.
    const QString identity = QString::fromLatin1(reinterpret_cast<const char*>(payload.data()),
                                                 static_cast<qsizetype>(payload.size()));
    const char* errorKey = nullptr;
    // left(12) of a shorter identity is the whole string, so a short reply counts as the wrong
    // unit. One that matches the type but has only 14 characters reports a version error.
    if (identity.left(12) != QLatin1String(kUnitType))
        errorKey = "SID_INFO_ERROR_UNIT";
    else if (identity.size() < 17 || identity.left(17) != QLatin1String(kUnitVersion))
        errorKey = "SID_INFO_ERROR_VERSION";

    if (errorKey != nullptr) {
        // The unit is told to disconnect and the keep-alive is stopped before the message is
        // shown, so nothing more is sent while the user reads it.
        m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), MCS_DISCONNECT), true);
        m_hub.SuspendLinkKeepAlive(true);
        if (m_hub.FForms.fmNetwork != nullptr)
            m_hub.FForms.fmNetwork->hide();
        m_hub.FForms.fmInformation->lbMessage->setText(m_hub.GetLanguageText(QLatin1String(errorKey)));
        m_hub.FLinkUp = false;
        // A reply handler opens no modal window: the link's worker waits for
        // it, and the disconnect must reach the unit while the box is up.
        QTimer::singleShot(0, &m_hub, GuardedSlot([this] {
            modal::ShowModal(m_hub.FForms.fmInformation);
            // Only after the box closes does tmDisconnect take the window offline.
            m_hub.tmDisconnect->start();
        }));
        return;
    }

    // Identity accepted: the link button and both Connect items switch to their connected
    // captions, and lbShowIp names the port, USB or the unit's IP address.
    LinkButton().SetCaption(m_hub.GetLanguageText(QStringLiteral("SID_ONLINE")));
    Item("Connect").setText(m_hub.GetLanguageText(QStringLiteral("SID_DISCONNECT")));
    Item("Connected").setText(m_hub.GetLanguageText(QStringLiteral("SID_DISCONNECT")));
    m_hub.SetProgramCaption();
    if (m_hub.FCommLink)
        Label("lbShowIp").setText(m_hub.FComPortName);
    else if (m_hub.FUsbLink)
        Label("lbShowIp").setText(QStringLiteral("USB"));
    else
        Label("lbShowIp").setText(QStringLiteral("IP : ") + m_hub.UnitIpDotted());
    LinkButton().SetDown(true);
    m_hub.FIdentified = true;
    // USB waits 5000 ms for replies, the other links 1000 ms; then the lock status is asked, which
    // leads on to the preset slots.
    m_hub.SetLinkTimeout(m_hub.FUsbLink ? 5000 : 1000);
    m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), MCS_GET_LOCK_STATUS), true);
}

void MainLink::OnLockStatusReply(const ByteVector& payload)
{
    // A nonzero payload[5] means the unit is locked. The password box is not opened here but from
    // tmLockPrompt, after 1200 ms on the network or 100 ms on other links.
    if (payload[5] != 0) {
        m_hub.FTransfer->SetAckState(PresetTransfer::kAckLockPrompt);
        m_hub.tmLockPrompt->setInterval(m_hub.FNetLink ? 1200 : 100);
        m_hub.tmLockPrompt->start();
        return;
    }
    // Unlocked: the handshake goes on to the preset slot request.
    m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), MCS_GET_PRESET_SLOTS), false);
}

void MainLink::tmLockPromptTimer()
{
    // Stopped first so the prompt fires once. If GoOffline reset the transfer in the meantime, the
    // ack state has changed and no box opens.
    m_hub.tmLockPrompt->stop();
    if (m_hub.FTransfer->AckState() == PresetTransfer::kAckLockPrompt)
        modal::ShowModal(m_hub.FForms.fmLockPassWord);
}

void MainLink::OnLinkError(int code, std::uint8_t /*unitId*/)
{
    // Code 0 while still handshaking means the unit never answered. The open link is dropped and
    // the network dialog is told the attempt failed.
    if (code == 0 && m_hub.FHandshaking) {
        if (m_hub.FCommLink)
            m_hub.DropLink(m_hub.FCommLink);
        else if (m_hub.FUsbLink)
            m_hub.DropLink(m_hub.FUsbLink);
        else if (m_hub.FNetLink)
            m_hub.DropLink(m_hub.FNetLink);
        if (m_hub.FForms.fmNetwork != nullptr)
            m_hub.FForms.fmNetwork->ReportConnectResult(0);
    }
    // Errors before the link was up end here; once it was up the window goes offline and the
    // network dialog reopens showing the broken link.
    if (!m_hub.FLinkUp)
        return;
    GoOffline();
    if (m_hub.FForms.fmNetwork == nullptr)
        return;
    m_hub.FForms.fmNetwork->pbScan->setValue(0);
    m_hub.FForms.fmNetwork->ReportLinkBroken();
    if (!m_hub.FForms.fmNetwork->isVisible())
        modal::ShowModal(m_hub.FForms.fmNetwork);
}

void MainLink::GoOffline()
{
    // Only one link kind is dropped, checked serial, USB, network. The network case also aborts
    // the TCP socket and discards queued frames and any partly read stream.
    if (m_hub.FCommLink) {
        m_hub.DropLink(m_hub.FCommLink);
    } else if (m_hub.FUsbLink) {
        m_hub.DropLink(m_hub.FUsbLink);
    } else if (m_hub.FNetLink) {
        m_hub.DropLink(m_hub.FNetLink);
        if (m_hub.ClientSocket->state() != QAbstractSocket::UnconnectedState)
            m_hub.ClientSocket->abort();
        m_hub.FPendingTcp.clear();
        m_hub.FNetFrames.ResetStream();
    }
    // No step left pending by the lost link may continue on a new one.
    m_hub.FTransfer->Reset();
    // No link is left to answer, also after an attempt that got only as far
    // as the handshake: store, recall, file and copy must work offline.
    m_hub.FLinkUp = false;
    m_hub.FHandshaking = false;
    // The window's controls are reset only when the network dialog exists and its last attempt
    // succeeded; otherwise only the link state above is cleared.
    if (m_hub.FForms.fmNetwork == nullptr || !m_hub.FForms.fmNetwork->LastAttemptSucceeded())
        return;

    // The current directory is set back to the program's, HID devices are enumerated again, and
    // the link controls get their offline captions and are enabled again.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    m_hub.FUsb->HidEnumerate();
    Item("Connect").setText(m_hub.GetLanguageText(QStringLiteral("SID_CONNECT")));
    Item("Connected").setText(m_hub.GetLanguageText(QStringLiteral("SID_CONNECT")));
    LinkButton().SetCaption(m_hub.GetLanguageText(QStringLiteral("SID_OFFLINE")));
    m_hub.SetProgramCaption();
    m_hub.Find<QComboBox>(QStringLiteral("rzcIpAddress"))->setEnabled(true);
    m_hub.Find<BmpButton>(QStringLiteral("sbIpScan"))->setEnabled(true);
    Label("lbShowIp").setText(QStringLiteral("Disconnected"));
    LinkButton().setEnabled(true);
    Item("Connect").setEnabled(true);
    Item("Connected").setEnabled(true);
    LinkButton().SetDown(false);
    m_hub.FIdentified = false;
    m_hub.setEnabled(true);
    // Level polling stops and the meters are cleared, so no reading from the lost link stays on
    // screen.
    m_hub.tmInLevelDet->stop();
    m_hub.ResetMeters();
    m_hub.FMeters->GoOffline();
}

void MainLink::tmDisconnectTimer()
{
    m_hub.tmDisconnect->stop();
    // If an error already went offline and left no link, there is nothing more to do.
    if (!m_hub.HasAnyLink())
        return;
    GoOffline();
    if (m_hub.FForms.fmNetwork != nullptr)
        m_hub.FForms.fmNetwork->ReportLinkBroken();
}

void MainLink::tmComScanTimer()
{
    m_hub.tmComScan->stop();
    // Acts only while the network dialog is visible. It drops every open link and reports a failed
    // attempt for each one.
    if (m_hub.FForms.fmNetwork == nullptr || !m_hub.FForms.fmNetwork->isVisible())
        return;
    for (auto* link : {&m_hub.FCommLink, &m_hub.FUsbLink, &m_hub.FNetLink}) {
        if (*link) {
            m_hub.DropLink(*link);
            m_hub.FForms.fmNetwork->ReportConnectResult(0);
        }
    }
}

void MainLink::rzbMenuLinkClick()
{
    // The button and both Connect items stay disabled until GoOffline enables them again.
    LinkButton().setEnabled(false);
    Item("Connect").setEnabled(false);
    Item("Connected").setEnabled(false);
    LinkButton().SetDown(false);
    // Not identified: this clicks the network dialog's OK button and shows the dialog modally.
    if (!m_hub.FIdentified) {
        m_hub.FForms.fmNetwork->btnOK->click();
        Item("Connect").setText(m_hub.GetLanguageText(QStringLiteral("SID_DISCONNECT")));
        Item("Connected").setText(m_hub.GetLanguageText(QStringLiteral("SID_DISCONNECT")));
        modal::ShowModal(m_hub.FForms.fmNetwork);
        return;
    }
    // Identified: the unit is told to disconnect, and tmDisconnect then takes the window offline.
    m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), MCS_DISCONNECT), true);
    Item("Connect").setText(m_hub.GetLanguageText(QStringLiteral("SID_CONNECT")));
    Item("Connected").setText(m_hub.GetLanguageText(QStringLiteral("SID_CONNECT")));
    m_hub.tmDisconnect->start();
}
