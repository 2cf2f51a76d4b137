#pragma once

// Conversions between the unit's value grids and the values the user sees.
// Header-only beside ValueGrids.h so the custom controls can use them without
// linking the model. None of them limits its result to the grid: callers
// clamp where they need to. Arithmetic runs in extended precision; a value
// too large for an int is held at the int range instead of overflowing.

#include "model/ValueGrids.h"

#include <array>
#include <cmath>
#include <climits>
#include <string_view>

namespace grids {

// An extended-precision value cut toward zero, held inside the int range
// (NaN gives 0).
inline int TruncToInt(long double x)
{
    if (!(x == x))
        return 0;
    if (x >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

// Nearest index on the 1/30-octave grid; an exact half rounds down.
inline int FrequencyToIndex(double hz)
{
    const long double step = std::pow(2.0L, 1.0L / 30.0L);
    const double x = static_cast<double>(std::log(static_cast<long double>(hz) * 0.001L) / std::log(step) + 170.0L);
    const int n = TruncToInt(x);
    return (x - n > 0.5) ? n + 1 : n;
}

// dB to the EQ gain index: tenths of a dB cut toward zero, plus 120.
inline int GainToIndex(double db)
{
    const double tenths = static_cast<double>(static_cast<long double>(db) * 10.0L);
    return TruncToInt(std::trunc(static_cast<long double>(tenths)) + 120.0L);
}

// --- VolumeCode: channel gains 0-400, matrix gains 0-280 ---
// 0 = -60 dB in 0.5 dB steps up to 80 = -20 dB, then 0.1 dB steps
// (280 = 0 dB, 400 = +12 dB). A fader position is the code minus 280.
constexpr int kVolumeCodeMax = 400;
constexpr int kVolumeCodeUnity = 280;
constexpr int kVolumeCodeMatrixMax = 280;
constexpr int kVolumeCodeCoarseTop = 80; // -20 dB

inline double VolumeCodeToDb(int code)
{
    if (code >= kVolumeCodeCoarseTop)
        return static_cast<double>((code - kVolumeCodeUnity) * 0.1L);
    return static_cast<double>(-60.0L + code * 0.5L);
}

// Nearest code of a level in dB.
inline int DbToVolumeCode(double db)
{
    const long double v = db;
    if (v >= -20.0L)
        return TruncToInt(std::floor(v * 10.0L + 0.5L) + kVolumeCodeUnity);
    return TruncToInt(std::floor((v + 60.0L) * 2.0L + 0.5L));
}

// --- delay: samples at 48 kHz ---
constexpr long double kSamplesPerMs = 48.0L;
constexpr long double kSpeedOfSound = 343.5L;              // m/s
constexpr long double kMetresPerFoot = 0.30480370641307L;  // typed feet to metres
constexpr long double kFeetPerMetre = 3.2808L;             // shown feet
constexpr int kDelayMaxSamples = 32640;                    // 680 ms
enum DelayUnit { kDelayMs = 0, kDelayMetres = 1, kDelayFeet = 2 };

// A typed delay in the unit's display unit as a sample count, not yet cut.
// Unit codes other than 1 and 2 count as milliseconds.
inline long double DelaySampleValue(double value, int unit)
{
    long double samples = static_cast<long double>(value) * kSamplesPerMs;
    if (unit == kDelayMetres)
        samples = samples * 1000.0L / kSpeedOfSound;
    else if (unit == kDelayFeet)
        samples = samples * 1000.0L / kSpeedOfSound * kMetresPerFoot;
    return samples;
}

// A typed delay to samples, cut toward zero (held at the int range).
inline int DelayToSamples(double value, int unit)
{
    return TruncToInt(DelaySampleValue(value, unit));
}

// The same held to min..max while still a floating-point value, so a huge
// entry never passes through an out-of-range integer.
inline int DelayToSamples(double value, int unit, int min, int max)
{
    const long double samples = DelaySampleValue(value, unit);
    if (!(samples == samples) || samples <= min)
        return min;
    if (samples >= max)
        return max;
    return TruncToInt(samples);
}

// Samples to the shown value of the unit (ms, m or ft).
inline long double SamplesToDelayValue(int samples, int unit)
{
    if (unit == kDelayMetres)
        return samples * kSpeedOfSound / kSamplesPerMs * 0.001L;
    if (unit == kDelayFeet)
        return samples * kSpeedOfSound / kSamplesPerMs * kFeetPerMetre * 0.001L;
    return samples / kSamplesPerMs;
}

// --- compressor and gate ---
// Thresholds are stored as control position + 180 (0.5 dB steps); times as
// milliseconds - 1.
constexpr int kThresholdOffset = 180;
constexpr int kCompRatioCount = 16;
constexpr int kCompRatioLimit = 15; // the limiter

constexpr std::array<double, kCompRatioCount> CompRatioTable = {1.0, 1.1, 1.3, 1.5, 1.7, 2.0,  2.5,  3.0,
                                                                 3.5, 4.0, 5.0, 6.0, 8.0, 10.0, 20.0, 20.1};
constexpr std::array<std::string_view, kCompRatioCount> CompRatioLabels = {
    "1.0", "1.1", "1.3", "1.5", "1.7", "2.0", "2.5", "3.0", "3.5", "4.0", "5.0", "6.0", "8.0", "10.0", "20.0", "Limit"};

// A ratio index from the unit or a file, held to the table.
constexpr int ClampRatioIndex(int index)
{
    return index < 0 ? 0 : (index > kCompRatioLimit ? kCompRatioLimit : index);
}

inline double ThresholdPositionToDb(int position) { return position * 0.5; }
constexpr int StoredToThresholdPosition(int stored) { return stored - kThresholdOffset; }
constexpr int ThresholdPositionToStored(int position) { return position + kThresholdOffset; }
constexpr int TimePositionToMs(int position) { return position + 1; }

// A typed ratio steps up to the next ratio the unit offers; above 20.1 it
// is the limiter.
inline int RatioToIndex(double ratio)
{
    for (int i = 0; i < kCompRatioCount; ++i)
        if (ratio <= CompRatioTable[static_cast<std::size_t>(i)])
            return i;
    return kCompRatioLimit;
}

// --- typed numbers ---
// True when every byte is a digit, the point, the comma or a blank (an
// empty text too).
constexpr bool IsNumericText(std::string_view text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' '))
            return false;
    return true;
}

} // namespace grids
