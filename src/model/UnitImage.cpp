/*
 * Implements the bounds-checked copies and views of LUnitImage and builds the built-in default
 * image. BuildDefaults starts from an all-zero image and fills the group volumes, the preset name
 * and each channel kind's record: names, cut filters, EQ bands, dynamics blocks, mix levels,
 * matrix and link masks. Any field it does not set stays zero. DefaultUnitImage builds that image
 * once and hands out the same copy afterwards.
 */
#include "model/UnitImage.h"

#include <algorithm>
#include <cstring>
#include <string>

void LUnitImage::Write(int at, const std::uint8_t* src, int n)
{
    // A null source or a range leaving the image writes nothing and reports nothing; an in-range n
    // of 0 also copies nothing.
    if (src && InRange(at, n))
        std::memcpy(m_bytes.data() + at, src, std::size_t(n));
}

void LUnitImage::Read(int at, std::uint8_t* dst, int n) const
{
    if (dst && InRange(at, n))
        std::memcpy(dst, m_bytes.data() + at, std::size_t(n));
}

std::span<const std::uint8_t> LUnitImage::Bytes(int at, int n) const
{
    // An out-of-range request yields an empty span, so TextAt on a bad offset returns an empty
    // string.
    if (!InRange(at, n))
        return {};
    return {m_bytes.data() + at, std::size_t(n)};
}

std::string LUnitImage::TextAt(int at, int width) const
{
    const auto field = Bytes(at, width);
    // A field with no NUL returns all width bytes; for example, "Aux Mix" in the 8-byte name field
    // stops at its eighth byte, which is zero in a fresh image.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t(0));
    return std::string(field.begin(), end);
}

namespace {

void PutText(LUnitImage& image, int at, int width, const std::string& text)
{
    // Text longer than the field is cut at width, and no terminator is written. "Default Preset"
    // is exactly 14 bytes, so it fills kPresetNameSize completely.
    const int n = std::min<int>(width, int(text.size()));
    image.Write(at, reinterpret_cast<const std::uint8_t*>(text.data()), n);
}

std::string Numbered(const char* stem, int n)
{
    return stem + std::to_string(n);
}

void PutBands(LUnitImage& image, int at, const int (&frequencies)[img::kBandCount])
{
    // Each band gets gain 120 (0 dB), the table's frequency index, Q 25 and type 0; bands sit
    // kBandSize (6) bytes apart.
    for (int b = 0; b < img::kBandCount; ++b)
        image.SetBand(at + b * img::kBandSize, LPeqBand{120, std::uint16_t(frequencies[b]), 25, 0});
}

LUnitImage BuildDefaults()
{
    using namespace img;
    // Band 0 sits lower on the inputs than everywhere else.
    static constexpr int inputBands[kBandCount] = {49, 101, 148, 200, 255};
    static constexpr int otherBands[kBandCount] = {41, 101, 148, 200, 255};
    static constexpr std::uint16_t outputComp[4] = {0, 49, 499, 220};
    static constexpr LCutFilter highPassOff{0, 0};
    static constexpr LCutFilter lowPassOff{0, 300};

    LUnitImage image;
    // The first byte of each 6-byte group record is its volume percent, here 100.
    for (int g = 0; g < kGroupCount; ++g)
        image.Set8(kGroups + g * kGroupSize, 100);
    PutText(image, kPresetName, kPresetNameSize, "Default Preset");

    for (int c = ch::kInputFirst; c <= ch::kInputLast; ++c) {
        const int r = RecordOffset(c);
        PutText(image, r, kNameSize, Numbered("In", c + 1));
        const std::uint16_t gate[4] = {0, 2999, 49, 0};
        image.SetWords(r + in::kGate, gate);
        PutBands(image, r + in::kBands, inputBands);
        image.SetCut(r + in::kHighPass, highPassOff);
        image.SetCut(r + in::kLowPass, lowPassOff);
        // Each input is linked only to itself, for example input 3 gets 0x0008.
        image.Set16(r + in::kLink, std::uint16_t(1u << c));
    }
    for (int c = ch::kDanteInFirst; c <= ch::kDanteInLast; ++c)
        PutText(image, RecordOffset(c), kNameSize, Numbered("Dante ", c - ch::kDanteInFirst + 1));

    {
        const int r = kAux;
        PutText(image, r, kNameSize, "Aux Mix");
        image.Set16(r + aux::kCameraDefault, 1);
        for (int i = 0; i < 16; ++i)
            image.Set16(r + aux::kWeights + 2 * i, 280);
        const std::uint16_t autoMix[5] = {26, 0, 0, 0, 0};
        const std::uint16_t mixGate[5] = {99, 2999, 180, 1, 0};
        const std::uint16_t comp[4] = {0, 49, 199, 220};
        image.SetWords(r + aux::kAutoMix, autoMix);
        image.SetWords(r + aux::kMixGate, mixGate);
        PutBands(image, r + aux::kBands, otherBands);
        image.SetWords(r + aux::kComp, comp);
        const std::uint8_t aec[aux::kAecCount] = {0, 0, 0, 4, 2, 0};
        image.Write(r + aux::kAec, aec, aux::kAecCount);
        image.Set16(r + aux::kGain, 280);
    }
    {
        const int r = kEff;
        PutText(image, r, kNameSize, "Eff Mix");
        image.Set16(r + eff::kVolume, 55);
        PutBands(image, r + eff::kBands, otherBands);
        const std::uint16_t echo[4] = {10, 200, 60, 70};
        const std::uint16_t reverb[4] = {50, 32, 139, 15};
        image.SetWords(r + eff::kEcho, echo);
        image.SetWords(r + eff::kReverb, reverb);
        image.Set16(r + eff::kGain, 280);
    }
    for (int c = ch::kOutputFirst; c <= ch::kOutputLast; ++c) {
        const int n = c - ch::kOutputFirst; // Out n+1
        const int r = RecordOffset(c);
        PutText(image, r, kNameSize, Numbered("Out", n + 1));
        // Out n+1 gets bits n and n+8, and the first four outputs also get bit 16+n. For n=2 that
        // is 0x00040404; for n=5 it is 0x00002020.
        std::uint32_t mask = 1u << n | 1u << (n + 8);
        if (n < 4)
            mask |= 1u << (16 + n);
        image.Set32(r + out::kMatrix, mask);
        // All 26 mix-source words get the same value, 280.
        for (int s = 0; s < kMixSources; ++s)
            image.Set16(r + out::kMix + 2 * s, 280);
        image.SetCut(r + out::kHighPass, highPassOff);
        image.SetCut(r + out::kLowPass, lowPassOff);
        PutBands(image, r + out::kBands, otherBands);
        image.SetWords(r + out::kComp, outputComp);
        image.Set16(r + out::kGain, 280);
        image.Set16(r + out::kLink, std::uint16_t(1u << n));
    }
    for (int c = ch::kDanteOutFirst; c <= ch::kDanteOutLast; ++c) {
        const int n = c - ch::kDanteOutFirst;
        const int r = RecordOffset(c);
        PutText(image, r, kNameSize, Numbered("Dante ", n + 1));
        // Each Dante output routes only bit n, with no second or third source bit.
        image.Set32(r + dout::kMatrix, 1u << n);
        for (int s = 0; s < kMixSources; ++s)
            image.Set16(r + dout::kMix + 2 * s, 280);
        image.SetCut(r + dout::kHighPass, highPassOff);
        image.SetCut(r + dout::kLowPass, lowPassOff);
        image.SetWords(r + dout::kComp, outputComp);
        image.Set16(r + dout::kGain, 280);
    }
    image.Set8(kSubCtrlInput, 100);
    image.Set8(kSubCtrlOutput, 100);
    image.Set16(kWorkingStatus, 1); // "Forget"
    return image;
}

} // namespace

const LUnitImage& DefaultUnitImage()
{
    // A function-local static is built on the first call, and C++ makes that initialisation run
    // once even under concurrent first calls.
    static const LUnitImage image = BuildDefaults();
    return image;
}
