#include "mainwindow/MainFiles.h"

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

void MainFiles::StorePresetClick()
{
    modal::ShowModal(m_hub.FForms.fmStorePreset);
}

void MainFiles::RecallPresetClick()
{
    modal::ShowModal(m_hub.FForms.fmRecallPreset);
}

void MainFiles::LockSetupClick()
{
    modal::ShowModal(m_hub.FForms.fmLockSetup);
}

void MainFiles::OpenClick()
{
    const QString path = filedialog::Open(&m_hub, QLatin1String(kPresetFilter));
    if (path.isEmpty())
        return;
    UpdatingGuard filling(m_hub.FUpdatingControls);
    m_hub.FTransfer->OpenPresetFile(path);
    // The response plots are redrawn with the main window's pages.
}

void MainFiles::SaveClick()
{
    const QString path = filedialog::Save(&m_hub, QLatin1String(kPresetFilter));
    if (path.isEmpty())
        return;
    m_hub.FTransfer->SavePresetFile(presetfile::FormFileName(path, QStringLiteral("prs")));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

void MainFiles::UploadClick()
{
    m_hub.FTransfer->UploadUnitFile();
}

void MainFiles::DownloadClick()
{
    if (!m_hub.FTransfer->RequireLink())
        return;
    const QString path = filedialog::Open(&m_hub, QLatin1String(kUnitFilter));
    if (path.isEmpty())
        return;
    m_hub.FTransfer->DownloadUnitFile(path);
}

// The upload has read every stored slot: the file is written now.
void MainFiles::tmUploadTimer()
{
    m_hub.tmUpload->stop();
    const QString path = filedialog::Save(&m_hub, QLatin1String(kUnitFilter));
    if (!path.isEmpty())
        m_hub.FTransfer->SaveUnitFile(presetfile::FormFileName(path, QStringLiteral("unt")));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The meters start again a moment later, without holding the window.
    QTimer::singleShot(m_hub.tmUpload->interval(), &m_hub, [this] {
        if (m_hub.IsLinkUp())
            m_hub.tmInLevelDet->start();
    });
}
