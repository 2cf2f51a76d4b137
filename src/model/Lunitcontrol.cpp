/*
 * Keeps the unit's parameter image and turns each edit into a write to that image and, in most
 * setters, a command to the unit. Each offset helper maps a channel to the byte position of one
 * field, or -1 when that channel kind lacks the field, and setters and getters share these helpers
 * so both reach the same bytes. For inputs and outputs, setters write every member of the
 * channel's link group, found through the link words, then send one command for the edited channel
 * through the host. Getters read the image and give 0, false or an empty record where the offset
 * is -1.
 */
#include "model/Lunitcontrol.h"

#include "model/McsCommands.h"

#include <algorithm>

using namespace img;

namespace {

// Inputs and outputs are the only linked kinds: first channel, member count
// and where the link word sits in the record.
struct LinkKind
{
    int first = 0;
    int count = 0;
    // Offset of the 16-bit link word inside each channel's record. Bit i of that word stands for
    // channel first + i.
    int linkField = 0;
};

// Fills kind and returns true for an input or an output. Any other channel leaves kind untouched
// and returns false, so callers treat it as a group of one.
constexpr bool LinkKindOf(LChannel c, LinkKind& kind)
{
    if (ch::IsInput(c)) {
        kind = {ch::kInputFirst, 16, in::kLink};
        return true;
    }
    if (ch::IsOutput(c)) {
        kind = {ch::kOutputFirst, 8, out::kLink};
        return true;
    }
    return false;
}

// Aux has a fixed compressor inside the Aux block. Outputs and Dante outputs each keep theirs in
// their own record, at different field offsets. Inputs, Dante inputs and Eff get -1.
int CompOffset(LChannel c)
{
    if (c == ch::kAux)
        return kAux + aux::kComp;
    if (ch::IsOutput(c) || ch::IsDanteOut(c))
        return RecordOffset(c) + (ch::IsOutput(c) ? out::kComp : dout::kComp);
    return -1;
}

int HighPassOffset(LChannel c)
{
    if (ch::IsInput(c))
        return RecordOffset(c) + in::kHighPass;
    if (ch::IsOutput(c) || ch::IsDanteOut(c))
        return RecordOffset(c) + out::kHighPass; // the same offset on Dante outputs
    return -1;
}

int LowPassOffset(LChannel c)
{
    if (ch::IsInput(c))
        return RecordOffset(c) + in::kLowPass;
    if (ch::IsOutput(c) || ch::IsDanteOut(c))
        return RecordOffset(c) + out::kLowPass;
    return -1;
}

// Only outputs and Dante outputs carry a delay; every other channel gets -1.
int DelayOffset(LChannel c)
{
    if (ch::IsOutput(c))
        return RecordOffset(c) + out::kDelay;
    if (ch::IsDanteOut(c))
        return RecordOffset(c) + dout::kDelay;
    return -1;
}

int MatrixOffset(LChannel c)
{
    if (c == ch::kAux || c == ch::kEff || ch::IsOutput(c) || ch::IsDanteOut(c))
        return RecordOffset(c) + out::kMatrix; // +8 for buses, outputs and Dante outputs alike
    return -1;
}

// Mix levels are 16-bit words, one per source. For example, source 3 on an output sits at
// RecordOffset + out::kMix + 6. A source out of range, or a channel that is neither an output nor
// a Dante output, gives -1.
int MixOffset(LChannel c, int source)
{
    if (source < 0 || source >= kMixSources || !(ch::IsOutput(c) || ch::IsDanteOut(c)))
        return -1;
    return RecordOffset(c) + out::kMix + 2 * source;
}

// Mute: the word that holds the channel's bit and the bit, or the bus word.
struct MuteField
{
    int at = -1;
    int bit = -1; // -1: the whole word is the mute value
};

// Inputs, Dante inputs, outputs and Dante outputs each share one word with a bit per channel.
// Inputs use the channel number itself as the bit; the other kinds count from their kind's first
// channel. For example, output kOutputFirst + 2 is bit 2 of kMuteOutputs. Aux and Eff each own a
// whole word. Any other channel gives at = -1.
MuteField MuteOf(LChannel c)
{
    if (ch::IsInput(c))
        return {kMuteInputs, c};
    if (ch::IsDanteIn(c))
        return {kMuteDanteInputs, c - ch::kDanteInFirst};
    if (c == ch::kAux)
        return {kMuteAux, -1};
    if (c == ch::kEff)
        return {kMuteEff, -1};
    if (ch::IsOutput(c))
        return {kMuteOutputs, c - ch::kOutputFirst};
    if (ch::IsDanteOut(c))
        return {kMuteDanteOutputs, c - ch::kDanteOutFirst};
    return {};
}

int EqBypassOffset(LChannel c)
{
    // Every valid channel gets a word: Aux and Eff each have their own, inputs share one, and
    // every other valid channel reads and writes the outputs' word.
    if (!ch::IsValid(c))
        return -1;
    if (c == ch::kAux)
        return kEqBypassAux;
    if (c == ch::kEff)
        return kEqBypassEff;
    // Dante inputs share the outputs' word, as the unit's own editor has it.
    return ch::IsInput(c) ? kEqBypassInputs : kEqBypassOutputs;
}

// An offset of -1 yields a default-constructed band instead of reading the image.
LPeqBand ReadBand(const LUnitImage& image, int at)
{
    return at < 0 ? LPeqBand{} : image.GetBand(at);
}

} // namespace

// The host may be null. Then UnitId is 0, MaySend is false and Send drops every command, so the
// object keeps only the image.
LUnitControl::LUnitControl(UnitControlHost* host)
    : m_host(host)
{
    LoadDefaults();
}

void LUnitControl::LoadDefaults()
{
    // Replaces the whole image at once; nothing is sent to the unit.
    m_image = DefaultUnitImage();
}

// --- offsets shared by getters and setters ---

int LUnitControl::BandOffset(LChannel c, int band)
{
    // A band outside 0..kBandCount-1 is refused here, so it never reaches the next band or record.
    // Dante channels have no bands. For example, band 2 of an input sits at RecordOffset +
    // in::kBands + 2 * kBandSize.
    if (band < 0 || band >= kBandCount)
        return -1;
    int bands = -1;
    if (ch::IsInput(c))
        bands = RecordOffset(c) + in::kBands;
    else if (c == ch::kAux)
        bands = kAux + aux::kBands;
    else if (c == ch::kEff)
        bands = kEff + eff::kBands;
    else if (ch::IsOutput(c))
        bands = RecordOffset(c) + out::kBands;
    return bands < 0 ? -1 : bands + band * kBandSize;
}

// Each input and each output has a 16-bit word, two bytes apart, in which bit n is band n's
// bypass. Aux and Eff each have a single word. Dante channels get -1.
int LUnitControl::BandBypassOffset(LChannel c)
{
    if (ch::IsInput(c))
        return kBandBypassInputs + 2 * c;
    if (ch::IsOutput(c))
        return kBandBypassOutputs + 2 * (c - ch::kOutputFirst);
    if (c == ch::kAux)
        return kBandBypassAux;
    if (c == ch::kEff)
        return kBandBypassEff;
    return -1;
}

int LUnitControl::GainOffset(LChannel c)
{
    const int r = RecordOffset(c);
    if (ch::IsInput(c))
        return r + in::kGain;
    if (ch::IsDanteIn(c))
        return r + din::kGain;
    if (c == ch::kAux)
        return r + aux::kGain;
    if (c == ch::kEff)
        return r + eff::kGain;
    if (ch::IsOutput(c))
        return r + out::kGain;
    if (ch::IsDanteOut(c))
        return r + dout::kGain;
    return -1;
}

// Aux and Eff get -1, so SetPolarity writes nothing for them but still sends its command.
int LUnitControl::PolarityOffset(LChannel c)
{
    const int r = RecordOffset(c);
    if (ch::IsInput(c))
        return r + in::kPolarity;
    if (ch::IsDanteIn(c))
        return r + din::kPolarity;
    if (ch::IsOutput(c))
        return r + out::kPolarity;
    if (ch::IsDanteOut(c))
        return r + dout::kPolarity;
    return -1;
}

// --- link groups ---

std::uint16_t LUnitControl::GetLinkWord(LChannel c) const
{
    LinkKind kind;
    if (!LinkKindOf(c, kind))
        return 0;
    return m_image.Get16(RecordOffset(c) + kind.linkField);
}

// Returns the whole group word, not only this channel's bit. For example, if input 0's word is
// 0x0009 and input 3's own word is 0, input 3 finds bit 3 in input 0's word and gets 0x0009.
std::uint16_t LUnitControl::GetLinkMask(LChannel c) const
{
    LinkKind kind;
    if (!LinkKindOf(c, kind))
        return 0;
    const int bit = c - kind.first;
    const std::uint16_t own = GetLinkWord(c);
    // The channel's own word counts only when it names the channel itself.
    if (own >> bit & 1u)
        return own;
    // Otherwise the lowest channel below this one whose word holds this channel's bit supplies the
    // group. Higher channels are never searched.
    for (int i = kind.first; i < c; ++i) {
        const std::uint16_t word = GetLinkWord(i);
        if (word >> bit & 1u)
            return word;
    }
    // No lower channel claims it: whatever its own word holds, it is a group
    // of its own, so that its edits never land on another channel.
    return std::uint16_t(1u << bit);
}

// Calls write once per set bit of the mask, in ascending channel order. The mask always holds c's
// own bit, so c itself is always written. Only the image changes here; the caller sends a single
// command for c alone.
template <class Write>
void LUnitControl::ForEachGroupMember(LChannel c, Write write)
{
    LinkKind kind;
    if (!LinkKindOf(c, kind)) {
        write(c);
        return;
    }
    const std::uint16_t mask = GetLinkMask(c);
    for (int i = 0; i < kind.count; ++i)
        if (mask >> i & 1u)
            write(kind.first + i);
}

// --- sending ---

std::uint8_t LUnitControl::UnitId() const
{
    return m_host ? m_host->GetUnitId() : 0;
}

bool LUnitControl::MaySend() const
{
    // While the host is filling its controls, setters update the image without sending commands.
    return m_host && !m_host->IsUpdatingControls();
}

void LUnitControl::Send(const LCmd& cmd, bool append)
{
    // Checks only that a host exists; holding commands back while controls update is left to
    // callers through MaySend.
    if (m_host)
        m_host->SendCmd(cmd, append);
}

// --- setters that send ---

void LUnitControl::SetGain(LChannel c, std::uint16_t volumeCode)
{
    if (!ch::IsValid(c))
        return;
    // Every group member gets the same code, but the command names only c.
    ForEachGroupMember(c, [&](LChannel m) { m_image.Set16(GainOffset(m), volumeCode); });
    if (MaySend())
        Send(CM_MCS_GAIN(UnitId(), unsigned(c), volumeCode), false);
}

void LUnitControl::SetMute(LChannel c, std::uint8_t mute)
{
    if (!ch::IsValid(c))
        return;
    ForEachGroupMember(c, [&](LChannel m) {
        const MuteField f = MuteOf(m);
        if (f.bit < 0) {
            m_image.Set16(f.at, mute);
            return;
        }
        std::uint16_t word = m_image.Get16(f.at);
        // Only this channel's bit changes, so the mute states of the other channels sharing the
        // word are kept. For example, muting output kOutputFirst + 2 turns 0x0001 into 0x0005.
        word = mute ? std::uint16_t(word | 1u << f.bit) : std::uint16_t(word & ~(1u << f.bit));
        m_image.Set16(f.at, word);
    });
    if (MaySend())
        Send(CM_MCS_MUTE(UnitId(), unsigned(c), mute), false);
}

void LUnitControl::SetPolarity(LChannel c, std::uint8_t value)
{
    if (!ch::IsValid(c))
        return;
    // Checked on c only; group members are of the same kind, so their offsets exist too.
    if (PolarityOffset(c) >= 0)
        ForEachGroupMember(c, [&](LChannel m) { m_image.Set16(PolarityOffset(m), value); });
    if (MaySend())
        Send(CM_MCS_POLARITY(UnitId(), unsigned(c), value), false);
}

void LUnitControl::SetPeqBand(LChannel c, int band, const LPeqBand& eq, bool bypass)
{
    // A band outside 0-4 would land in the next record: refuse it whole.
    if (!ch::IsValid(c) || band < 0 || band >= kBandCount)
        return;
    // Dante channels have no bypass word, so nothing is stored for them, yet the command is still
    // sent and the curve is still marked.
    const int bypassAt = BandBypassOffset(c);
    if (bypassAt >= 0) {
        std::uint16_t word = m_image.Get16(bypassAt);
        word = bypass ? std::uint16_t(word | 1u << band) : std::uint16_t(word & ~(1u << band));
        m_image.Set16(bypassAt, word);
        // Members take the edited channel's whole bypass word, not just this bit.
        ForEachGroupMember(c, [&](LChannel m) {
            m_image.SetBand(BandOffset(m, band), eq);
            m_image.Set16(BandBypassOffset(m), word);
        });
    }
    if (MaySend())
        Send(CM_MCS_PEQ(UnitId(), unsigned(c), unsigned(band), eq, bypass), false);
    // The curve is marked even when no command was sent, for example while the host updates its
    // controls.
    if (m_host)
        m_host->MarkOverviewCurveDirty(c);
}

void LUnitControl::ApplyCutFilter(LChannel c, const LCutFilter& filter, bool highPass)
{
    if (!ch::IsValid(c))
        return;
    // HighPassOffset and LowPassOffset give -1 for the same channel kinds, so this one check
    // covers both filters.
    const auto offset = highPass ? HighPassOffset : LowPassOffset;
    if (offset(c) >= 0)
        ForEachGroupMember(c, [&](LChannel m) { m_image.SetCut(offset(m), filter); });
    if (MaySend()) {
        if (highPass)
            Send(CM_MCS_HIGH_PASS(UnitId(), unsigned(c), filter.frequency, filter.slope), false);
        else
            Send(CM_MCS_LOW_PASS(UnitId(), unsigned(c), filter.frequency, filter.slope), false);
    }
    if (m_host)
        m_host->MarkOverviewCurveDirty(c);
}

void LUnitControl::SetHighPass(LChannel c, const LCutFilter& filter)
{
    ApplyCutFilter(c, filter, true);
}

void LUnitControl::SetLowPass(LChannel c, const LCutFilter& filter)
{
    ApplyCutFilter(c, filter, false);
}

void LUnitControl::SetGate(LChannel c, const LGateRecord& gate)
{
    // Gates exist only in input records; any other channel is ignored entirely, and no command is
    // sent.
    if (!ch::IsInput(c))
        return;
    ForEachGroupMember(c, [&](LChannel m) {
        m_image.SetWords(RecordOffset(m) + in::kGate, gate.Words());
    });
    if (MaySend())
        Send(CM_MCS_GATE(UnitId(), unsigned(c), gate), false);
}

void LUnitControl::SetComp(LChannel c, const LCompRecord& comp)
{
    if (!ch::IsValid(c))
        return;
    // Aux is not a linked kind, so for Aux only its own block is written.
    if (CompOffset(c) >= 0)
        ForEachGroupMember(c, [&](LChannel m) {
            m_image.SetWords(CompOffset(m), comp.Words());
        });
    if (MaySend())
        Send(CM_MCS_COMP(UnitId(), unsigned(c), comp), false);
}

void LUnitControl::SetDelay(LChannel c, std::uint16_t samples)
{
    if (!ch::IsValid(c))
        return;
    if (DelayOffset(c) >= 0)
        ForEachGroupMember(c, [&](LChannel m) { m_image.Set16(DelayOffset(m), samples); });
    if (MaySend())
        Send(CM_MCS_DELAY(UnitId(), unsigned(c), samples), false);
}

void LUnitControl::SetFbqLevel(LChannel c, std::uint8_t level)
{
    if (!ch::IsInput(c))
        return;
    // The one-byte level is stored as a 16-bit word.
    ForEachGroupMember(c, [&](LChannel m) { m_image.Set16(RecordOffset(m) + in::kFbq, level); });
    if (MaySend())
        Send(CM_MCS_CMD(UnitId(), mcs::MCS_FBQ, std::uint8_t(c), level), false);
}

void LUnitControl::SetPhantom(LChannel c, std::uint8_t on)
{
    if (!ch::IsInput(c))
        return;
    ForEachGroupMember(c, [&](LChannel m) { m_image.Set8(RecordOffset(m) + in::kPhantom, on); });
    // Sends whenever a host exists, even while it updates its controls. The byte sent is read back
    // from c's own record.
    Send(CM_MCS_CMD(UnitId(), mcs::MCS_PHANTOM, std::uint8_t(c), m_image.Get8(RecordOffset(c) + in::kPhantom)),
         false);
}

void LUnitControl::SetMicGain(LChannel c, std::uint8_t gain)
{
    if (!ch::IsInput(c))
        return;
    ForEachGroupMember(c, [&](LChannel m) {
        m_image.Set8(RecordOffset(m) + in::kMicGain, gain);
        // Each member's phantom byte is cleared in the image, but only the mic gain command goes
        // out.
        if (gain == 0) // line level has no phantom power
            m_image.Set8(RecordOffset(m) + in::kPhantom, 0);
    });
    Send(CM_MCS_CMD(UnitId(), mcs::MCS_MIC_GAIN, std::uint8_t(c), m_image.Get8(RecordOffset(c) + in::kMicGain)),
         false);
}

// Writes only c's own link word; the other channels' words stay as they are. Valid channels of
// kinds that cannot be linked send the command without any write. The command is always appended.
void LUnitControl::SetLink(LChannel c, std::uint16_t mask)
{
    if (!ch::IsValid(c))
        return;
    LinkKind kind;
    if (LinkKindOf(c, kind))
        m_image.Set16(RecordOffset(c) + kind.linkField, mask);
    if (MaySend())
        Send(CM_MCS_LINK(UnitId(), unsigned(c), mask), true);
}

void LUnitControl::WriteMix(LChannel c, int source, std::uint16_t level)
{
    const int at = MixOffset(c, source);
    if (at >= 0)
        m_image.Set16(at, level);
}

// With always set, the command is sent even while the host updates its controls, and it is sent
// appended. Otherwise it is sent only when MaySend allows it, and not appended.
void LUnitControl::ApplyMix(LChannel c, int source, std::uint16_t level, bool always)
{
    if (!ch::IsValid(c) || source < 0 || source >= kMixSources)
        return;
    WriteMix(c, source, level);
    if (always || MaySend())
        Send(CM_MCS_MIX(UnitId(), unsigned(c), unsigned(source), level), always);
}

void LUnitControl::SetMix(LChannel c, int source, std::uint16_t level)
{
    ApplyMix(c, source, level, false);
}

void LUnitControl::SendMix(LChannel c, int source, std::uint16_t level)
{
    ApplyMix(c, source, level, true);
}

void LUnitControl::WriteMatrix(LChannel c, std::uint32_t mask)
{
    const int at = MatrixOffset(c);
    if (at < 0)
        return;
    // Aux and Eff store only the low 16 bits of the mask as their source mask; outputs store all
    // 32 bits.
    if (c == ch::kAux || c == ch::kEff) {
        const auto sources = std::uint16_t(mask);
        m_image.Set16(at, sources);
        if (c == ch::kAux) {
            // Inputs taken off the Aux bus leave the automixer and the camera gate.
            const int autoMix = kAux + aux::kAutoMixInputMask;
            const int camera = kAux + aux::kMixGateInputMask;
            // The automixer and camera gate masks keep only sources still on Aux. For example, an
            // Aux mask of 0x00F0 turns an automix mask of 0x0033 into 0x0030.
            m_image.Set16(autoMix, m_image.Get16(autoMix) & sources);
            m_image.Set16(camera, m_image.Get16(camera) & sources);
        }
        return;
    }
    m_image.Set32(at, mask);
}

void LUnitControl::ApplyMatrix(LChannel c, std::uint32_t mask, bool always)
{
    if (!ch::IsValid(c))
        return;
    WriteMatrix(c, mask);
    // Matrix commands are always appended, whether or not always is set.
    if (always || MaySend())
        Send(CM_MCS_MATRIX(UnitId(), unsigned(c), mask), true);
}

void LUnitControl::SetMatrix(LChannel c, std::uint32_t mask)
{
    ApplyMatrix(c, mask, false);
}

void LUnitControl::SendMatrix(LChannel c, std::uint32_t mask)
{
    ApplyMatrix(c, mask, true);
}

void LUnitControl::SetChannelName(LChannel c, std::string_view name8)
{
    if (!ch::IsValid(c))
        return;
    // The field is zero-filled first, so a short name is padded with zeros and a long one is cut
    // to kNameSize bytes. For example, "Mic" is stored as 'M','i','c' followed by zeros. The whole
    // padded field is sent. Only c is written, not its group.
    std::uint8_t field[kNameSize] = {};
    std::copy_n(name8.begin(), std::min<std::size_t>(name8.size(), kNameSize), field);
    m_image.Write(RecordOffset(c), field, kNameSize);
    if (MaySend())
        Send(CM_MCS_CHANNEL_NAME(UnitId(), unsigned(c),
                                 std::string_view(reinterpret_cast<const char*>(field), kNameSize)),
             true);
}

void LUnitControl::SetGroupCtrl(int group, const LGroupCtrlRecord& rec)
{
    if (group < 0 || group >= kGroupCount)
        return;
    // Each group record is kGroupSize bytes: a volume byte, a mute byte, then two 16-bit masks at
    // +2 and +4.
    const int at = kGroups + group * kGroupSize;
    m_image.Set8(at, rec.volume);
    m_image.Set8(at + 1, rec.mute);
    m_image.Set16(at + 2, rec.members);
    m_image.Set16(at + 4, rec.danteMembers);
    if (MaySend())
        Send(CM_MCS_GROUP_CTRL(UnitId(), unsigned(group), rec), false);
}

void LUnitControl::SetSubCtrl(int side, const LSubCtrlRecord& rec)
{
    // Any nonzero side selects the output record and command side 1.
    const int at = side ? kSubCtrlOutput : kSubCtrlInput;
    m_image.Set8(at, rec.volume);
    m_image.Set8(at + 1, rec.mute);
    m_image.Set16(at + 2, rec.select);
    if (MaySend())
        Send(CM_MCS_DSP_SUB_CTRL(UnitId(), side ? 1u : 0u, rec), false);
}

void LUnitControl::SetEffect(std::uint16_t on, std::uint16_t volume)
{
    m_image.Set16(kEff + eff::kOn, on);
    m_image.Set16(kEff + eff::kVolume, volume);
    // Both values are stored as full words, but only their low bytes go into the command.
    if (MaySend())
        Send(CM_MCS_CMD(UnitId(), mcs::MCS_EFFECT, std::uint8_t(on), std::uint8_t(volume)), false);
}

void LUnitControl::SetAutoMixWeight(int input, std::uint16_t weight)
{
    if (!ch::IsInput(input))
        return;
    // One 16-bit weight word per input. It is sent low byte first.
    m_image.Set16(kAux + aux::kWeights + 2 * input, weight);
    if (MaySend())
        Send(CM_MCS_CMD(UnitId(), mcs::MCS_AUTOMIX_WEIGHT, std::uint8_t(input), std::uint8_t(weight),
                        std::uint8_t(weight >> 8)),
             false);
}

void LUnitControl::SetAutoMix(const LAutoMixBlock& block)
{
    m_image.SetWords(kAux + aux::kAutoMix, block.Words());
    if (MaySend())
        Send(CM_MCS_AUTO_MIX(UnitId(), block), false);
}

void LUnitControl::SetMixGate(const LMixGateBlock& block)
{
    m_image.SetWords(kAux + aux::kMixGate, block.Words());
    if (MaySend())
        Send(CM_MCS_MIX_GATE(UnitId(), block), false);
}

void LUnitControl::SetCameraDefault(std::uint16_t position)
{
    m_image.Set16(kAux + aux::kCameraDefault, position);
    if (MaySend())
        Send(CM_MCS_CMD(UnitId(), mcs::MCS_CAMERA_DEFAULT, std::uint8_t(position)), false);
}

void LUnitControl::SetAecParam(std::uint16_t index, std::uint8_t value)
{
    // An index at or beyond aux::kAecCount changes no byte, but the command is still sent. Sending
    // depends only on a host being present.
    if (index < aux::kAecCount)
        m_image.Set8(kAux + aux::kAec + index, value);
    Send(CM_MCS_CMD(UnitId(), mcs::MCS_AEC, std::uint8_t(index), value), false);
}

void LUnitControl::SetDelayUnit(std::uint16_t unit)
{
    m_image.Set16(kDelayUnit, unit);
    if (MaySend())
        Send(CM_MCS_DELAYUNIT(UnitId(), unit), false);
}

// --- setters without a command ---

void LUnitControl::StoreEqBypassMask(LChannel c, std::uint16_t word)
{
    // Writes the whole shared word, so a store for one channel also changes what every other
    // channel sharing that word reads back.
    const int at = EqBypassOffset(c);
    if (at >= 0)
        m_image.Set16(at, word);
}

// Image-only setters: nothing is sent, whatever MaySend says.
void LUnitControl::SetWorkingStatus(std::uint16_t status)
{
    m_image.Set16(kWorkingStatus, status);
}

void LUnitControl::SetEchoParams(const LEchoBlock& echo)
{
    m_image.SetWords(kEff + eff::kEcho, echo.Words());
}

void LUnitControl::SetReverbParams(const LReverbBlock& reverb)
{
    m_image.SetWords(kEff + eff::kReverb, reverb.Words());
}

// --- getters ---

std::uint16_t LUnitControl::GetGain(LChannel c) const
{
    const int at = GainOffset(c);
    return at < 0 ? 0 : m_image.Get16(at);
}

std::uint16_t LUnitControl::GetDelay(LChannel c) const
{
    const int at = DelayOffset(c);
    return at < 0 ? 0 : m_image.Get16(at);
}

LPeqBand LUnitControl::GetPeqBand(LChannel c, int band) const
{
    return ReadBand(m_image, BandOffset(c, band));
}

bool LUnitControl::GetPeqBypass(LChannel c, int band) const
{
    const int at = BandBypassOffset(c);
    // The word has 16 bits, so bands up to 15 are read from it. A missing word or a band outside
    // 0..15 reads as not bypassed.
    if (at < 0 || band < 0 || band >= 16)
        return false;
    return m_image.Get16(at) >> band & 1u;
}

LUnitControl::CutFilters LUnitControl::GetCutFilters(LChannel c) const
{
    const int hp = HighPassOffset(c);
    // One check covers both filters, since the low-pass offset exists for the same channels as the
    // high-pass one.
    if (hp < 0)
        return {};
    return {m_image.GetCut(hp), m_image.GetCut(LowPassOffset(c))};
}

LGateRecord LUnitControl::GetGate(LChannel c) const
{
    if (!ch::IsInput(c))
        return {};
    const auto w = m_image.GetWords<4>(RecordOffset(c) + in::kGate);
    return {w[0], w[1], w[2], w[3]};
}

LCompRecord LUnitControl::GetComp(LChannel c) const
{
    const int at = CompOffset(c);
    if (at < 0)
        return {};
    const auto w = m_image.GetWords<4>(at);
    return {w[0], w[1], w[2], w[3]};
}

bool LUnitControl::GetPolarity(LChannel c) const
{
    const int at = PolarityOffset(c);
    return at >= 0 && m_image.Get16(at) != 0;
}

bool LUnitControl::GetMute(LChannel c) const
{
    const MuteField f = MuteOf(c);
    if (f.at < 0)
        return false;
    const std::uint16_t word = m_image.Get16(f.at);
    return f.bit < 0 ? word != 0 : (word >> f.bit & 1u) != 0;
}

std::uint32_t LUnitControl::GetMatrix(LChannel c) const
{
    const int at = MatrixOffset(c);
    if (at < 0)
        return 0;
    // Aux and Eff read 16 bits, matching what WriteMatrix stores for them.
    return (c == ch::kAux || c == ch::kEff) ? m_image.Get16(at) : m_image.Get32(at);
}

std::uint16_t LUnitControl::GetMix(LChannel c, int source) const
{
    const int at = MixOffset(c, source);
    return at < 0 ? 0 : m_image.Get16(at);
}

// The name is the first kNameSize bytes of the channel's record, where SetChannelName writes it.
std::string LUnitControl::GetChannelName(LChannel c) const
{
    return m_image.TextAt(RecordOffset(c), kNameSize);
}

std::span<const std::uint8_t> LUnitControl::GetChannelRecord(LChannel c) const
{
    return m_image.Bytes(RecordOffset(c), RecordSize(c));
}

bool LUnitControl::GetPhantom(LChannel c) const
{
    return ch::IsInput(c) && m_image.Get8(RecordOffset(c) + in::kPhantom) != 0;
}

std::uint8_t LUnitControl::GetMicGain(LChannel c) const
{
    return ch::IsInput(c) ? m_image.Get8(RecordOffset(c) + in::kMicGain) : 0;
}

std::uint16_t LUnitControl::GetFbqLevel(LChannel c) const
{
    return ch::IsInput(c) ? m_image.Get16(RecordOffset(c) + in::kFbq) : 0;
}

std::uint16_t LUnitControl::GetEqBypassMask(LChannel c) const
{
    const int at = EqBypassOffset(c);
    return at < 0 ? 0 : m_image.Get16(at);
}

LAutoMixBlock LUnitControl::GetAutoMixRecord() const
{
    const auto w = m_image.GetWords<5>(kAux + aux::kAutoMix);
    return {w[0], w[1], w[2], w[3], w[4]};
}

LMixGateBlock LUnitControl::GetMixGateRecord() const
{
    const auto w = m_image.GetWords<5>(kAux + aux::kMixGate);
    return {w[0], w[1], w[2], w[3], w[4]};
}

std::array<std::uint8_t, aux::kAecCount> LUnitControl::GetAecParams() const
{
    // Zero-filled before reading, so any byte Read does not fill stays 0.
    std::array<std::uint8_t, aux::kAecCount> out{};
    m_image.Read(kAux + aux::kAec, out.data(), aux::kAecCount);
    return out;
}

std::uint16_t LUnitControl::GetCameraDefault() const
{
    return m_image.Get16(kAux + aux::kCameraDefault);
}

std::uint16_t LUnitControl::GetAutoMixInputWord(int input) const
{
    return ch::IsInput(input) ? m_image.Get16(kAux + aux::kWeights + 2 * input) : 0;
}

std::uint16_t LUnitControl::GetEffectOn() const
{
    return m_image.Get16(kEff + eff::kOn);
}

std::uint16_t LUnitControl::GetEffectVolume() const
{
    return m_image.Get16(kEff + eff::kVolume);
}

LEchoBlock LUnitControl::GetEchoParams() const
{
    const auto w = m_image.GetWords<4>(kEff + eff::kEcho);
    return {w[0], w[1], w[2], w[3]};
}

LReverbBlock LUnitControl::GetReverbParams() const
{
    const auto w = m_image.GetWords<4>(kEff + eff::kReverb);
    return {w[0], w[1], w[2], w[3]};
}

LSubCtrlRecord LUnitControl::GetSubCtrlRecord(int side) const
{
    // Any nonzero side reads the output record, as SetSubCtrl does.
    const int at = side ? kSubCtrlOutput : kSubCtrlInput;
    return {m_image.Get8(at), m_image.Get8(at + 1), m_image.Get16(at + 2)};
}

LGroupCtrlRecord LUnitControl::GetGroupCtrlRecord(int group) const
{
    if (group < 0 || group >= kGroupCount)
        return {};
    const int at = kGroups + group * kGroupSize;
    return {m_image.Get8(at), m_image.Get8(at + 1), m_image.Get16(at + 2), m_image.Get16(at + 4)};
}

std::uint16_t LUnitControl::GetDelayUnit() const
{
    return m_image.Get16(kDelayUnit);
}

std::uint16_t LUnitControl::GetTestSignalKind() const
{
    return m_image.Get16(kTestSignalKind);
}

std::uint16_t LUnitControl::GetTestSineIndex() const
{
    return m_image.Get16(kTestSineIndex);
}

std::uint16_t LUnitControl::GetWorkingStatus() const
{
    return m_image.Get16(kWorkingStatus);
}

std::string LUnitControl::GetPresetName() const
{
    return m_image.TextAt(kPresetName, kPresetNameSize);
}

LPeqBand LUnitControl::GetDefaultPeqBand(LChannel c, int band) const
{
    // Reads from DefaultUnitImage rather than m_image, so edits never change the defaults
    // returned.
    return ReadBand(DefaultUnitImage(), BandOffset(c, band));
}

std::uint32_t LUnitControl::GetDefaultMatrix(LChannel c) const
{
    // Only outputs and Dante outputs have a default matrix here; the buses give 0.
    if (!(ch::IsOutput(c) || ch::IsDanteOut(c)))
        return 0;
    return DefaultUnitImage().Get32(MatrixOffset(c));
}

std::uint16_t LUnitControl::GetDefaultMix(LChannel c, int source) const
{
    const int at = MixOffset(c, source);
    return at < 0 ? 0 : DefaultUnitImage().Get16(at);
}
