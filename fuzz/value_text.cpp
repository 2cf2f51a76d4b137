// The typed-entry parsers of the EQ band editor and the value texts and grid
// conversions of the model. Input: a flags byte, two 16-bit values (a field
// as the image holds it), a double (a typed or computed value, NaN and
// infinities included), then the typed text (UTF-8, or Latin-1 by flag).
// Results stay on their grids, and a text the editor writes reads back to
// the grid position it came from.

#include "FuzzSupport.h"

#include "controls/PeqValueText.h"
#include "model/GridConvert.h"
#include "model/ValueGrids.h"
#include "model/ValueText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

void TypedText(const QString& text)
{
    for (bool strict : {false, true}) {
        if (const auto f = peqtext::ParseFrequencyText(text, strict)) {
            FUZZ_CHECK(f->value != 0.0);
            const int index = peqtext::PeqFrequencyToIndex(f->value, f->inKHz);
            FUZZ_CHECK(index >= 0 && index <= 300);
            const int pos = peqtext::SnapFrequencyPosition(f->inKHz ? f->value * 1000.0 : f->value);
            FUZZ_CHECK(pos >= peqtext::kFreqPosMin && pos <= peqtext::kFreqPosMax);
            const int legacy = peqtext::SnapFrequencyPositionLegacy(f->value);
            FUZZ_CHECK(legacy >= peqtext::kFreqPosMin && legacy <= peqtext::kFreqPosMax);
            (void)peqtext::FrequencyText(f->value);
        }
        if (const auto typed = peqtext::ParseQText(text, strict)) {
            // As the band editor takes it: held to what its grid conversion is for.
            const double q = strict ? std::clamp(*typed, 1e-6, 1e6) : std::clamp(*typed, 0.4, 128.0);
            const int pos = grids::QToIndex(q);
            FUZZ_CHECK(strict || (pos >= peqtext::kQPosMin && pos <= peqtext::kQPosMax));
            (void)peqtext::QText(*typed);
        }
    }
    if (const auto g = peqtext::ParseGainText(text))
        FUZZ_CHECK(*g >= peqtext::kGainPosMin && *g <= peqtext::kGainPosMax);
    if (const auto g = peqtext::ParseGainTextLegacy(text))
        FUZZ_CHECK(*g >= -24 && *g <= 24);
    const double leading = peqtext::LeadingNumber(text);
    FUZZ_CHECK(!std::isnan(leading));
}

void Numbers(double d, std::uint8_t flags)
{
    (void)grids::FrequencyToIndex(d);
    (void)grids::GainToIndex(d);
    (void)grids::DbToVolumeCode(d);
    (void)grids::DelayToSamples(d, flags % 3);
    const int ratio = grids::RatioToIndex(d);
    FUZZ_CHECK(ratio >= 0 && ratio <= grids::kCompRatioLimit);
    const int trunc = peqtext::TruncGainPosition(d, (flags & 4) ? 2.0 : 10.0);
    FUZZ_CHECK(std::abs(trunc) <= 120);
    const int q = peqtext::QPositionOfIndex(d);
    FUZZ_CHECK(q >= peqtext::kQPosMin && q <= peqtext::kQPosMax);
    const int gain = peqtext::SnapGainPosition(d);
    FUZZ_CHECK(gain >= peqtext::kGainPosMin && gain <= peqtext::kGainPosMax);
    const int freq = peqtext::SnapFrequencyPosition(d);
    FUZZ_CHECK(freq >= peqtext::kFreqPosMin && freq <= peqtext::kFreqPosMax);
    (void)peqtext::GainText(d);
    (void)peqtext::FrequencyText(d);
    (void)peqtext::QText(d);
}

// Field values as the image holds them (16-bit, read signed or unsigned).
void Fields(std::uint16_t a, std::uint16_t b)
{
    for (int v : {int(a), int(std::int16_t(a))}) {
        (void)grids::GainText(v);
        (void)grids::VolumeCodeText(v);
        (void)grids::DelayText(v, b % 4);
        (void)grids::ThresholdText(v);
        (void)grids::TimeText(v);
        (void)grids::RatioText(v);
        (void)grids::IndexToQ(v);
        (void)grids::VolumeCodeToDb(v);
    }
}

// Texts the editor writes read back to their grid position.
void RoundTrips(std::uint16_t a)
{
    const int freqPos = peqtext::kFreqPosMin + a % (peqtext::kFreqPosMax - peqtext::kFreqPosMin + 1);
    const auto typed = peqtext::ParseFrequencyText(peqtext::FrequencyText(peqtext::FrequencyOfPosition(freqPos)));
    FUZZ_CHECK(typed.has_value());
    FUZZ_CHECK(peqtext::SnapFrequencyPosition(typed->inKHz ? typed->value * 1000.0 : typed->value) == freqPos);

    const int gainPos = peqtext::kGainPosMin + a % (peqtext::kGainPosMax - peqtext::kGainPosMin + 1);
    const auto gain = peqtext::ParseGainText(peqtext::GainText(gainPos * 0.1));
    FUZZ_CHECK(gain.has_value() && *gain == gainPos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzReader in(data, size);
    const std::uint8_t flags = in.U8();
    const std::uint16_t a = in.U16(), b = in.U16();
    const double d = in.Double();
    const std::vector<std::uint8_t> rest = in.Rest();
    const auto* chars = reinterpret_cast<const char*>(rest.data());
    const QString text = (flags & 1) ? QString::fromLatin1(chars, qsizetype(rest.size()))
                                     : QString::fromUtf8(chars, qsizetype(rest.size()));
    TypedText(text);
    (void)grids::IsNumericText(std::string_view(chars, rest.size()));
    Numbers(d, flags);
    Fields(a, b);
    RoundTrips(a);
    return 0;
}
