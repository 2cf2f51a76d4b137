#pragma once

// The editor's copy of every parameter of the unit. Every edit goes through
// one setter: it writes the image for the edited channel's whole link group,
// then (unless the controls are being filled) sends one command naming the
// edited channel. Model first, then the unit; nothing is rolled back.

#include "link/Lcmd.h"
#include "model/UnitControlHost.h"
#include "model/UnitImage.h"

#include <array>
#include <cstdint>
#include <vector>
#include <span>
#include <string>
#include <string_view>

class LUnitControl
{
public:
    static constexpr int kPresetSlotCount = 20;
    static constexpr int kDeviceInfoSize = 19;
    static constexpr int kStagingSize = 61 * 50;
    static constexpr int kPresetSlotRecordSize = 1 + img::kStoredPresetSize; // slot number, then the dump
    using PresetSlotRecord = std::array<std::uint8_t, kPresetSlotRecordSize>;

    // Starts with the default image; without a host setters only store.
    explicit LUnitControl(UnitControlHost* host = nullptr);

    void SetHost(UnitControlHost* host) { m_host = host; }
    UnitControlHost* GetHost() const { return m_host; }

    void LoadDefaults();

    LUnitImage& Image() { return m_image; }
    const LUnitImage& Image() const { return m_image; }
    std::array<std::uint8_t, kPresetSlotCount>& PresetSlotFlags() { return m_presetSlotFlags; }
    const std::array<std::uint8_t, kPresetSlotCount>& PresetSlotFlags() const { return m_presetSlotFlags; }
    std::array<std::uint8_t, kDeviceInfoSize>& DeviceInfo() { return m_deviceInfo; }
    const std::array<std::uint8_t, kDeviceInfoSize>& DeviceInfo() const { return m_deviceInfo; }
    std::array<std::uint8_t, kStagingSize>& DumpStaging() { return m_dumpStaging; }
    const std::array<std::uint8_t, kStagingSize>& DumpStaging() const { return m_dumpStaging; }
    // Slot k (1-20) is index k - 1.
    std::array<PresetSlotRecord, kPresetSlotCount>& PresetSlots() { return m_presetSlots; }
    const std::array<PresetSlotRecord, kPresetSlotCount>& PresetSlots() const { return m_presetSlots; }

    // --- link groups ---
    std::uint16_t GetLinkWord(LChannel c) const;
    std::uint16_t GetLinkMask(LChannel c) const;

    // --- setters that send (channel first) ---
    void SetGain(LChannel c, std::uint16_t volumeCode);
    void SetMute(LChannel c, std::uint8_t mute);
    void SetPolarity(LChannel c, std::uint8_t value);
    void SetPeqBand(LChannel c, int band, const LPeqBand& eq, bool bypass);
    void SetHighPass(LChannel c, const LCutFilter& filter);
    void SetLowPass(LChannel c, const LCutFilter& filter);
    void SetGate(LChannel c, const LGateRecord& gate);
    void SetComp(LChannel c, const LCompRecord& comp);
    void SetDelay(LChannel c, std::uint16_t samples);
    void SetFbqLevel(LChannel c, std::uint8_t level);
    void SetPhantom(LChannel c, std::uint8_t on);
    void SetMicGain(LChannel c, std::uint8_t gain);
    void SetLink(LChannel c, std::uint16_t mask);
    void SetMix(LChannel c, int source, std::uint16_t level);
    void SendMix(LChannel c, int source, std::uint16_t level);
    void SetMatrix(LChannel c, std::uint32_t mask);
    void SendMatrix(LChannel c, std::uint32_t mask);
    // name8: the 8-bit name bytes, cut or padded with NUL to 8.
    void SetChannelName(LChannel c, std::string_view name8);
    void SetGroupCtrl(int group, const LGroupCtrlRecord& rec);
    void SetSubCtrl(int side, const LSubCtrlRecord& rec);
    void SetEffect(std::uint16_t on, std::uint16_t volume);
    void SetAutoMixWeight(int input, std::uint16_t weight);
    void SetAutoMix(const LAutoMixBlock& block);
    void SetMixGate(const LMixGateBlock& block);
    void SetCameraDefault(std::uint16_t position);
    void SetAecParam(std::uint16_t index, std::uint8_t value);
    void SetDelayUnit(std::uint16_t unit);

    // --- setters whose callers send the command themselves ---
    void StoreEqBypassMask(LChannel c, std::uint16_t word);
    void SetWorkingStatus(std::uint16_t status);
    void SetEchoParams(const LEchoBlock& echo);
    void SetEchoParams(std::uint32_t word0, std::uint32_t word1) { SetEchoParams(LEchoBlock::FromWords(word0, word1)); }
    void SetReverbParams(const LReverbBlock& reverb);
    void SetReverbParams(std::uint32_t word0, std::uint32_t word1)
    {
        SetReverbParams(LReverbBlock::FromWords(word0, word1));
    }

    // --- getters: a channel outside the kinds listed yields zero or false ---
    std::uint16_t GetGain(LChannel c) const;
    std::uint16_t GetDelay(LChannel c) const;
    LPeqBand GetPeqBand(LChannel c, int band) const;
    bool GetPeqBypass(LChannel c, int band) const;
    struct CutFilters
    {
        LCutFilter highPass, lowPass;
    };
    CutFilters GetCutFilters(LChannel c) const;
    LGateRecord GetGate(LChannel c) const;
    LCompRecord GetComp(LChannel c) const;
    bool GetPolarity(LChannel c) const;
    bool GetMute(LChannel c) const;
    std::uint32_t GetMatrix(LChannel c) const;
    std::uint16_t GetMix(LChannel c, int source) const;
    // The 8 name bytes up to the first NUL.
    std::string GetChannelName(LChannel c) const;
    // The whole record of a channel (its first 8 bytes are the name); empty
    // outside 0-41.
    std::span<const std::uint8_t> GetChannelRecord(LChannel c) const;
    bool GetPhantom(LChannel c) const;
    std::uint8_t GetMicGain(LChannel c) const;
    std::uint16_t GetFbqLevel(LChannel c) const;
    std::uint16_t GetEqBypassMask(LChannel c) const;
    LAutoMixBlock GetAutoMixRecord() const;
    LMixGateBlock GetMixGateRecord() const;
    std::array<std::uint8_t, img::aux::kAecCount> GetAecParams() const;
    std::uint16_t GetCameraDefault() const;
    std::uint16_t GetAutoMixInputWord(int input) const;
    std::uint16_t GetEffectOn() const;
    std::uint16_t GetEffectVolume() const;
    LEchoBlock GetEchoParams() const;
    LReverbBlock GetReverbParams() const;
    LSubCtrlRecord GetSubCtrlRecord(int side) const;
    LGroupCtrlRecord GetGroupCtrlRecord(int group) const;
    std::uint16_t GetDelayUnit() const;
    std::uint16_t GetTestSignalKind() const;
    std::uint16_t GetTestSineIndex() const;
    std::uint16_t GetWorkingStatus() const;
    // The 14 name bytes up to the first NUL.
    std::string GetPresetName() const;
    LPeqBand GetDefaultPeqBand(LChannel c, int band) const;

    // --- loading chain, presets and files ---
    // Each Decode... takes a reply's payload; one shorter than its layout, or
    // a block index past the dump, is dropped and changes nothing.
    enum class BlockResult { Dropped, Staged, Completed };
    // Byte k of the 0x22 reply: 255 marks user slot U(k+1) as stored.
    bool StorePresetSlotFlags(std::span<const std::uint8_t> payload);
    void SetPresetSlotFlag(int slotIndex);
    // The 14 name bytes into the image, padded with blanks.
    void StorePresetName(std::string_view name14);
    bool DecodeGroupCtrl(std::span<const std::uint8_t> payload);
    // Stages block n at 50n; the last block copies the dump into the image
    // (group records and marker word stay).
    BlockResult DecodeParameterDump(std::span<const std::uint8_t> payload);
    bool DecodeDeviceInfo(std::span<const std::uint8_t> payload);
    // As the parameter dump; the last block fills the record of slot 1-20.
    BlockResult DecodePresetSlotDump(int slot, std::span<const std::uint8_t> payload);
    // One input to another input, or one output to another output; other
    // pairs change nothing.
    void CopyChannel(LChannel source, LChannel target);
    // The header and image bytes 50-3061.
    std::vector<std::uint8_t> EncodePreset() const;
    // Stores the parameter bytes (those after a preset file's header) at
    // image byte 50; a shorter block changes nothing.
    bool DecodePreset(std::span<const std::uint8_t> bytes);
    // The commands that put the image's preset into the unit, in the order
    // the unit takes them, each to be sent with append.
    std::vector<LCmd> BuildPresetStream() const;
    // DecodePreset, then every command of the stream to the host.
    bool DecodePresetAndSend(std::span<const std::uint8_t> bytes);
    std::uint32_t GetDefaultMatrix(LChannel c) const;
    std::uint16_t GetDefaultMix(LChannel c, int source) const;

private:
    template <class Write>
    void ForEachGroupMember(LChannel c, Write write);
    bool MaySend() const;
    void Send(const LCmd& cmd, bool append);
    std::uint8_t UnitId() const;
    static int BandOffset(LChannel c, int band);
    static int BandBypassOffset(LChannel c);
    static int GainOffset(LChannel c);
    static int PolarityOffset(LChannel c);
    void WriteMatrix(LChannel c, std::uint32_t mask);
    void WriteMix(LChannel c, int source, std::uint16_t level);
    // always: send even while the controls are being filled, with append.
    void ApplyMix(LChannel c, int source, std::uint16_t level, bool always);
    void ApplyMatrix(LChannel c, std::uint32_t mask, bool always);
    void ApplyCutFilter(LChannel c, const LCutFilter& filter, bool highPass);

    UnitControlHost* m_host = nullptr;
    LUnitImage m_image;
    std::array<std::uint8_t, kPresetSlotCount> m_presetSlotFlags{};
    std::array<std::uint8_t, kDeviceInfoSize> m_deviceInfo{};
    std::array<std::uint8_t, kStagingSize> m_dumpStaging{};
    std::array<PresetSlotRecord, kPresetSlotCount> m_presetSlots{};
};
