#pragma once

// The exchanges with the unit that read or write whole presets: the loading
// chain, store and recall, the acknowledgement steps, the preset-file stream
// and the unit-file upload and download. The main window forwards the replies
// here and carries out what the transfer asks of it through the host.

#include "link/LinkOwner.h"
#include "model/Lunitcontrol.h"
#include "model/PresetFiles.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Receives the preset names for the store and recall lists. Names are the 14
// bytes as the unit holds them (GBK, blank padded).
class PresetNameSink
{
public:
    virtual ~PresetNameSink() = default;
    // line 0 = F00, line k (1-20) = Uk
    virtual void SetRecallPresetName(int line, const std::string& name14) = 0;
    // line k (0-19) = U(k+1)
    virtual void SetStorePresetName(int line, const std::string& name14) = 0;
};

inline constexpr char kDefaultPresetName[] = "Default Preset";

// Every user line of both lists becomes "Default Preset"; F00 stays.
void ResetPresetLists(PresetNameSink& sink);
// Slot k (1-20): the name is bytes 1-14 of the 0x29 reply with NUL shown as
// a blank; a shorter reply or a slot outside 1-20 changes nothing.
void SetPresetListName(PresetNameSink& sink, int slot, std::span<const std::uint8_t> payload);

enum class ProgressShow {
    Deferred, // shown modally a moment later, so the first reply can be handled first
    Modal,
    Modeless,
};

// What the transfers need of the main window.
class PresetTransferHost : public PresetNameSink
{
public:
    virtual void SendCmd(const LCmd& cmd, bool append) = 0;
    virtual std::uint8_t GetUnitId() const = 0;
    virtual bool IsLinkUp() const = 0;
    virtual bool IsUsbLink() const = 0;
    virtual void SetLinkTimeout(int ms) = 0;
    virtual void StopLevelPoll() = 0;
    virtual void StartLevelPoll() = 0;
    virtual void ResetMeters() = 0;
    // Stops the DSP-load flashing and gives the label its idle look.
    virtual void StopMipsFlash() = 0;
    // statusKey: a language key for the status text, or nullptr to keep it.
    // Position 0. A modal show may return only when the window was closed.
    virtual void ShowProgress(const char* statusKey, int maximum, ProgressShow how) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual int ProgressPosition() const = 0;
    virtual int ProgressMaximum() const = 0;
    // Closes or hides the window; its status text stays for the next show.
    virtual void CloseProgress() = 0;
    virtual void ClearProgressStatus() = 0;
    // The information window with the text of a language key.
    virtual void ShowMessage(const char* key) = 0;
    // The current preset's number and name labels ("U05", the name).
    virtual void ShowPresetLabels(const QString& number, const std::string& name14) = 0;
    virtual void SetUnitIp(const std::array<std::uint8_t, 4>& ip) = 0;
    virtual void ShowUnitImage() = 0;
    virtual void SetUpdatingControls(bool on) = 0;
    // The loading chain ended: the link button and the Connect entry work again.
    virtual void EnableLinkControls() = 0;
    // tmDisconnect: offline a moment later.
    virtual void StartDisconnect() = 0;
    virtual void ReleaseHidDevices() = 0;
    // tmUpload: asks for the unit file's name a moment later and calls SaveUnitFile.
    virtual void StartUploadSave() = 0;
    // Disabled while a download runs; enabling gives the window the focus.
    virtual void SetMainWindowEnabled(bool on) = 0;
    // Calls ContinuePresetLoad after ms. The windows keep painting but take
    // no user input until then.
    virtual void StartLoadPause(int ms) = 0;
    virtual void RefreshPeqSelection() = 0;
};

class PresetTransfer
{
public:
    // Acknowledgement steps.
    enum AckState {
        kAckNone = 0,
        kAckRecall = 1,
        kAckStoreName = 2,
        kAckFactoryReset = 3,
        kAckPresetDump = 4,
        kAckDownloadInfo = 5,
        kAckReload = 6,
        kAckLockPrompt = 8,
        kAckStore = 9,
        kAckDownloadReset = 10,
    };
    static constexpr int kFileLoading = 12;
    static constexpr int kNormalTimeout = 5000, kLongTimeout = 10000, kFileTimeout = 50000;
    static constexpr int kLoadPauseMs = 1000;

    PresetTransfer(LUnitControl& unit, PresetTransferHost& host);
    ~PresetTransfer();

    // Going offline and every new connection: no step left pending by a lost
    // link may continue on the next acknowledgement.
    void Reset();

    int AckState() const { return m_ackState; }
    // A step set from outside sent no request of its own: any acknowledgement
    // answers it.
    void SetAckState(int state)
    {
        m_ackState = state;
        m_ackCommand = kNoAnsweredCommand;
    }
    // The command code whose acknowledgement continues the pending step.
    int AckCommand() const { return m_ackCommand; }
    int FileLoadState() const { return m_fileLoadState; }
    // 0 = F00, 1-20 = U01-U20
    int PresetNumber() const { return m_presetNumber; }
    bool IsUploading() const { return m_uploading; }
    bool IsDownloading() const { return m_download != nullptr; }
    // A preset file waits for the end of the pause after its begin command.
    bool IsLoadPaused() const { return m_pendingLoad.has_value(); }

    // --- loading chain (replies 0x22, 0x14, 0xB0, 0x29, 0x6C, 0x24) ---
    // Every reply handler takes the code of the request the reply answers
    // (LinkOwner::WMLinkReply). A step goes on only on the reply to its own
    // request, and for slots and blocks only on the index it waits for: a
    // unit that answers twice, or a late answer, changes nothing.
    void OnPresetSlotsReply(std::span<const std::uint8_t> payload, int answered = kAnsweredUnknown);
    void OnPresetNumberReply(std::span<const std::uint8_t> payload, int answered = kAnsweredUnknown);
    void OnUnitIpReply(std::span<const std::uint8_t> payload, int answered = kAnsweredUnknown);
    void OnPresetNameReply(std::span<const std::uint8_t> payload, int answered = kAnsweredUnknown);
    void OnGroupCtrlReply(std::span<const std::uint8_t> payload, int answered = kAnsweredUnknown);
    void OnParameterBlockReply(std::uint8_t senderId, std::span<const std::uint8_t> payload,
                               int answered = kAnsweredUnknown);
    // The unit's verdict on an unlock password (reply 0x2D): an accepted one
    // ends the prompt's step, so acknowledgements count again.
    void OnUnlockResult(std::uint8_t result);

    // --- store, recall and the acknowledgement steps ---
    void StorePreset(int slotIndex, std::string_view name14);
    void RecallPreset(int presetNumber);
    void StartFactoryDefault();
    void ReloadAfterLinkChange();
    // Online the unit copies (with redisplay, its acknowledgement reloads the
    // image); offline the image's copy reaches the target's whole link group.
    void CopyChannelSettings(LChannel source, LChannel target, bool redisplay = true);
    // An MCS_ACK; answeredCommand is the code of the request it answers
    // (kNoAnsweredCommand when the link had none in flight). The pending step
    // continues only on the acknowledgement of its own request.
    void OnAck(int answeredCommand = kAnsweredUnknown);
    void OnLoadEnd(int answered = kAnsweredUnknown);

    // --- preset file ---
    // Checks the file first: a bad one shows the file error and sends nothing.
    bool OpenPresetFile(const QString& path);
    void ContinuePresetLoad();
    bool SavePresetFile(const QString& path);

    // --- unit file ---
    // Shows "connect first" and returns false without a link.
    bool RequireLink();
    void UploadUnitFile();
    void OnDeviceInfoReply(std::span<const std::uint8_t> payload, int answered = kAnsweredUnknown);
    void OnPresetBlockReply(std::uint8_t senderId, std::span<const std::uint8_t> payload,
                            int answered = kAnsweredUnknown);
    bool SaveUnitFile(const QString& path);
    void DownloadUnitFile(const QString& path);
    void OnDownloadBlockReply(std::span<const std::uint8_t> payload, int answered = kAnsweredUnknown);

private:
    void Send(const LCmd& cmd, bool append) { m_host.SendCmd(cmd, append); }
    // Sends (append) the request whose acknowledgement the pending step awaits.
    void SendStep(const LCmd& cmd);
    bool AnswersPendingStep(int answeredCommand) const;
    bool AnswersFileStream(int answeredCommand) const;
    void SendCode(std::uint8_t code, bool append);
    void SendCode(std::uint8_t code, std::uint8_t b1, bool append);
    // Sends (append) the request for slot or block index, which the next
    // reply of its kind must name.
    void SendIndexed(std::uint8_t unitId, std::uint8_t code, int index);
    void SendIndexed(const LCmd& cmd, int index);
    // Whether a reply naming index answers the indexed request in flight;
    // true ends the wait.
    bool TakeIndexed(std::uint8_t requestCode, int answered, int index);
    void RequestPresetDump(int slot);
    void DownloadNextPreset();
    void SendDownloadBlock(int block);
    void FinishDownload();
    bool WriteOrReport(const QString& path, const QByteArray& data);

    LUnitControl& m_unit;
    PresetTransferHost& m_host;
    int m_ackState = kAckNone;
    int m_ackCommand = kNoAnsweredCommand;
    int m_awaitedCode = -1;  // the indexed request whose reply is awaited
    int m_awaitedIndex = -1;
    int m_fileLoadState = 0;
    int m_presetNumber = 0;
    bool m_uploading = false;
    int m_uploadPreset = 0;   // slot being read, 1-20
    int m_downloadPreset = 0; // record being written, 1-20
    std::unique_ptr<presetfile::UnitFileData> m_download;
    std::optional<std::vector<std::uint8_t>> m_pendingLoad;
};
