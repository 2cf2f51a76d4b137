/*
 * Connects the matrix page's input and output name labels to the channel-name dialog, and fills
 * the echo-cancellation and test-signal dialogs from the unit's parameter image. Connect must run
 * before any label click can reach lbMatrixChNameInAClick, and each click runs through Guarded.
 * ShowDialogsImage and OnCodecReply write only into dialogs the hub already holds and skip any
 * that is null.
 */
#include "mainwindow/UnitDialogs.h"

#include "mainwindow/FMain.h"
#include "model/Lunitcontrol.h"
#include "platform/SlotGuard.h"
#include "platform/AnsiText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ModalSeam.h"

namespace {
// Index 0 gives 'A', so the input loop names labels A-X (0-23) and the output loop names A-P
// (0-15).
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}
} // namespace

void UnitDialogs::Connect()
{
    // The Aux and Eff name labels open nothing.
    auto label = [this](const QString& name) {
        // A name the window has no Label for is skipped, so that label gets no click handler.
        if (auto* l = m_hub.Find<Label>(name))
            l->OnClick = [this](QObject* sender) { Guarded([this, sender] { lbMatrixChNameInAClick(sender); }); };
    };
    for (int i = 0; i < 24; ++i)
        label(QStringLiteral("lbMatrixChNameIn") + Letter(i));
    for (int i = 0; i < 16; ++i)
        label(QStringLiteral("lbMatrixChNameOut") + Letter(i));
}

void UnitDialogs::lbMatrixChNameInAClick(QObject* sender)
{
    // A sender that is not a Label, or a channel-name dialog that does not exist yet, ends the
    // click without showing anything.
    auto* label = dynamic_cast<Label*>(sender);
    TfmChannelName* dialog = m_hub.Dialogs().fmChannelName;
    if (label == nullptr || dialog == nullptr)
        return;
    dialog->SetChannel(label->Tag);
    // The label shows the stored name; while it does, the dialog gets the
    // stored bytes themselves, so an unedited name goes back unchanged.
    dialog->SetEditName(WideToAnsiKeeping(label->Caption(), m_hub.StoredChannelName(label->Tag)));
    modal::ShowModal(dialog);
}

void UnitDialogs::ShowDialogsImage()
{
    const LUnitControl& unit = m_hub.UnitControl();
    if (TfmAec* aec = m_hub.Dialogs().fmAec) {
        aec->SetUpdatingControls(true);
        aec->ShowAecParams(unit.GetAecParams());
        aec->SetUpdatingControls(false);
    }
    if (TfmTest* test = m_hub.Dialogs().fmTest)
        test->ShowTestSignal(unit.GetTestSignalKind(), unit.GetTestSineIndex());
}

void UnitDialogs::OnCodecReply(std::span<const std::uint8_t> payload)
{
    // An empty reply has no byte 0 to read, so it is dropped and the dialog keeps its last value.
    if (payload.empty())
        return;
    if (TfmAec* aec = m_hub.Dialogs().fmAec)
        aec->ShowCodecData(payload[0]);
}
