// The loading chain, preset transfers and acknowledgement steps, as the main
// window serves them.
#include "mainwindow/FMain.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/MainUsb.h"
#include "mainwindow/UnitImageView.h"

#include "dialogs/FInformation.h"
#include "dialogs/FNetworkSetup.h"
#include "dialogs/FProcess.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "model/PresetTransfer.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/InputBlocker.h"
#include "platform/widgets/ModalSeam.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

// What the transfers ask of the main window, answered by it.
class TMainTransferHost final : public PresetTransferHost
{
public:
    // Keeps a reference to the window. The progress and information forms are reached by their own
    // names rather than through the window.
    explicit TMainTransferHost(TfmMain& window) : m_w(window) {}

    // Both name setters go through PresetNames, which exists only after CreatePresetDialogs has
    // run.
    void SetRecallPresetName(int line, const std::string& name14) override
    {
        m_w.PresetNames().SetRecallPresetName(line, name14);
    }
    void SetStorePresetName(int line, const std::string& name14) override
    {
        m_w.PresetNames().SetStorePresetName(line, name14);
    }

    // Called without a mode, so the window's SendCmd default applies.
    void SendCmd(const LCmd& cmd, bool append) override { m_w.SendCmd(cmd, append); }
    std::uint8_t GetUnitId() const override { return m_w.GetUnitId(); }
    bool IsLinkUp() const override { return m_w.IsLinkUp(); }
    bool IsUsbLink() const override { return m_w.HasUsbLink(); }
    void SetLinkTimeout(int ms) override { m_w.SetLinkTimeout(ms); }
    // Polling the levels means running tmInLevelDet; stopping it halts the level requests.
    void StopLevelPoll() override { m_w.tmInLevelDet->stop(); }
    void StartLevelPoll() override { m_w.tmInLevelDet->start(); }
    void ResetMeters() override { m_w.ResetMeters(); }
    void StopMipsFlash() override { m_w.StopMipsFlash(); }

    // The status text changes only for a non-null key, and the bar is reset to 0 of maximum before
    // it is shown. A deferred show only starts tmProcessShow, so the form opens modally after its
    // 100 ms interval unless CloseProgress stops the timer first.
    void ShowProgress(const char* statusKey, int maximum, ProgressShow how) override
    {
        if (statusKey != nullptr)
            fmProcess->StatusBar->showMessage(m_w.GetLanguageText(QLatin1String(statusKey)));
        fmProcess->ProgressBar->setRange(0, maximum);
        fmProcess->ProgressBar->setValue(0);
        switch (how) {
        case ProgressShow::Deferred: m_w.tmProcessShow->start(); break;
        case ProgressShow::Modal: modal::ShowModal(fmProcess); break;
        case ProgressShow::Modeless: fmProcess->show(); break;
        }
    }
    void SetProgressPosition(int position) override { fmProcess->ProgressBar->setValue(position); }
    // The position and maximum are read back from the bar itself, so they reflect the last
    // ShowProgress and SetProgressPosition.
    int ProgressPosition() const override { return fmProcess->ProgressBar->value(); }
    int ProgressMaximum() const override { return fmProcess->ProgressBar->maximum(); }
    void CloseProgress() override
    {
        // The timer is stopped before the form closes, so a pending deferred show cannot reopen
        // it.
        m_w.tmProcessShow->stop();
        fmProcess->close();
    }
    void ClearProgressStatus() override { fmProcess->StatusBar->clearMessage(); }
    void ShowMessage(const char* key) override
    {
        // The key is translated through GetLanguageText and the text is shown in a modal box.
        fmInformation->lbMessage->setText(m_w.GetLanguageText(QLatin1String(key)));
        modal::ShowModal(fmInformation);
    }
    void ShowPresetLabels(const QString& number, const std::string& name14) override
    {
        // Each label is optional; a missing one is skipped without affecting the other.
        if (auto* label = m_w.Find<QLabel>(QStringLiteral("lbPstNum")))
            label->setText(number);
        if (auto* label = m_w.Find<QLabel>(QStringLiteral("lbPstName")))
            label->setText(PresetNameCaption(name14));
    }
    // The unit's own answer: the address is taken and shown, nothing is sent.
    void SetUnitIp(const std::array<std::uint8_t, 4>& ip) override { m_w.TakeUnitIp(ip); }
    void ShowUnitImage() override { m_w.ShowUnitImage(); }
    void SetUpdatingControls(bool on) override { m_w.SetUpdatingControls(on); }
    void EnableLinkControls() override { m_w.EnableLinkControls(); }
    void StartDisconnect() override { m_w.StartDisconnect(); }
    void ReleaseHidDevices() override { m_w.Usb().ReleaseHidDevices(); }
    void StartUploadSave() override { m_w.tmUpload->start(); }
    void SetMainWindowEnabled(bool on) override
    {
        m_w.setEnabled(on);
        // The window is brought to the front only when it is enabled.
        if (on)
            m_w.activateWindow();
    }
    // The GUI thread is not put to sleep, so the windows go on painting; the
    // input the user gives meanwhile is dropped. Nothing runs between the end
    // of the block and the stream being queued.
    void StartLoadPause(int ms) override
    {
        // A loadPauseMs of zero or more overrides the requested pause; a negative value keeps it.
        if (m_w.MainOptions().loadPauseMs >= 0)
            ms = m_w.MainOptions().loadPauseMs;
        // A new blocker replaces any earlier one and lives until the timer fires.
        m_pauseInput = std::make_unique<InputBlocker>();
        QTimer::singleShot(ms, &m_w, GuardedSlot([this] {
            // Input is unblocked before the load goes on, so the two steps never overlap.
            m_pauseInput.reset();
            m_w.Transfer().ContinuePresetLoad();
        }));
    }
    void RefreshPeqSelection() override { m_w.Curves().RefreshPeqSelection(); }

private:
    TfmMain& m_w;
    // Non-null only while a load pause is pending.
    std::unique_ptr<InputBlocker> m_pauseInput;
};

void TfmMain::CreateTransfer()
{
    // The host must exist before PresetTransfer, which takes it and FUnitControl by reference;
    // FUnitControl must already be made.
    FTransferHost = std::make_unique<TMainTransferHost>(*this);
    FTransfer = std::make_unique<PresetTransfer>(*FUnitControl, *FTransferHost);
    tmProcessShow = new QTimer(this);
    tmProcessShow->setObjectName(QStringLiteral("tmProcessShow"));
    tmProcessShow->setInterval(100);
    tmProcessShow->setSingleShot(true);
    // The timer is single-shot, so each start shows the progress form at most once.
    connect(tmProcessShow, &QTimer::timeout, this, GuardedSlot([this] {
        tmProcessShow->stop();
        modal::ShowModal(fmProcess);
    }));
}

// Unlike SetUnitIp, this only stores and shows the address. The setup dialog is refreshed only if
// it exists.
void TfmMain::TakeUnitIp(const std::array<std::uint8_t, 4>& address)
{
    FUnitIp = address;
    if (FForms.fmNetworkSetup != nullptr)
        FForms.fmNetworkSetup->ShowUnitIp();
}

// Replies of the loading chain, the transfers and the acknowledgement steps.
bool TfmMain::RouteTransferReply(std::uint8_t code, std::uint8_t sender, const ByteVector& payload,
                                 int answeredCommand)
{
    // The span only views the payload, so it is valid just for this call.
    const std::span<const std::uint8_t> data(payload.data(), payload.size());
    const int a = answeredCommand;
    // True means the code was handled here; false leaves the reply for other routes. Only the
    // parameter and preset block replies also receive the sender.
    switch (code) {
    case mcs::MCS_ACK: FTransfer->OnAck(a); return true;
    case mcs::MCS_LOAD_END: FTransfer->OnLoadEnd(a); return true;
    case mcs::MCS_GET_PRESET_NUMBER: FTransfer->OnPresetNumberReply(data, a); return true;
    case mcs::MCS_READ_EEPROM: FTransfer->OnDeviceInfoReply(data, a); return true;
    case mcs::MCS_GET_PRESET_SLOTS: FTransfer->OnPresetSlotsReply(data, a); return true;
    case mcs::MCS_PARAM_BLOCK: FTransfer->OnParameterBlockReply(sender, data, a); return true;
    case mcs::MCS_DOWNLOAD: FTransfer->OnDownloadBlockReply(data, a); return true;
    case mcs::MCS_GET_PRESET_BLOCK: FTransfer->OnPresetBlockReply(sender, data, a); return true;
    case mcs::MCS_GET_PRESET_NAME: FTransfer->OnPresetNameReply(data, a); return true;
    case mcs::MCS_GET_GROUP_CTRL: FTransfer->OnGroupCtrlReply(data, a); return true;
    case mcs::MCS_GET_UNIT_IP: FTransfer->OnUnitIpReply(data, a); return true;
    default: return false;
    }
}
