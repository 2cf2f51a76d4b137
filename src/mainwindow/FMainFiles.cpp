// The File menu (preset and unit files), the preset lists and the lock
// set-up, as the main window opens them.
#include "mainwindow/FMain.h"

#include "dialogs/FLockSetup.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "model/PresetFiles.h"
#include "model/PresetTransfer.h"
#include "platform/widgets/FileDialogSeam.h"
#include "platform/widgets/ModalSeam.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QTimer>

namespace {
const char* const kPresetFilter = "*.prs|*.prs";
const char* const kUnitFilter = "*.unt|*.unt";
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
    connect(tmUpload, &QTimer::timeout, this, &TfmMain::tmUploadTimer);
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

void TfmMain::StorePresetClick()
{
    modal::ShowModal(FForms.fmStorePreset);
}

void TfmMain::RecallPresetClick()
{
    modal::ShowModal(FForms.fmRecallPreset);
}

void TfmMain::LockSetupClick()
{
    modal::ShowModal(FForms.fmLockSetup);
}

void TfmMain::OpenClick()
{
    const QString path = filedialog::Open(this, QLatin1String(kPresetFilter));
    if (path.isEmpty())
        return;
    UpdatingGuard filling(FUpdatingControls);
    FTransfer->OpenPresetFile(path);
    // The response plots are redrawn with the main window's pages.
}

void TfmMain::SaveClick()
{
    const QString path = filedialog::Save(this, QLatin1String(kPresetFilter));
    if (path.isEmpty())
        return;
    FTransfer->SavePresetFile(presetfile::FormFileName(path, QStringLiteral("prs")));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

void TfmMain::UploadClick()
{
    FTransfer->UploadUnitFile();
}

void TfmMain::DownloadClick()
{
    if (!FTransfer->RequireLink())
        return;
    const QString path = filedialog::Open(this, QLatin1String(kUnitFilter));
    if (path.isEmpty())
        return;
    FTransfer->DownloadUnitFile(path);
}

// The upload has read every stored slot: the file is written now.
void TfmMain::tmUploadTimer()
{
    tmUpload->stop();
    const QString path = filedialog::Save(this, QLatin1String(kUnitFilter));
    if (!path.isEmpty())
        FTransfer->SaveUnitFile(presetfile::FormFileName(path, QStringLiteral("unt")));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The meters start again a moment later, without holding the window.
    QTimer::singleShot(tmUpload->interval(), this, [this] {
        if (IsLinkUp())
            tmInLevelDet->start();
    });
}
