#include "mainwindow/MainFiles.h"

#include "mainwindow/FMain.h"

#include "dialogs/FLockSetup.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "model/PresetFiles.h"
#include "model/PresetTransfer.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/FileDialogSeam.h"
#include "platform/widgets/ModalSeam.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {
const char* const kPresetFilter = "*.prs|*.prs";
const char* const kUnitFilter = "*.unt|*.unt";
// The file written is named from the one chosen (suffix added or replaced);
// an existing file of that name is replaced only when the user says so.
QString ChooseSavePath(TfmMain& hub, const char* filter, const QString& ext)
{
    const auto text = [&hub](const char* key) { return hub.GetLanguageText(QLatin1String(key)); };
    const filedialog::ReplaceQuestion question{text("SID_FILE_EXISTS") + QLatin1Char('\n') + text("SID_FILE_REPLACE"),
                                               text("SID_YES"), text("SID_NO")};
    return filedialog::SaveFormed(&hub, QLatin1String(filter), ext,
                                  [ext](const QString& chosen) { return presetfile::FormFileName(chosen, ext); },
                                  question);
}
} // namespace

// The lists' titles are fixed English here; their own show re-captions them
// in the current language.
void MainFiles::StorePresetClick()
{
    m_hub.FForms.fmStorePreset->lPresetSelect->setText(QStringLiteral("Store Preset"));
    modal::ShowModal(m_hub.FForms.fmStorePreset);
}

void MainFiles::RecallPresetClick()
{
    m_hub.FForms.fmRecallPreset->lPresetSelect->setText(QStringLiteral("Recall Preset"));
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
    {
        UpdatingGuard filling(m_hub.FUpdatingControls);
        m_hub.FTransfer->OpenPresetFile(path);
    }
    // The response plots of the channel pages, as far as they exist in order.
    for (const auto& [base, count] : {std::pair{"fftDrawIn", 16}, std::pair{"fftDrawOut", 8}})
        for (int i = 0; i < count; ++i) {
            auto* plot = m_hub.Find<QWidget>(QLatin1String(base) + QChar(char16_t(u'A' + i)));
            if (plot == nullptr)
                break;
            plot->update();
        }
}

void MainFiles::SaveClick()
{
    const QString path = ChooseSavePath(m_hub, kPresetFilter, QStringLiteral("prs"));
    if (path.isEmpty())
        return;
    m_hub.FTransfer->SavePresetFile(path);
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

// The upload has read every stored slot: the file is written now. The
// process's current folder is left as it is (the file path is absolute).
void MainFiles::tmUploadTimer()
{
    m_hub.tmUpload->stop();
    const QString path = ChooseSavePath(m_hub, kUnitFilter, QStringLiteral("unt"));
    if (!path.isEmpty())
        m_hub.FTransfer->SaveUnitFile(path);
    // The meters start again a moment later, without holding the window.
    QTimer::singleShot(m_hub.tmUpload->interval(), &m_hub, GuardedSlot([this] {
        if (m_hub.IsLinkUp())
            m_hub.tmInLevelDet->start();
    }));
}
