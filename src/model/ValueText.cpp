/*
 * Formats model values as the short texts the editor's boxes show. Every number goes through
 * FormatFixed, which uses std::to_chars; that call ignores the locale, so the decimal separator is
 * always a point. Gain and volume texts share one fader scale. The delay, time and ratio texts
 * take their values from GridConvert helpers and add a unit or prefix.
 */
#include "model/ValueText.h"

#include "model/GridConvert.h"

#include <charconv>
#include <cmath>

namespace grids {

std::string FormatFixed(long double value, int precision, bool plusSign, int width)
{
    char buf[128];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
    // If to_chars fails, for example when the buffer is too small, the text falls back to "0"
    // instead of being left empty.
    std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
    // signbit is used rather than value >= 0, so a negative zero gets no '+'.
    if (plusSign && !std::signbit(value))
        text.insert(text.begin(), '+');
    // Pads on the left with spaces like printf's field width; a text that is already longer is
    // left as it is.
    if (int(text.size()) < width)
        text.insert(text.begin(), std::size_t(width) - text.size(), ' ');
    return text;
}

std::string GainText(int position)
{
    if (position >= 0)
        return "+" + FormatFixed(position * 0.1L, 1, false, 3) + "dB";
    const long double a = -static_cast<long double>(position);
    // The first 200 steps below 0 dB are 0.1 dB each, and steps beyond that are 0.5 dB. For
    // example, position -210 gives a = 210 and level = 20 + 10 × 0.5 = 25.0, shown as "-25.0dB".
    const long double level = a <= 200 ? a * 0.1L : 20.0L + (a - 200) * 0.5L;
    return "-" + FormatFixed(level, 1, false, 3) + "dB";
}

std::string VolumeCodeText(int code)
{
    return GainText(code - kVolumeCodeUnity);
}

std::string DelayText(int samples, int unit)
{
    const char* suffix = unit == kDelayMetres ? " m" : unit == kDelayFeet ? " ft" : " ms";
    return FormatFixed(SamplesToDelayValue(samples, unit), 3, false, 4) + suffix;
}

std::string ThresholdText(int position)
{
    return FormatFixed(position * 0.5L, 1, true, 1);
}

std::string TimeText(int position)
{
    return std::to_string(TimePositionToMs(position)) + "ms";
}

std::string RatioText(int index)
{
    const int i = ClampRatioIndex(index);
    // The limit entry is shown bare; every other ratio label gets the "1:" prefix.
    if (i == kCompRatioLimit)
        return std::string(CompRatioLabels[std::size_t(i)]);
    return "1:" + std::string(CompRatioLabels[std::size_t(i)]);
}

} // namespace grids
