#pragma once

// The unit's value grids. Header-only so the custom controls can share the
// same table without linking the model.

#include <array>
#include <cmath>

namespace grids {

constexpr int kFrequencyCount = 301; // index 0-300, 170 = 1000 Hz
constexpr int kQCount = 101;         // index 0-100
constexpr int kGainCount = 241;      // index 0-240, 120 = 0 dB

constexpr std::array<double, kQCount> QTable = {
    0.4,  0.42, 0.45, 0.47, 0.5,  0.53, 0.56, 0.59, 0.63, 0.67, 0.71, 0.75, 0.79, 0.84,  0.89,  0.94,  1.0,
    1.06, 1.12, 1.19, 1.26, 1.3,  1.4,  1.5,  1.6,  1.7,  1.8,  1.9,  2.0,  2.1,  2.2,   2.4,   2.5,   2.7,
    2.8,  3.0,  3.2,  3.4,  3.6,  3.8,  4.0,  4.2,  4.5,  4.8,  5.0,  5.3,  5.7,  6.0,   6.3,   6.7,   7.1,
    7.6,  8.0,  8.5,  9.0,  9.5,  10.1, 10.7, 11.3, 12.0, 12.7, 13.5, 14.0, 15.0, 16.0,  17.0,  18.0,  19.0,
    20.0, 21.0, 23.0, 24.0, 25.0, 27.0, 29.0, 30.0, 32.0, 34.0, 36.0, 38.0, 40.0, 43.0,  45.0,  48.0,  51.0,
    54.0, 57.0, 60.0, 64.0, 68.0, 72.0, 76.0, 81.0, 85.0, 91.0, 96.0, 102.0, 108.0, 114.0, 121.0, 128.0};

inline double IndexToFrequency(int index)
{
    return 1000.0 * std::pow(std::pow(2.0, 1.0 / 30.0), index - 170);
}

inline double IndexToGain(int index) { return (index - 120) * 0.1; }

// Callers pass 0-100; anything else is clamped rather than read out of bounds.
inline double IndexToQ(int index)
{
    if (index < 0)
        index = 0;
    if (index >= kQCount)
        index = kQCount - 1;
    return QTable[static_cast<std::size_t>(index)];
}

// Not limited: above 128 gives 100 or more, below 0.4 gives 0 or less.
inline int QToIndex(double q)
{
    if (q == 0.0)
        return 0;
    const double steps = std::log(128.0 / q) / std::log(1.0596);
    return 100 - static_cast<int>(std::floor(steps + 0.5));
}

} // namespace grids
