// The typed-entry parsers of value boxes that read what the user typed
// into a position: the matrix cross-point gain, the gate and compressor
// times, thresholds and ratios, the output delays, and the hex fields of
// the DSP register and codec tests. Input: the first byte
// picks the delay's unit, the rest is the typed text as it comes from a box
// (any bytes). Accepted entries stay on their fader's range, and no leading
// number is NaN.

#include "FuzzSupport.h"

#include "dialogs/FAec.h"

#include "mainwindow/DelayEditor.h"
#include "mainwindow/DynamicsEntry.h"
#include "mainwindow/matrix/GainEntry.h"

#include <cmath>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int unit = data[0] % 4; // 3: a stored unit beyond feet
    const std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);

    const matrix::GainEntry entry = matrix::NormaliseGainEntry(typed);
    if (entry.kind == matrix::GainEntry::Kind::Accepted)
        FUZZ_CHECK(entry.position >= -280 && entry.position <= 0);
    FUZZ_CHECK(!std::isnan(matrix::LeadingNumber(typed)));

    const dynentry::Fader time{10, 1, 3000};
    if (const auto p = dynentry::TimeEntry(typed, time))
        FUZZ_CHECK(*p >= time.min && *p <= time.max);
    const dynentry::Fader threshold{0, -180, 40};
    if (const auto p = dynentry::ThresholdEntry(typed, threshold))
        FUZZ_CHECK(*p >= threshold.min && *p <= threshold.max);
    const dynentry::Fader ratio{0, 0, 15};
    if (const auto p = dynentry::RatioEntry(typed, ratio))
        FUZZ_CHECK(*p >= ratio.min && *p <= ratio.max + 1);

    FUZZ_CHECK(!std::isnan(delayentry::LeadingNumber(typed)));
    if (const auto samples = delayentry::TypedSamples(std::string(typed), unit, 0, 48000))
        FUZZ_CHECK(*samples >= 0 && *samples <= 48000);

    // A register address or value (4 digits) and a codec register (2): what
    // is taken reads back as exactly the digits typed.
    const QString text = QString::fromUtf8(typed.data(), qsizetype(typed.size()));
    for (const int digits : {4, 2}) {
        if (const auto bytes = TfmAec::HexBytes(text, digits)) {
            FUZZ_CHECK(bytes->size() == digits / 2);
            FUZZ_CHECK(QString::fromLatin1(bytes->toHex()).compare(text, Qt::CaseInsensitive) == 0);
        }
    }
    return 0;
}
