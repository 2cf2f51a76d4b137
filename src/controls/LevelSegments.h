#pragma once

#include <array>
#include <span>

// How a level in dB lights a segmented meter: each table entry, lowered by
// kThresholdOffset, is the level a segment needs to light.
inline constexpr std::array<float, 9> MeterThresholds{-50.0f, -30.0f, -20.0f, -10.0f, -5.0f, 0.0f, 5.0f, 12.0f, 16.0f};
inline constexpr std::array<float, 8> OutputMeterThresholds{-50.0f, -20.0f, -10.0f, -5.0f, 0.0f, 5.0f, 12.0f, 16.0f};
inline constexpr float kThresholdOffset = 20.0f;

// The number of table entries passed before the first one whose step is at
// or above the level, at most count.
int LevelToSegments(double level, std::span<const float> table, int count);
