/*
 * Runs the multi-step exchanges with the unit. These are the loading chain (slot flags, preset
 * number, IP over USB, 20 names, group records, parameter blocks); store, recall and factory
 * reset; preset-file loading; and unit-file upload and download. Each step is sent, and the next
 * one is chosen in the handler for its reply. Indexed requests record the code and index they wait
 * for, and TakeIndexed accepts only the matching reply. Steps that end with an acknowledgement set
 * m_ackState and, through SendStep, m_ackCommand, and OnAck then dispatches on that state.
 */
#include "model/PresetTransfer.h"

#include "model/McsCommands.h"
#include "model/McsReplies.h"

#include <algorithm>

namespace {
constexpr int kSlots = LUnitControl::kPresetSlotCount;
constexpr int kLastBlock = mcs::kBlockCount - 1; // 60
// The parameter chain's bar follows the block index and jumps to 61 when the dump completes.
constexpr int kChainProgressMax = mcs::kBlockCount;
// This is the bar maximum while a preset file streams. OnAck advances the bar by one for each
// acknowledged command of the stream.
constexpr int kFileProgressMax = 650;
} // namespace

void ResetPresetLists(PresetNameSink& sink)
{
    std::string name(kDefaultPresetName);
    // Every slot starts with the default name, padded with spaces to the name width, until
    // OnPresetNameReply replaces it.
    name.resize(img::kPresetNameSize, ' ');
    for (int k = 1; k <= kSlots; ++k) {
        // The recall list is filled at indices 1-20 and the store list at 0-19, hence k and k - 1;
        // recall index 0 is left as it was.
        sink.SetRecallPresetName(k, name);
        sink.SetStorePresetName(k - 1, name);
    }
}

void SetPresetListName(PresetNameSink& sink, int slot, std::span<const std::uint8_t> payload)
{
    if (slot < 1 || slot > kSlots || payload.size() < 1 + std::size_t(img::kPresetNameSize))
        return;
    // The name starts after the slot byte. NULs become spaces so that padding shows as blanks in
    // the lists.
    std::string name(reinterpret_cast<const char*>(payload.data()) + 1, img::kPresetNameSize);
    std::replace(name.begin(), name.end(), '\0', ' ');
    sink.SetRecallPresetName(slot, name);
    sink.SetStorePresetName(slot - 1, name);
}

PresetTransfer::PresetTransfer(LUnitControl& unit, PresetTransferHost& host)
    : m_unit(unit)
    , m_host(host)
{
}

PresetTransfer::~PresetTransfer() = default;

void PresetTransfer::Reset()
{
    m_ackState = kAckNone;
    m_ackCommand = kNoAnsweredCommand;
    // -1 matches no code or index, so TakeIndexed refuses an indexed reply that arrives late,
    // after a Reset.
    m_awaitedCode = m_awaitedIndex = -1;
    m_fileLoadState = 0;
    m_uploading = false;
    m_uploadPreset = 0;
    m_downloadPreset = 0;
    if (m_download) {
        // A download cut short must not leave the main window disabled.
        m_download.reset();
        m_host.SetMainWindowEnabled(true);
    }
}

void PresetTransfer::SendCode(std::uint8_t code, bool append)
{
    Send(CM_MCS_CMD(m_host.GetUnitId(), code), append);
}

void PresetTransfer::SendCode(std::uint8_t code, std::uint8_t b1, bool append)
{
    Send(CM_MCS_CMD(m_host.GetUnitId(), code, b1), append);
}

void PresetTransfer::SendIndexed(std::uint8_t unitId, std::uint8_t code, int index)
{
    SendIndexed(CM_MCS_CMD(unitId, code, std::uint8_t(index)), index);
}

// Only one indexed wait exists at a time. A new indexed send replaces the awaited pair, and a
// reply to the earlier request is then ignored.
void PresetTransfer::SendIndexed(const LCmd& cmd, int index)
{
    m_awaitedCode = cmd.GetCommand();
    m_awaitedIndex = index;
    Send(cmd, true);
}

bool PresetTransfer::TakeIndexed(std::uint8_t requestCode, int answered, int index)
{
    // All three conditions must hold: the reply answers requestCode, that code is the one awaited,
    // and the reply's index equals the awaited index. For example, while block 5 is awaited, a
    // repeated block 4 is dropped.
    if (!AnswersRequest(answered, requestCode) || m_awaitedCode != requestCode || m_awaitedIndex != index)
        return false;
    m_awaitedCode = m_awaitedIndex = -1;
    return true;
}

void PresetTransfer::SendStep(const LCmd& cmd)
{
    // Records whose acknowledgement ends the current step; OnAck sets other acknowledgements aside
    // until that one arrives.
    m_ackCommand = cmd.GetCommand();
    Send(cmd, true);
}

// --- loading chain ---

void PresetTransfer::OnPresetSlotsReply(std::span<const std::uint8_t> payload, int answered)
{
    // The length check in the parser guarantees at least 20 bytes before StorePresetSlotFlags
    // reads the payload.
    if (!AnswersRequest(answered, mcs::MCS_GET_PRESET_SLOTS) || !mcs::ParsePresetSlotsReply(payload))
        return;
    SendCode(mcs::MCS_GET_PRESET_NUMBER, true);
    m_unit.StorePresetSlotFlags(payload);
    ResetPresetLists(m_host);
    m_host.ShowProgress("SID_UPLOAD_PARAMETER", kChainProgressMax, ProgressShow::Deferred);
}

void PresetTransfer::OnPresetNumberReply(std::span<const std::uint8_t> payload, int answered)
{
    const auto number = mcs::ParsePresetNumberReply(payload);
    if (!AnswersRequest(answered, mcs::MCS_GET_PRESET_NUMBER) || !number)
        return;
    m_presetNumber = *number;
    // Over USB the chain first asks for the unit's IP address. On other links it goes straight to
    // name 0, which is also where OnUnitIpReply rejoins the chain.
    if (m_host.IsUsbLink())
        SendCode(mcs::MCS_GET_UNIT_IP, true);
    else
        SendIndexed(m_host.GetUnitId(), mcs::MCS_GET_PRESET_NAME, 0);
}

void PresetTransfer::OnUnitIpReply(std::span<const std::uint8_t> payload, int answered)
{
    const auto ip = mcs::ParseUnitIpReply(payload);
    if (!AnswersRequest(answered, mcs::MCS_GET_UNIT_IP) || !ip)
        return;
    m_host.SetUnitIp(*ip);
    SendIndexed(m_host.GetUnitId(), mcs::MCS_GET_PRESET_NAME, 0);
}

void PresetTransfer::OnPresetNameReply(std::span<const std::uint8_t> payload, int answered)
{
    const auto reply = mcs::ParsePresetNameReply(payload);
    // The reply's slot byte must equal the awaited index, so names are taken strictly in order
    // 0-19.
    if (!reply || !TakeIndexed(mcs::MCS_GET_PRESET_NAME, answered, reply->slot))
        return;
    const int i = reply->slot;
    // Name reply slot i fills list entry i + 1. After slot 19, the chain asks for the group
    // records.
    SetPresetListName(m_host, i + 1, payload);
    if (i + 1 < kSlots)
        SendIndexed(m_host.GetUnitId(), mcs::MCS_GET_PRESET_NAME, i + 1);
    else
        SendCode(mcs::MCS_GET_GROUP_CTRL, 0, true);
}

void PresetTransfer::OnGroupCtrlReply(std::span<const std::uint8_t> payload, int answered)
{
    // If decoding fails, no further request is sent and the chain stops here.
    if (!AnswersRequest(answered, mcs::MCS_GET_GROUP_CTRL) || !m_unit.DecodeGroupCtrl(payload))
        return;
    SendIndexed(m_host.GetUnitId(), mcs::MCS_GET_PARAM_BLOCK, 0);
}

void PresetTransfer::OnParameterBlockReply(std::uint8_t senderId, std::span<const std::uint8_t> payload, int answered)
{
    if (payload.empty() || !TakeIndexed(mcs::MCS_GET_PARAM_BLOCK, answered, payload[0]))
        return;
    const auto result = m_unit.DecodeParameterDump(payload);
    // A Dropped block stops the chain without a new request, and Staged asks for the next block.
    // Any other result means the dump is complete and the UI is brought back.
    if (result == LUnitControl::BlockResult::Dropped)
        return;
    if (result == LUnitControl::BlockResult::Staged) {
        const int n = payload[0];
        // The next request goes to senderId, the unit that answered, rather than to the host's
        // unit id.
        SendIndexed(senderId, mcs::MCS_GET_PARAM_BLOCK, n + 1);
        m_host.SetProgressPosition(n);
        return;
    }
    m_host.SetProgressPosition(kChainProgressMax);
    SendCode(mcs::MCS_POLL, false);
    m_host.CloseProgress();
    m_host.ShowUnitImage();
    m_host.StartLevelPoll();
    m_host.EnableLinkControls();
}

// --- store, recall, acknowledgements ---

void PresetTransfer::StorePreset(int slotIndex, std::string_view name14)
{
    if (!m_host.IsLinkUp() || slotIndex < 0 || slotIndex >= kSlots)
        return;
    m_ackState = kAckStoreName;
    m_host.StopLevelPoll();
    m_host.ResetMeters();
    // The slot index runs 0-19, and the number kept for the later store command is one more: slot
    // index 4 stores to U05.
    m_presetNumber = slotIndex + 1;
    m_unit.SetPresetSlotFlag(slotIndex);
    // The image is updated before the unit confirms. The label and the name that is sent are read
    // back from the image, so they match what StorePresetName kept.
    m_unit.StorePresetName(name14);
    const auto name = m_unit.Image().Bytes(img::kPresetName, img::kPresetNameSize);
    const std::string name14Stored(name.begin(), name.end());
    m_host.ShowPresetLabels(QString::asprintf("U%02d", slotIndex + 1), name14Stored);
    m_host.SetLinkTimeout(kLongTimeout);
    SendStep(CM_MCS_PRESETNAME(m_host.GetUnitId(), name14Stored));
    // The bar has two steps: position 1 after the name is acknowledged, and the maximum after the
    // store.
    m_host.ShowProgress("SID_STORE_PRESET", 2, ProgressShow::Modal);
}

void PresetTransfer::RecallPreset(int presetNumber)
{
    // 0 recalls F00 and 1-20 recall the user slots. When the recall is acknowledged, OnAck starts
    // the parameter-block chain at block 0.
    if (!m_host.IsLinkUp() || presetNumber < 0 || presetNumber > kSlots)
        return;
    m_ackState = kAckRecall;
    m_host.StopMipsFlash();
    m_host.StopLevelPoll();
    m_host.ResetMeters();
    m_host.SetLinkTimeout(kLongTimeout);
    m_presetNumber = presetNumber;
    SendStep(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_RECALL_PRESET, std::uint8_t(presetNumber)));
    m_host.ShowProgress("SID_LOAD_PRESET", kChainProgressMax, ProgressShow::Modal);
}

void PresetTransfer::StartFactoryDefault()
{
    if (!m_host.IsLinkUp())
        return;
    m_ackState = kAckFactoryReset;
    m_host.StopLevelPoll();
    m_host.StopMipsFlash();
    m_host.ResetMeters();
    m_host.SetLinkTimeout(kLongTimeout);
    SendStep(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_FACTORY_RESET));
}

void PresetTransfer::ReloadAfterLinkChange()
{
    if (!m_host.IsLinkUp()) {
        // Offline, the editor only redraws from its own image.
        m_host.ShowUnitImage();
        return;
    }
    m_host.StopLevelPoll();
    m_ackState = kAckReload;
    // Under kAckReload, the poll's acknowledgement restarts the loading chain from the slot flags.
    SendStep(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_POLL));
}

void PresetTransfer::CopyChannelSettings(LChannel source, LChannel target, bool redisplay)
{
    if (source == target)
        return;
    if (m_host.IsLinkUp()) {
        // The unit makes the copy; the editor takes it from the unit's image
        // when the acknowledgement's reload (or the link dialog's) reads it
        // back, so it never holds a copy the unit has not made.
        const CM_MCS_CMD copy(m_host.GetUnitId(), mcs::MCS_COPY_CHANNEL, std::uint8_t(source), std::uint8_t(target));
        // With redisplay, the acknowledgement triggers a full reload. Without it, the copy is only
        // queued and nothing is read back.
        if (redisplay) {
            m_ackState = kAckReload;
            SendStep(copy);
        } else {
            Send(copy, true);
        }
        return;
    }
    // Offline, the editor copies to each channel in the target's link group. Bit i stands for
    // channel first + i, so a mask of 0x0005 on an output copies to the first and third outputs.
    const int first = ch::IsInput(target) ? ch::kInputFirst : ch::kOutputFirst;
    const std::uint16_t group = m_unit.GetLinkMask(target);
    for (int i = 0; i < 16; ++i)
        if (group >> i & 1u)
            m_unit.CopyChannel(source, first + i);
    if (redisplay)
        m_host.ShowUnitImage();
}

bool PresetTransfer::AnswersPendingStep(int answeredCommand) const
{
    // When no step is pending, any acknowledgement is accepted.
    return m_ackCommand == kNoAnsweredCommand || AnswersRequest(answeredCommand, std::uint8_t(m_ackCommand));
}

bool PresetTransfer::AnswersFileStream(int answeredCommand) const
{
    // The frames around the stream (its begin and end, the keep-alive and
    // closing polls) are not counted as its commands.
    return answeredCommand != mcs::MCS_POLL && answeredCommand != mcs::MCS_LOAD_BEGIN &&
           answeredCommand != mcs::MCS_LOAD_END;
}

void PresetTransfer::OnAck(int answeredCommand)
{
    // The unlock prompt waits for its timer, not for an acknowledgement: the
    // keep-alive's answer must not take it away.
    if (m_ackState == kAckLockPrompt)
        return;
    // A request sent before the step (a keep-alive poll, a setter, the
    // chain's closing poll) is acknowledged first; the step waits for its own.
    if (m_ackState != kAckNone && !AnswersPendingStep(answeredCommand))
        return;
    // The state is cleared before dispatch, so a case that starts a new step can set its own state
    // and command.
    const int state = m_ackState;
    m_ackState = kAckNone;
    m_ackCommand = kNoAnsweredCommand;
    switch (state) {
    case kAckRecall:
        m_host.SetLinkTimeout(kNormalTimeout);
        SendIndexed(m_host.GetUnitId(), mcs::MCS_GET_PARAM_BLOCK, 0);
        break;
    // Storing takes two acknowledged steps: first the name, then MCS_STORE_PRESET for
    // m_presetNumber.
    case kAckStoreName:
        m_host.SetLinkTimeout(kLongTimeout);
        m_ackState = kAckStore;
        SendStep(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_STORE_PRESET, std::uint8_t(m_presetNumber)));
        m_host.SetProgressPosition(1);
        break;
    case kAckStore:
        m_host.SetProgressPosition(m_host.ProgressMaximum());
        SendCode(mcs::MCS_POLL, false);
        m_host.CloseProgress();
        m_host.StartLevelPoll();
        break;
    case kAckFactoryReset:
        m_host.SetLinkTimeout(kNormalTimeout);
        // The acknowledged factory reset is followed by a controller reset, a disconnect and the
        // release of HID devices.
        Send(CM_MCS_MCU_RESET(m_host.GetUnitId()), true);
        m_host.StartDisconnect();
        m_host.ReleaseHidDevices();
        break;
    case kAckPresetDump:
        m_host.SetLinkTimeout(kNormalTimeout);
        SendIndexed(m_host.GetUnitId(), mcs::MCS_GET_PRESET_BLOCK, 0);
        break;
    case kAckDownloadReset:
        // After the download's factory reset, bytes 1-18 of the file's device information go to
        // EEPROM address 1. Their acknowledgement then starts the first preset.
        if (m_download) {
            const auto& info = m_download->deviceInfo;
            m_ackState = kAckDownloadInfo;
            SendStep(CM_MCS_WRITE_EEPROM(m_host.GetUnitId(), 1, 18, std::span(info).subspan(1, 18)));
        }
        break;
    case kAckDownloadInfo:
        DownloadNextPreset();
        break;
    case kAckReload:
        m_host.SetLinkTimeout(kNormalTimeout);
        SendCode(mcs::MCS_GET_PRESET_SLOTS, true);
        break;
    default:
        // With no step pending, acknowledgements count toward the file-load bar while a stream is
        // in flight.
        if (m_fileLoadState == kFileLoading && AnswersFileStream(answeredCommand))
            m_host.SetProgressPosition(m_host.ProgressPosition() + 1);
        break;
    }
}

void PresetTransfer::OnUnlockResult(std::uint8_t result)
{
    constexpr std::uint8_t kAccepted = 1;
    // Only an accepted result ends the lock prompt; any other result leaves it waiting.
    if (result == kAccepted && m_ackState == kAckLockPrompt) {
        m_ackState = kAckNone;
        m_ackCommand = kNoAnsweredCommand;
    }
}

void PresetTransfer::OnLoadEnd(int answered)
{
    // Only the end of a stream that is in flight closes its progress.
    if (!AnswersRequest(answered, mcs::MCS_LOAD_END) || m_fileLoadState != kFileLoading)
        return;
    m_fileLoadState = 0;
    SendCode(mcs::MCS_POLL, false);
    m_host.CloseProgress();
}

// --- preset file ---

bool PresetTransfer::WriteOrReport(const QString& path, const QByteArray& data)
{
    if (presetfile::WriteFileAtomically(path, data))
        return true;
    m_host.ShowMessage("SID_INFO_ERROR_SAVE");
    return false;
}

bool PresetTransfer::SavePresetFile(const QString& path)
{
    return WriteOrReport(path, presetfile::BuildPresetFile(m_unit));
}

bool PresetTransfer::OpenPresetFile(const QString& path)
{
    // No band stays selected in the editors, whether the file is taken or not.
    m_host.RefreshPeqSelection();
    // The file is only checked at this point. It is sent after the load pause, when
    // ContinuePresetLoad takes m_pendingLoad.
    auto body = presetfile::ReadPresetFile(path);
    if (!body) {
        m_host.ShowMessage("SID_INFO_ERROR_FILE");
        return false;
    }
    m_pendingLoad = std::move(body);
    // The unit hears nothing between the begin command and the stream: no
    // meter poll, and the pause takes no user input.
    m_host.StopLevelPoll();
    SendCode(mcs::MCS_LOAD_BEGIN, 0, true);
    m_host.StartLoadPause(kLoadPauseMs);
    return true;
}

void PresetTransfer::ContinuePresetLoad()
{
    if (!m_pendingLoad)
        return;
    // The pending data is moved out and reset first, so a second call does nothing.
    const std::vector<std::uint8_t> body = std::move(*m_pendingLoad);
    m_pendingLoad.reset();
    m_host.SetLinkTimeout(kFileTimeout);
    const bool linked = m_host.IsLinkUp();
    m_unit.DecodePresetAndSend(body);
    // Offline no end command is acknowledged: a loading state left set would
    // count the next connection's acknowledgements as this file's.
    if (linked) {
        m_fileLoadState = kFileLoading;
        SendCode(mcs::MCS_LOAD_END, true);
        m_host.ShowProgress(nullptr, kFileProgressMax, ProgressShow::Modal);
    }
    m_host.SetUpdatingControls(true);
    m_host.SetLinkTimeout(kFileTimeout);
    m_host.ShowUnitImage();
    m_host.SetUpdatingControls(false);
    m_host.StartLevelPoll();
    m_host.SetLinkTimeout(kNormalTimeout);
}

// --- unit file: upload ---

bool PresetTransfer::RequireLink()
{
    if (m_host.IsLinkUp())
        return true;
    m_host.ShowMessage("SID_INFO_CON_FIRST");
    return false;
}

void PresetTransfer::UploadUnitFile()
{
    if (!RequireLink())
        return;
    const auto& flags = m_unit.PresetSlotFlags();
    const int stored = int(std::count_if(flags.begin(), flags.end(), [](std::uint8_t f) { return f != 0; }));
    if (stored == 0) {
        m_host.ShowMessage("SID_INFO_NO_SAVE_EXIST");
        return;
    }
    // This is the first stored slot, counted from 1: flags {0, 0, 255, ...} give 3.
    m_uploadPreset = int(std::find_if(flags.begin(), flags.end(), [](std::uint8_t f) { return f != 0; }) - flags.begin()) + 1;
    m_uploading = true;
    m_host.StopLevelPoll();
    m_host.ResetMeters();
    // The device information is read first; OnDeviceInfoReply then asks for the first stored
    // slot's dump.
    Send(CM_MCS_READ_EEPROM(m_host.GetUnitId(), 0, LUnitControl::kDeviceInfoSize), true);
    m_host.ShowProgress("SID_UPLOAD_PRESET", stored, ProgressShow::Modal);
}

void PresetTransfer::RequestPresetDump(int slot)
{
    m_ackState = kAckPresetDump;
    SendStep(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_GET_PRESET_DUMP, std::uint8_t(slot)));
}

void PresetTransfer::OnDeviceInfoReply(std::span<const std::uint8_t> payload, int answered)
{
    if (!AnswersRequest(answered, mcs::MCS_READ_EEPROM) || !m_uploading || !m_unit.DecodeDeviceInfo(payload))
        return;
    RequestPresetDump(m_uploadPreset);
}

void PresetTransfer::OnPresetBlockReply(std::uint8_t senderId, std::span<const std::uint8_t> payload, int answered)
{
    if (!m_uploading || payload.empty() || !TakeIndexed(mcs::MCS_GET_PRESET_BLOCK, answered, payload[0]))
        return;
    const auto result = m_unit.DecodePresetSlotDump(m_uploadPreset, payload);
    if (result == LUnitControl::BlockResult::Dropped)
        return;
    if (result == LUnitControl::BlockResult::Staged) {
        SendIndexed(senderId, mcs::MCS_GET_PRESET_BLOCK, payload[0] + 1);
        return;
    }
    const auto& flags = m_unit.PresetSlotFlags();
    // The loop skips ahead to the next stored slot, and passing 20 ends the upload. With slots 3
    // and 7 stored, the loop passes 4-6 after slot 3 and stops at 7.
    do
        ++m_uploadPreset;
    while (m_uploadPreset <= kSlots && !flags[std::size_t(m_uploadPreset - 1)]);
    if (m_uploadPreset <= kSlots) {
        m_host.SetProgressPosition(m_host.ProgressPosition() + 1);
        RequestPresetDump(m_uploadPreset);
        return;
    }
    m_uploading = false;
    SendCode(mcs::MCS_POLL, false);
    m_host.CloseProgress();
    m_host.StartUploadSave();
    m_host.StartLevelPoll();
}

bool PresetTransfer::SaveUnitFile(const QString& path)
{
    return WriteOrReport(path, presetfile::BuildUnitFile(m_unit));
}

// --- unit file: download ---

void PresetTransfer::DownloadUnitFile(const QString& path)
{
    if (!RequireLink())
        return;
    auto data = presetfile::ReadUnitFile(path);
    if (!data) {
        m_host.ShowMessage("SID_INFO_ERROR_DOWNLAOD");
        return;
    }
    // The parsed file is held until FinishDownload or Reset releases it. The first step is a
    // factory reset, and its acknowledgement leads to the device-information write.
    m_download = std::make_unique<presetfile::UnitFileData>(*data);
    m_downloadPreset = 1;
    m_host.StopLevelPoll();
    m_host.ResetMeters();
    m_host.StopMipsFlash();
    m_host.SetLinkTimeout(kLongTimeout);
    m_ackState = kAckDownloadReset;
    SendStep(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_FACTORY_RESET));
    // The main window stays disabled until FinishDownload or Reset enables it again.
    m_host.SetMainWindowEnabled(false);
    m_host.ShowProgress("SID_DOWNLOAD_PRESET", m_download->StoredCount(), ProgressShow::Modeless);
}

void PresetTransfer::DownloadNextPreset()
{
    if (!m_download)
        return;
    // Empty slots are skipped, and the progress position moves past them.
    while (m_downloadPreset <= kSlots && !m_download->IsStored(m_downloadPreset - 1)) {
        ++m_downloadPreset;
        m_host.SetProgressPosition(m_downloadPreset);
    }
    if (m_downloadPreset > kSlots) {
        FinishDownload();
        return;
    }
    SendDownloadBlock(0);
}

void PresetTransfer::SendDownloadBlock(int block)
{
    const auto& record = m_download->records[std::size_t(m_downloadPreset - 1)];
    // Every block of a record goes to the slot the record names, so a record
    // out of its place still arrives whole in one slot.
    const unsigned slot = record[0] - 1u;
    // Block n covers the record from byte 1 + 50n, after the slot byte, with 1 + kDownloadSize as
    // the end: count = min(50, 1 + kDownloadSize - first).
    const int first = 1 + block * CM_MCS_DOWNLOAD::kMaxBlockBytes;
    const int count = std::min(CM_MCS_DOWNLOAD::kMaxBlockBytes, 1 + img::kDownloadSize - first);
    SendIndexed(CM_MCS_DOWNLOAD(m_host.GetUnitId(), slot, unsigned(block),
                                std::span(record).subspan(std::size_t(first), std::size_t(count))),
                block);
}

void PresetTransfer::OnDownloadBlockReply(std::span<const std::uint8_t> payload, int answered)
{
    const auto taken = mcs::ParseDownloadReply(payload);
    if (!m_download || m_downloadPreset < 1 || m_downloadPreset > kSlots || !taken ||
        !TakeIndexed(mcs::MCS_DOWNLOAD, answered, *taken))
        return;
    // Each record is sent as blocks 0-60. The reply to block 60 moves the download to the next
    // stored preset.
    if (*taken < kLastBlock) {
        SendDownloadBlock(*taken + 1);
        return;
    }
    ++m_downloadPreset;
    m_host.SetProgressPosition(m_downloadPreset);
    DownloadNextPreset();
}

void PresetTransfer::FinishDownload()
{
    m_download.reset();
    m_downloadPreset = 0;
    m_host.CloseProgress();
    m_host.ClearProgressStatus();
    m_host.SetMainWindowEnabled(true);
    // The download ends the same way as a factory reset: the controller restarts and the link is
    // dropped.
    Send(CM_MCS_MCU_RESET(m_host.GetUnitId()), true);
    m_host.StartDisconnect();
}
