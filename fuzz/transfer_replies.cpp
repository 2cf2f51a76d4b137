// The replies of the unit routed to the preset transfers as the main window
// routes them, mixed with the user's store, recall, reload and upload. Each
// step is an operation byte and its arguments; a reply is its code, sender,
// the code of the request it answers (0xFE: none in flight, 0xFF: not known),
// payload length and bytes.
// Every command sent must be a well-formed frame, and whatever the unit
// reported must still make a unit file that loads again.

#include "SentChecks.h"

#include "model/FakeTransferHost.h"
#include "model/McsCommands.h"
#include "model/PresetFiles.h"
#include "model/PresetTransfer.h"

namespace {

constexpr std::uint8_t kReplyCodes[] = {
    mcs::MCS_ACK,          mcs::MCS_LOAD_END,         mcs::MCS_GET_PRESET_NUMBER, mcs::MCS_READ_EEPROM,
    mcs::MCS_GET_PRESET_SLOTS, mcs::MCS_PARAM_BLOCK,   mcs::MCS_DOWNLOAD,          mcs::MCS_GET_PRESET_BLOCK,
    mcs::MCS_GET_PRESET_NAME,  mcs::MCS_GET_GROUP_CTRL, mcs::MCS_GET_UNIT_IP,
};
constexpr int kReplyKinds = int(std::size(kReplyCodes));

void Route(PresetTransfer& t, std::uint8_t code, std::uint8_t sender, std::span<const std::uint8_t> data, int answered)
{
    switch (code) {
    case mcs::MCS_ACK: t.OnAck(answered); break;
    case mcs::MCS_LOAD_END: t.OnLoadEnd(answered); break;
    case mcs::MCS_GET_PRESET_NUMBER: t.OnPresetNumberReply(data, answered); break;
    case mcs::MCS_READ_EEPROM: t.OnDeviceInfoReply(data, answered); break;
    case mcs::MCS_GET_PRESET_SLOTS: t.OnPresetSlotsReply(data, answered); break;
    case mcs::MCS_PARAM_BLOCK: t.OnParameterBlockReply(sender, data, answered); break;
    case mcs::MCS_DOWNLOAD: t.OnDownloadBlockReply(data, answered); break;
    case mcs::MCS_GET_PRESET_BLOCK: t.OnPresetBlockReply(sender, data, answered); break;
    case mcs::MCS_GET_PRESET_NAME: t.OnPresetNameReply(data, answered); break;
    case mcs::MCS_GET_GROUP_CTRL: t.OnGroupCtrlReply(data, answered); break;
    case mcs::MCS_GET_UNIT_IP: t.OnUnitIpReply(data, answered); break;
    default: break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzReader in(data, size);
    RecordingHost unitHost;
    LUnitControl unit(&unitHost);
    FakeTransferHost host;
    PresetTransfer transfer(unit, host);

    while (!in.Empty()) {
        const int op = in.U8() % (kReplyKinds + 7);
        if (op < kReplyKinds) {
            const std::uint8_t sender = in.U8();
            const std::uint8_t answered = in.U8();
            const std::size_t length = std::min<std::size_t>(in.U8(), LCmd::kMaxPayload);
            const ByteVector payload = in.Bytes(length);
            const int code = answered == 0xFF ? kAnsweredUnknown : answered == 0xFE ? kNoAnsweredCommand : answered;
            Route(transfer, kReplyCodes[op], sender, payload, code);
        } else if (op == kReplyKinds) {
            const int slot = std::int8_t(in.U8());
            const ByteVector name = in.Bytes(img::kPresetNameSize);
            transfer.StorePreset(slot, std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
        } else if (op == kReplyKinds + 1) {
            transfer.RecallPreset(std::int8_t(in.U8()));
        } else if (op == kReplyKinds + 2) {
            if (in.U8() & 1)
                transfer.StartFactoryDefault();
            else
                transfer.ReloadAfterLinkChange();
        } else if (op == kReplyKinds + 3) {
            transfer.UploadUnitFile();
        } else if (op == kReplyKinds + 4) {
            const std::uint8_t flags = in.U8();
            host.linkUp = (flags & 1) == 0;
            host.usb = (flags & 2) != 0;
            if (flags & 4)
                transfer.Reset();
        } else if (op == kReplyKinds + 5) {
            transfer.SetAckState(in.U8() % 12);
        } else {
            transfer.OnUnlockResult(in.U8());
        }
        CheckSent(host.sent);
        CheckSent(unitHost.sent);
        FUZZ_CHECK(transfer.PresetNumber() >= 0 && transfer.PresetNumber() <= 255);
    }

    for (const LCmd& cmd : unit.BuildPresetStream())
        CheckCommand(cmd);
    const QByteArray file = presetfile::BuildUnitFile(unit);
    FUZZ_CHECK(file.size() == presetfile::kUnitFileSize);
    FUZZ_CHECK(presetfile::ParseUnitFile(file).has_value());
    return 0;
}
