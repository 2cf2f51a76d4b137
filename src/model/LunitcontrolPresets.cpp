// The loading chain's decoders, channel copy and the preset stream.

#include "model/Lunitcontrol.h"

#include "model/McsCommands.h"
#include "model/McsReplies.h"
#include "model/PresetFiles.h"

#include <algorithm>

using namespace img;

namespace {

// Views the whole kNameSize-byte field, NUL bytes included, so the channel-name command is built
// from the stored field as it is rather than from a string cut at its first NUL.
std::string_view NameAt(const LUnitImage& image, int at)
{
    const auto field = image.Bytes(at, kNameSize);
    return {reinterpret_cast<const char*>(field.data()), field.size()};
}

// Copies bit fromBit of the 16-bit word at at into bit toBit of that same word and leaves every
// other bit as it was. For example, word 0x0005 with fromBit 2 and toBit 1 becomes 0x0007, and
// with fromBit 1 and toBit 0 it becomes 0x0004.
void CopyBit(LUnitImage& image, int at, int fromBit, int toBit)
{
    const std::uint16_t word = image.Get16(at);
    const std::uint16_t bit = std::uint16_t(1u << toBit);
    image.Set16(at, (word >> fromBit & 1u) ? std::uint16_t(word | bit) : std::uint16_t(word & ~bit));
}

} // namespace

// A reply the parser rejects leaves the flags untouched. Otherwise every slot is rewritten: 1 only
// where its byte is exactly 255 and 0 for any other value, so slots the reply no longer marks are
// cleared.
bool LUnitControl::StorePresetSlotFlags(std::span<const std::uint8_t> payload)
{
    const auto flags = mcs::ParsePresetSlotsReply(payload);
    if (!flags)
        return false;
    for (int k = 0; k < kPresetSlotCount; ++k)
        m_presetSlotFlags[std::size_t(k)] = (*flags)[std::size_t(k)] == 255 ? 1 : 0;
    return true;
}

// Takes the zero-based index (slot k is index k - 1). An index outside 0-19 is ignored, and this
// only ever sets a flag, never clears one.
void LUnitControl::SetPresetSlotFlag(int slotIndex)
{
    if (slotIndex >= 0 && slotIndex < kPresetSlotCount)
        m_presetSlotFlags[std::size_t(slotIndex)] = 1;
}

// The field is always written at its full kPresetNameSize width. A longer name is cut and a
// shorter one is filled with blanks, so "Hall" becomes those four bytes followed by ten spaces.
void LUnitControl::StorePresetName(std::string_view name14)
{
    std::uint8_t field[kPresetNameSize];
    std::fill(std::begin(field), std::end(field), std::uint8_t(' '));
    std::copy_n(name14.begin(), std::min<std::size_t>(name14.size(), kPresetNameSize), field);
    m_image.Write(kPresetName, field, kPresetNameSize);
}

// The reply buffer is indexed with the image's own offsets (kGroups + g * kGroupSize). Only the
// first six bytes of each group record are copied, and nothing is sent.
bool LUnitControl::DecodeGroupCtrl(std::span<const std::uint8_t> payload)
{
    const auto groups = mcs::ParseGroupCtrlReply(payload);
    if (!groups)
        return false;
    for (int g = 0; g < kGroupCount; ++g) {
        const int at = kGroups + g * kGroupSize;
        const std::uint8_t* rec = groups->data() + at;
        m_image.Set8(at, rec[0]);
        m_image.Set8(at + 1, rec[1]);
        // Bytes 2-3 and 4-5 are taken low byte first: rec[2] = 0x34 and rec[3] = 0x12 give 0x1234.
        m_image.Set16(at + 2, std::uint16_t(rec[2] | rec[3] << 8));
        m_image.Set16(at + 4, std::uint16_t(rec[4] | rec[5] << 8));
    }
    return true;
}

namespace {
// Stages one block; the index (0-60) or nothing when the reply is dropped.
std::optional<int> StageBlock(std::span<std::uint8_t> staging, std::span<const std::uint8_t> payload, int dumpSize)
{
    const auto block = mcs::ParseBlockReply(payload, dumpSize);
    if (!block)
        return std::nullopt;
    // Block n lands at n * kBlockBytes, so blocks may arrive in any order and a repeated block
    // simply overwrites the earlier copy.
    std::copy(block->data.begin(), block->data.end(), staging.begin() + block->index * mcs::kBlockBytes);
    return block->index;
}
// Only this index ends a dump. The callers do not check that the earlier blocks arrived, so a
// missed block leaves whatever the staging buffer held before.
constexpr int kLastBlock = mcs::kBlockCount - 1;
} // namespace

LUnitControl::BlockResult LUnitControl::DecodeParameterDump(std::span<const std::uint8_t> payload)
{
    const auto n = StageBlock(m_dumpStaging, payload, kDumpSize);
    if (!n)
        return BlockResult::Dropped;
    // Every block before the last only stages; the image changes only when the last block arrives.
    if (*n < kLastBlock)
        return BlockResult::Staged;
    // The marker word (staging 0-1) and the group records stay as they are.
    constexpr int skip = kPresetName - kDumpFirst;
    // Staging byte 0 stands for image byte kDumpFirst, so skipping kPresetName - kDumpFirst bytes
    // starts the copy at the preset name and runs it to the end of the dump.
    m_image.Write(kPresetName, m_dumpStaging.data() + skip, kDumpSize - skip);
    return BlockResult::Completed;
}

bool LUnitControl::DecodeDeviceInfo(std::span<const std::uint8_t> payload)
{
    const auto info = mcs::ParseDeviceInfoReply(payload);
    if (!info)
        return false;
    // A valid reply replaces all kDeviceInfoSize bytes at once; a rejected one keeps the old info.
    m_deviceInfo = *info;
    return true;
}

LUnitControl::BlockResult LUnitControl::DecodePresetSlotDump(int slot, std::span<const std::uint8_t> payload)
{
    // Shares the staging buffer with the parameter dump, so interleaving the two loading chains
    // would mix their blocks.
    const auto n = StageBlock(m_dumpStaging, payload, kStoredPresetSize);
    if (!n)
        return BlockResult::Dropped;
    if (*n < kLastBlock)
        return BlockResult::Staged;
    // A slot outside 1-20 still reports Completed but stores nothing. Record byte 0 holds the slot
    // number, and the dump follows from byte 1.
    if (slot >= 1 && slot <= kPresetSlotCount) {
        auto& record = m_presetSlots[std::size_t(slot - 1)];
        record[0] = std::uint8_t(slot);
        std::copy_n(m_dumpStaging.begin(), kStoredPresetSize, record.begin() + 1);
    }
    return BlockResult::Completed;
}

void LUnitControl::CopyChannel(LChannel source, LChannel target)
{
    struct Kind
    {
        int first, bandBypass, mute, eqBypass, settings, settingsEnd;
    };
    Kind kind{};
    // Both channels must be inputs or both outputs. The kind's offsets give the shared mute,
    // EQ-bypass and band-bypass words, plus the byte range of per-channel settings to copy.
    if (ch::IsInput(source) && ch::IsInput(target))
        kind = {ch::kInputFirst, kBandBypassInputs, kMuteInputs, kEqBypassInputs, in::kPhantom, in::kLink};
    else if (ch::IsOutput(source) && ch::IsOutput(target))
        kind = {ch::kOutputFirst, kBandBypassOutputs, kMuteOutputs, kEqBypassOutputs, out::kHighPass, out::kLink};
    else
        return;
    // s and t are positions within the kind. Source kInputFirst + 2 and target kInputFirst + 5
    // give s = 2 and t = 5, so the band-bypass word at bandBypass + 4 goes to bandBypass + 10 and
    // mute bit 2 goes to bit 5.
    const int s = source - kind.first, t = target - kind.first;
    m_image.Set16(kind.bandBypass + 2 * t, m_image.Get16(kind.bandBypass + 2 * s));
    CopyBit(m_image, kind.mute, s, t);
    CopyBit(m_image, kind.eqBypass, s, t);
    // The record copy runs from settings up to, but not including, the link field, so the target
    // keeps its own link word. Nothing is sent to the unit; only the image changes.
    const int n = kind.settingsEnd - kind.settings;
    std::uint8_t words[64];
    m_image.Read(RecordOffset(source) + kind.settings, words, n);
    m_image.Write(RecordOffset(target) + kind.settings, words, n);
}

std::vector<std::uint8_t> LUnitControl::EncodePreset() const
{
    // The file is the fixed header followed by kPresetFileSize image bytes from kPresetFileFirst;
    // DecodePreset reads back the part after this header.
    std::vector<std::uint8_t> out(presetfile::kHeader, presetfile::kHeader + presetfile::kHeaderSize);
    const auto body = m_image.Bytes(kPresetFileFirst, kPresetFileSize);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool LUnitControl::DecodePreset(std::span<const std::uint8_t> bytes)
{
    // Bytes past kPresetFileSize are ignored, and no header is checked here; the caller passes
    // only the bytes after it.
    if (bytes.size() < std::size_t(kPresetFileSize))
        return false;
    m_image.Write(kPresetFileFirst, bytes.data(), kPresetFileSize);
    return true;
}

std::vector<LCmd> LUnitControl::BuildPresetStream() const
{
    // Every value comes from the image through the getters, so the stream mirrors the image at the
    // moment it is built. The reserve is only a capacity hint.
    const std::uint8_t id = UnitId();
    std::vector<LCmd> s;
    s.reserve(946);
    // Keeps the low 8 bits. The FBQ word, camera default and effect values each go out as one
    // byte, and the automix weight is split into its low byte then its high byte.
    auto u8 = [](unsigned v) { return std::uint8_t(v); };

    s.push_back(CM_MCS_CMD(id, mcs::MCS_LOAD_STREAM, 1));
    s.push_back(CM_MCS_PRESETNAME(
        id, std::string_view(reinterpret_cast<const char*>(m_image.Bytes(kPresetName, kPresetNameSize).data()),
                             kPresetNameSize)));

    auto name = [&](LChannel c) { s.push_back(CM_MCS_CHANNEL_NAME(id, unsigned(c), NameAt(m_image, RecordOffset(c)))); };
    auto cuts = [&](LChannel c) {
        const auto f = GetCutFilters(c);
        s.push_back(CM_MCS_HIGH_PASS(id, unsigned(c), f.highPass.frequency, f.highPass.slope));
        s.push_back(CM_MCS_LOW_PASS(id, unsigned(c), f.lowPass.frequency, f.lowPass.slope));
    };
    auto mixes = [&](LChannel c) {
        for (int src = 0; src < kMixSources; ++src)
            s.push_back(CM_MCS_MIX(id, unsigned(c), unsigned(src), GetMix(c, src)));
    };

    // Inputs send name, phantom, mic gain, FBQ, gate, cut filters, gain, polarity and link. The
    // Dante inputs below get only name, gain and polarity.
    for (LChannel c = ch::kInputFirst; c <= ch::kInputLast; ++c) {
        const int r = RecordOffset(c);
        name(c);
        s.push_back(CM_MCS_CMD(id, mcs::MCS_PHANTOM, u8(c), m_image.Get8(r + in::kPhantom)));
        s.push_back(CM_MCS_CMD(id, mcs::MCS_MIC_GAIN, u8(c), m_image.Get8(r + in::kMicGain)));
        s.push_back(CM_MCS_CMD(id, mcs::MCS_FBQ, u8(c), u8(m_image.Get16(r + in::kFbq))));
        s.push_back(CM_MCS_GATE(id, unsigned(c), GetGate(c)));
        cuts(c);
        s.push_back(CM_MCS_GAIN(id, unsigned(c), GetGain(c)));
        s.push_back(CM_MCS_POLARITY(id, unsigned(c), GetPolarity(c)));
        s.push_back(CM_MCS_LINK(id, unsigned(c), GetLinkWord(c)));
    }
    for (LChannel c = ch::kDanteInFirst; c <= ch::kDanteInLast; ++c) {
        name(c);
        s.push_back(CM_MCS_GAIN(id, unsigned(c), GetGain(c)));
        s.push_back(CM_MCS_POLARITY(id, unsigned(c), GetPolarity(c)));
    }

    name(ch::kAux);
    s.push_back(CM_MCS_MATRIX(id, ch::kAux, GetMatrix(ch::kAux)));
    s.push_back(CM_MCS_CMD(id, mcs::MCS_CAMERA_DEFAULT, u8(GetCameraDefault())));
    for (int i = 0; i < 16; ++i) {
        const std::uint16_t w = GetAutoMixInputWord(i);
        // A weight of 0x1234 goes out as 0x34, then 0x12.
        s.push_back(CM_MCS_CMD(id, mcs::MCS_AUTOMIX_WEIGHT, u8(i), u8(w), u8(w >> 8)));
    }
    s.push_back(CM_MCS_AUTO_MIX(id, GetAutoMixRecord()));
    s.push_back(CM_MCS_MIX_GATE(id, GetMixGateRecord()));
    s.push_back(CM_MCS_COMP(id, ch::kAux, GetComp(ch::kAux)));
    const auto aec = GetAecParams();
    for (int i = 0; i < aux::kAecCount; ++i)
        s.push_back(CM_MCS_CMD(id, mcs::MCS_AEC, u8(i), aec[std::size_t(i)]));
    s.push_back(CM_MCS_GAIN(id, ch::kAux, GetGain(ch::kAux)));

    // The unit takes no name for Eff in this stream.
    s.push_back(CM_MCS_MATRIX(id, ch::kEff, GetMatrix(ch::kEff)));
    s.push_back(CM_MCS_CMD(id, mcs::MCS_EFFECT, u8(GetEffectOn()), u8(GetEffectVolume())));
    s.push_back(CM_MCS_ECHO(id, GetEchoParams()));
    s.push_back(CM_MCS_RVB(id, GetReverbParams()));
    s.push_back(CM_MCS_GAIN(id, ch::kEff, GetGain(ch::kEff)));

    // One loop covers every id from kOutputFirst to kDanteOutLast. Only ids that IsOutput accepts
    // also get a link command.
    for (LChannel c = ch::kOutputFirst; c <= ch::kDanteOutLast; ++c) {
        name(c);
        s.push_back(CM_MCS_MATRIX(id, unsigned(c), GetMatrix(c)));
        mixes(c);
        cuts(c);
        s.push_back(CM_MCS_COMP(id, unsigned(c), GetComp(c)));
        s.push_back(CM_MCS_GAIN(id, unsigned(c), GetGain(c)));
        s.push_back(CM_MCS_POLARITY(id, unsigned(c), GetPolarity(c)));
        s.push_back(CM_MCS_DELAY(id, unsigned(c), GetDelay(c)));
        if (ch::IsOutput(c))
            s.push_back(CM_MCS_LINK(id, unsigned(c), GetLinkWord(c)));
    }

    auto mutes = [&](LChannel first, LChannel last) {
        for (LChannel c = first; c <= last; ++c)
            s.push_back(CM_MCS_MUTE(id, unsigned(c), GetMute(c) ? 1u : 0u));
    };
    // All mutes come after the channel blocks. Aux and Eff send their stored mute words rather
    // than the 0 or 1 that GetMute yields.
    mutes(ch::kInputFirst, ch::kDanteInLast);
    mutes(ch::kOutputFirst, ch::kDanteOutLast);
    s.push_back(CM_MCS_MUTE(id, ch::kAux, m_image.Get16(kMuteAux)));
    s.push_back(CM_MCS_MUTE(id, ch::kEff, m_image.Get16(kMuteEff)));

    auto peq = [&](LChannel c) {
        for (int b = 0; b < kBandCount; ++b)
            s.push_back(CM_MCS_PEQ(id, unsigned(c), unsigned(b), GetPeqBand(c, b), GetPeqBypass(c, b)));
    };
    // PEQ bands are sent only for inputs, outputs, Aux and Eff; Dante channels get none.
    for (LChannel c = ch::kInputFirst; c <= ch::kInputLast; ++c)
        peq(c);
    for (LChannel c = ch::kOutputFirst; c <= ch::kOutputLast; ++c)
        peq(c);
    peq(ch::kAux);
    peq(ch::kEff);

    // The two sub-control records, side 0 then side 1, close the stream.
    s.push_back(CM_MCS_DSP_SUB_CTRL(id, 0, GetSubCtrlRecord(0)));
    s.push_back(CM_MCS_DSP_SUB_CTRL(id, 1, GetSubCtrlRecord(1)));
    return s;
}

bool LUnitControl::DecodePresetAndSend(std::span<const std::uint8_t> bytes)
{
    // A short file changes nothing and sends nothing. Otherwise the image is overwritten first,
    // and the stream built from it goes out command by command with append; the image stays
    // overwritten whatever happens to the commands.
    if (!DecodePreset(bytes))
        return false;
    for (const LCmd& cmd : BuildPresetStream())
        Send(cmd, true);
    return true;
}
