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

// The file written is named from the one chosen (suffix added or replaced);
// an existing file of that name is replaced only when the user says so.
QString ChooseSavePath(QWidget* parent, const char* filter, const QString& ext)
{
    return filedialog::SaveFormed(parent, QLatin1String(filter), ext,
                                  [ext](const QString& chosen) { return presetfile::FormFileName(chosen, ext); });
}
} // namespace

void TfmMain::CreateFileMenu(QMenu* fileMenu)
{
    auto add = [&](QAction*& action, const char* name, const char* key, void (TfmMain::*handler)()) {
        action = fileMenu->addAction(GetLanguageText(QLatin1String(key)));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    add(Open, "Open", "SID_OPEN", &TfmMain::OpenClick);
    add(Save, "Save", "SID_SAVE", &TfmMain::SaveClick);
    add(Upload, "Upload", "SID_UPLOAD", &TfmMain::UploadClick);
    add(Download, "Download", "SID_DOWNLOAD", &TfmMain::DownloadClick);
    fileMenu->addSeparator();
    // Stand-ins for the Store and Recall buttons of the block diagram.
    add(StorePresetItem, "StorePreset", "SID_SAVE_PRESET", &TfmMain::StorePresetClick);
    add(RecallPresetItem, "RecallPreset", "SID_RECALL_PRESET", &TfmMain::RecallPresetClick);
    add(LockSetup, "LockSetup", "SID_LOCK_TITLE", &TfmMain::LockSetupClick);
    fileMenu->addSeparator();
}

void TfmMain::CreatePresetDialogs()
{
    fmStoreName = new TfmStoreName(*this, this);
    fmStorePreset = new TfmStorePreset(*this, *fmStoreName, this);
    fmRecallPreset = new TfmRecallPreset(*this, *fmStoreName, this);
    fmStoreName->SetLists(fmStorePreset, fmRecallPreset);
    FPresetNames = std::make_unique<PresetListNames>(*fmRecallPreset, *fmStorePreset);
    fmLockSetup = new TfmLockSetup(*this, this);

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
    modal::ShowModal(fmStorePreset);
}

void TfmMain::RecallPresetClick()
{
    modal::ShowModal(fmRecallPreset);
}

void TfmMain::LockSetupClick()
{
    modal::ShowModal(fmLockSetup);
}

void TfmMain::OpenClick()
{
    const QString path = filedialog::Open(this, QLatin1String(kPresetFilter));
    if (path.isEmpty())
        return;
    FUpdatingControls = 1;
    FTransfer->OpenPresetFile(path);
    FUpdatingControls = 0;
    // The response plots are redrawn with the main window's pages.
}

void TfmMain::SaveClick()
{
    const QString path = ChooseSavePath(this, kPresetFilter, QStringLiteral("prs"));
    if (path.isEmpty())
        return;
    FTransfer->SavePresetFile(path);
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
    const QString path = ChooseSavePath(this, kUnitFilter, QStringLiteral("unt"));
    if (!path.isEmpty())
        FTransfer->SaveUnitFile(path);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The meters start again a moment later, without holding the window.
    QTimer::singleShot(tmUpload->interval(), this, [this] {
        if (IsLinkUp())
            tmInLevelDet->start();
    });
}
