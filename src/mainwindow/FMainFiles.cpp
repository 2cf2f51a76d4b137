// The preset lists the hub serves: their names and what they ask of it.
#include "mainwindow/FMain.h"

#include "dialogs/FLockSetup.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "model/PresetFiles.h"
#include "model/PresetTransfer.h"
#include "platform/widgets/FileDialogSeam.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/ModalSeam.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QTimer>

namespace {
constexpr int kUploadSaveMs = 300;
} // namespace

void TfmMain::CreatePresetDialogs()
{
    FPresetNames = std::make_unique<PresetListNames>(*FForms.fmRecallPreset, *FForms.fmStorePreset);

    const int uploadMs = FOptions.uploadSaveMs >= 0 ? FOptions.uploadSaveMs : kUploadSaveMs;
    tmUpload = new QTimer(this);
    tmUpload->setObjectName(QStringLiteral("tmUpload"));
    tmUpload->setInterval(uploadMs);
    tmUpload->setSingleShot(true);
    connect(tmUpload, &QTimer::timeout, this, GuardedSlot([this] { FFiles->tmUploadTimer(); }));
}

PresetNameSink& TfmMain::PresetNames()
{
    return *FPresetNames;
}

void TfmMain::StorePreset(int slotIndex, const QByteArray& name14)
{
    // The store list shows the new name either way; offline nothing was
    // stored, and the user is told so.
    if (!FTransfer->RequireLink())
        return;
    FTransfer->StorePreset(slotIndex, std::string_view(name14.constData(), std::size_t(name14.size())));
}

void TfmMain::RecallPreset(int presetNumber)
{
    FTransfer->RecallPreset(presetNumber);
}
