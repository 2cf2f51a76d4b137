// The hub's link services: sending, the link settings, the unit ID and the
// dispatch of the links' messages to the link role.
#include "mainwindow/FMain.h"
#include "mainwindow/MainUsb.h"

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


// Picks the link in a fixed order: serial first, then USB, then network. It returns null only when
// all three are empty; with both a USB and a network link present, the USB one is used.
TLinkPort* TfmMain::OpenLink() const
{
    if (FCommLink)
        return FCommLink.get();
    if (FUsbLink)
        return FUsbLink.get();
    return FNetLink.get();
}

// Without a link the command is silently dropped. The command is packed with the given mode and
// sent with its coalescing key and the append flag.
void TfmMain::SendCmd(const LCmd& command, bool append, std::uint8_t mode)
{
    TLinkPort* link = OpenLink();
    if (link == nullptr)
        return;
    link->SendFrame(command.Pack(mode), append, command.CoalesceKey());
}

// Always packed framed, unlike SendCmd; does nothing when no link exists.
void TfmMain::SendLastWord(const LCmd& command)
{
    if (TLinkPort* link = OpenLink())
        link->WriteLastWord(command.Pack(LCmd::kFramed));
}

// Like the two setters below, this acts only on the link OpenLink picks at the moment of the call,
// and does nothing without one.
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

// Accepts only IDs 1 to 250 that differ from the current one, so SetUnitId(0), SetUnitId(251) or a
// repeat of the same ID return at once. FUnitId is stored before the label, the setup dialog and
// the link's poll ID are updated.
void TfmMain::SetUnitId(int id)
{
    if (id == FUnitId || id < 1 || id > 250)
        return;
    FUnitId = id;
    if (auto* label = Find<QLabel>(QStringLiteral("lbShowIdNumber")))
        label->setText(QStringLiteral("ID : ") + QString::number(id));
    if (fmNetworkSetup != nullptr)
        fmNetworkSetup->ShowUnitId();
    if (TLinkPort* link = OpenLink())
        link->SetPollUnitId(static_cast<std::uint8_t>(id));
}

// A plain frame is passed on as a reply to no known command.
void TfmMain::WMLinkFrame(const ByteVector& frame, std::uint32_t roundTripMs)
{
    WMLinkReply(frame, roundTripMs, kAnsweredUnknown);
}

void TfmMain::StartDisconnect()
{
    // Only starts the timer; the disconnect happens when tmDisconnect fires.
    tmDisconnect->start();
}

void TfmMain::ShowMessageBox(const QString& text, bool information)
{
    modal::ShowMessage(this, windowTitle(), text,
                       information ? modal::MessageKind::Information : modal::MessageKind::Plain);
}

// The link may be the one whose reply is being handled, so it is closed now
// and deleted once control is back in the event loop.
void TfmMain::DropLink(std::unique_ptr<TLinkPort>& link)
{
    if (!link)
        return;
    // Moving ownership out first leaves the caller's pointer null before Close runs.
    std::unique_ptr<TLinkPort> closing = std::move(link);
    closing->Close();
    FRetiredLinks.push_back(std::move(closing));
    // Each drop queues a zero-delay clear that empties the whole list. Several links dropped
    // before the event loop turns are freed together, and later clears find an empty list.
    QTimer::singleShot(0, this, GuardedSlot([this] { FRetiredLinks.clear(); }));
}

void TfmMain::WMLinkReply(const ByteVector& frame, std::uint32_t roundTripMs, int answeredCommand)
{
    // The link role's reply handler runs inside Guarded, as does the error handler below.
    Guarded([&] { FLink->OnReply(frame, roundTripMs, answeredCommand); });
}

void TfmMain::WMLinkError(int code, std::uint8_t unitId)
{
    Guarded([&] { FLink->OnLinkError(code, unitId); });
}
