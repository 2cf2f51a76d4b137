#pragma once

// The unit's parameter image: 3078 bytes laid out exactly as the unit's
// parameter dump, little-endian. Dumps, stored presets and the preset and
// unit files are slices of it, so every offset here is a file format.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// One channel number 0-41: 0-15 inputs, 16-23 Dante inputs, 24 Aux, 25 Eff,
// 26-33 outputs, 34-41 Dante outputs.
using LChannel = int;

namespace ch {
constexpr int kInputFirst = 0, kInputLast = 15;
constexpr int kDanteInFirst = 16, kDanteInLast = 23;
constexpr int kAux = 24, kEff = 25;
constexpr int kOutputFirst = 26, kOutputLast = 33;
constexpr int kDanteOutFirst = 34, kDanteOutLast = 41;
constexpr int kCount = 42;

constexpr bool IsValid(int c) { return c >= 0 && c < kCount; }
constexpr bool IsInput(int c) { return c >= kInputFirst && c <= kInputLast; }
constexpr bool IsDanteIn(int c) { return c >= kDanteInFirst && c <= kDanteInLast; }
constexpr bool IsOutput(int c) { return c >= kOutputFirst && c <= kOutputLast; }
constexpr bool IsDanteOut(int c) { return c >= kDanteOutFirst && c <= kDanteOutLast; }
} // namespace ch

// Records as values; the image stores them field by field at their offsets.
struct LPeqBand
{
    std::uint16_t gain = 0;      // EQ gain index 0-240, 120 = 0 dB
    std::uint16_t frequency = 0; // frequency index 0-300
    std::uint8_t q = 0;          // Q index 0-100
    std::uint8_t type = 0;       // 0-8, "Peak" .. "Band Stop"
    bool operator==(const LPeqBand&) const = default;
};

struct LCutFilter
{
    std::uint16_t slope = 0; // 0 off, 1-10 = slope item + 1
    std::uint16_t frequency = 0;
    bool operator==(const LCutFilter&) const = default;
};

struct LGateRecord
{
    std::uint16_t attack = 0, release = 0, hold = 0, threshold = 0; // threshold = position + 180
    std::array<std::uint16_t, 4> Words() const { return {attack, release, hold, threshold}; }
    bool operator==(const LGateRecord&) const = default;
};

struct LCompRecord
{
    std::uint16_t ratio = 0, attack = 0, release = 0, threshold = 0; // threshold = position + 180
    std::array<std::uint16_t, 4> Words() const { return {ratio, attack, release, threshold}; }
    bool operator==(const LCompRecord&) const = default;
};

struct LGroupCtrlRecord
{
    std::uint8_t volume = 0; // percent
    std::uint8_t mute = 0;
    std::uint16_t members = 0;      // analogue channels of its side
    std::uint16_t danteMembers = 0; // Dante channels of its side
    bool operator==(const LGroupCtrlRecord&) const = default;
};

struct LSubCtrlRecord
{
    std::uint8_t volume = 0;
    std::uint8_t mute = 0;
    std::uint16_t select = 0;
    bool operator==(const LSubCtrlRecord&) const = default;
};

// Five words each; the words without a known meaning travel unchanged.
struct LAutoMixBlock
{
    std::uint16_t sampleTime = 0, ratio = 0, word2 = 0, inputMask = 0, word4 = 0;
    std::array<std::uint16_t, 5> Words() const { return {sampleTime, ratio, word2, inputMask, word4}; }
    bool operator==(const LAutoMixBlock&) const = default;
};

struct LMixGateBlock
{
    std::uint16_t attack = 0, release = 0, threshold = 0, inputMask = 0, word4 = 0;
    std::array<std::uint16_t, 5> Words() const { return {attack, release, threshold, inputMask, word4}; }
    bool operator==(const LMixGateBlock&) const = default;
};

// The echo and reverb blocks also travel as two 32-bit words, low word first.
struct LEchoBlock
{
    std::uint16_t preDelay = 0, delay = 0, repeat = 0, gain = 0;
    static LEchoBlock FromWords(std::uint32_t w0, std::uint32_t w1)
    {
        return {std::uint16_t(w0), std::uint16_t(w0 >> 16), std::uint16_t(w1), std::uint16_t(w1 >> 16)};
    }
    std::array<std::uint16_t, 4> Words() const { return {preDelay, delay, repeat, gain}; }
    std::uint32_t Word0() const { return preDelay | std::uint32_t(delay) << 16; }
    std::uint32_t Word1() const { return repeat | std::uint32_t(gain) << 16; }
    bool operator==(const LEchoBlock&) const = default;
};

struct LReverbBlock
{
    std::uint16_t preDelay = 0, reflect = 0, time = 0, gain = 0;
    static LReverbBlock FromWords(std::uint32_t w0, std::uint32_t w1)
    {
        return {std::uint16_t(w0), std::uint16_t(w0 >> 16), std::uint16_t(w1), std::uint16_t(w1 >> 16)};
    }
    std::array<std::uint16_t, 4> Words() const { return {preDelay, reflect, time, gain}; }
    std::uint32_t Word0() const { return preDelay | std::uint32_t(reflect) << 16; }
    std::uint32_t Word1() const { return time | std::uint32_t(gain) << 16; }
    bool operator==(const LReverbBlock&) const = default;
};

// Byte offsets of the image and of its records.
namespace img {
constexpr int kSize = 3078;

constexpr int kGroups = 0, kGroupSize = 6, kGroupCount = 8;
constexpr int kPresetMarker = 48;
constexpr int kPresetName = 50, kPresetNameSize = 14;
constexpr int kInputs = 64, kInputSize = 64;
constexpr int kDanteInputs = 1088, kDanteInputSize = 12;
constexpr int kAux = 1184, kAuxSize = 112;
constexpr int kEff = 1296, kEffSize = 62;
constexpr int kOutputs = 1358, kOutputSize = 118;
constexpr int kDanteOutputs = 2302, kDanteOutputSize = 86;
constexpr int kMuteInputs = 2990, kMuteDanteInputs = 2992, kMuteOutputs = 2994, kMuteDanteOutputs = 2996;
constexpr int kMuteAux = 2998, kMuteEff = 3000;
constexpr int kBandBypassInputs = 3002, kBandBypassOutputs = 3034, kBandBypassAux = 3050, kBandBypassEff = 3052;
constexpr int kSubCtrlInput = 3054, kSubCtrlOutput = 3058;
constexpr int kTestSignalKind = 3062, kTestSineIndex = 3064, kDelayUnit = 3066, kWorkingStatus = 3068;
constexpr int kEqBypassInputs = 3070, kEqBypassOutputs = 3072, kEqBypassAux = 3074, kEqBypassEff = 3076;

constexpr int kNameSize = 8;
constexpr int kBandCount = 5, kBandSize = 6;
constexpr int kMixSources = 26;

namespace in { // input record
constexpr int kPhantom = 8, kMicGain = 9, kFbq = 10, kGate = 12, kBands = 20, kHighPass = 50, kLowPass = 54;
constexpr int kGain = 58, kPolarity = 60, kLink = 62;
} // namespace in
namespace din { constexpr int kGain = 8, kPolarity = 10; }
namespace aux {
constexpr int kSourceMask = 8, kCameraDefault = 10, kReserved = 12, kWeights = 14, kAutoMix = 46, kMixGate = 56;
constexpr int kBands = 66, kComp = 96, kAec = 104, kAecCount = 6, kGain = 110;
constexpr int kAutoMixInputMask = kAutoMix + 6, kMixGateInputMask = kMixGate + 6;
} // namespace aux
namespace eff {
constexpr int kSourceMask = 8, kOn = 10, kVolume = 12, kBands = 14, kEcho = 44, kReverb = 52, kGain = 60;
}
namespace out {
constexpr int kMatrix = 8, kMix = 12, kHighPass = 64, kLowPass = 68, kBands = 72, kComp = 102, kGain = 110;
constexpr int kPolarity = 112, kDelay = 114, kLink = 116;
} // namespace out
namespace dout {
constexpr int kMatrix = 8, kMix = 12, kHighPass = 64, kLowPass = 68, kComp = 72, kGain = 80, kPolarity = 82, kDelay = 84;
}

// Slices that travel elsewhere.
constexpr int kDumpFirst = 48, kDumpSize = 3030;          // live parameter dump
constexpr int kStoredPresetSize = 3024;                   // stored-preset dump, layout of 48-3071
constexpr int kPresetFileFirst = 50, kPresetFileSize = 3012;
constexpr int kDownloadSize = 3014;                       // layout of 48-3061
constexpr int kGroupsSize = kGroupCount * kGroupSize;     // 48

// Start of a channel's record, or -1 for a channel outside 0-41.
constexpr int RecordOffset(int c)
{
    if (ch::IsInput(c))
        return kInputs + kInputSize * c;
    if (ch::IsDanteIn(c))
        return kDanteInputs + kDanteInputSize * (c - ch::kDanteInFirst);
    if (c == ch::kAux)
        return kAux;
    if (c == ch::kEff)
        return kEff;
    if (ch::IsOutput(c))
        return kOutputs + kOutputSize * (c - ch::kOutputFirst);
    if (ch::IsDanteOut(c))
        return kDanteOutputs + kDanteOutputSize * (c - ch::kDanteOutFirst);
    return -1;
}

constexpr int RecordSize(int c)
{
    if (ch::IsInput(c))
        return kInputSize;
    if (ch::IsDanteIn(c))
        return kDanteInputSize;
    if (c == ch::kAux)
        return kAuxSize;
    if (c == ch::kEff)
        return kEffSize;
    if (ch::IsOutput(c))
        return kOutputSize;
    if (ch::IsDanteOut(c))
        return kDanteOutputSize;
    return 0;
}
} // namespace img

// The image itself: a plain byte block with little-endian accessors. An
// access that would leave the block reads zero and writes nothing.
class LUnitImage
{
public:
    static constexpr int kSize = img::kSize;

    std::uint8_t Get8(int at) const { return InRange(at, 1) ? m_bytes[std::size_t(at)] : 0; }
    std::uint16_t Get16(int at) const
    {
        return InRange(at, 2) ? std::uint16_t(m_bytes[std::size_t(at)] | m_bytes[std::size_t(at) + 1] << 8) : 0;
    }
    std::uint32_t Get32(int at) const
    {
        return InRange(at, 4) ? std::uint32_t(Get16(at)) | std::uint32_t(Get16(at + 2)) << 16 : 0;
    }
    void Set8(int at, std::uint8_t v)
    {
        if (InRange(at, 1))
            m_bytes[std::size_t(at)] = v;
    }
    void Set16(int at, std::uint16_t v)
    {
        if (InRange(at, 2)) {
            m_bytes[std::size_t(at)] = std::uint8_t(v);
            m_bytes[std::size_t(at) + 1] = std::uint8_t(v >> 8);
        }
    }
    void Set32(int at, std::uint32_t v)
    {
        if (InRange(at, 4)) {
            Set16(at, std::uint16_t(v));
            Set16(at + 2, std::uint16_t(v >> 16));
        }
    }

    LPeqBand GetBand(int at) const { return {Get16(at), Get16(at + 2), Get8(at + 4), Get8(at + 5)}; }
    void SetBand(int at, const LPeqBand& b)
    {
        Set16(at, b.gain);
        Set16(at + 2, b.frequency);
        Set8(at + 4, b.q);
        Set8(at + 5, b.type);
    }
    LCutFilter GetCut(int at) const { return {Get16(at), Get16(at + 2)}; }
    void SetCut(int at, const LCutFilter& f)
    {
        Set16(at, f.slope);
        Set16(at + 2, f.frequency);
    }
    // Consecutive words (gate, compressor, automix, camera, echo and reverb blocks).
    template <std::size_t N>
    std::array<std::uint16_t, N> GetWords(int at) const
    {
        std::array<std::uint16_t, N> words{};
        for (std::size_t i = 0; i < N; ++i)
            words[i] = Get16(at + 2 * int(i));
        return words;
    }
    void SetWords(int at, std::span<const std::uint16_t> words)
    {
        for (std::size_t i = 0; i < words.size(); ++i)
            Set16(at + 2 * int(i), words[i]);
    }

    // Copies n bytes in or out; a range leaving the image does nothing.
    void Write(int at, const std::uint8_t* src, int n);
    void Read(int at, std::uint8_t* dst, int n) const;
    std::span<const std::uint8_t> Bytes(int at, int n) const;
    // A fixed-width 8-bit text field up to its first NUL.
    std::string TextAt(int at, int width) const;

    const std::uint8_t* Data() const { return m_bytes.data(); }
    std::uint8_t* Data() { return m_bytes.data(); }
    const std::array<std::uint8_t, kSize>& Raw() const { return m_bytes; }
    bool operator==(const LUnitImage&) const = default;

private:
    static constexpr bool InRange(int at, int n) { return at >= 0 && n >= 0 && at <= kSize - n; }
    std::array<std::uint8_t, kSize> m_bytes{};
};

// The built-in defaults, generated once from the default rules.
const LUnitImage& DefaultUnitImage();
