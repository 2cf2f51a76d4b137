#pragma once

// The unit's level replies as numbers: payload sizes, the DSP load and the
// gate levels. No widgets here.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

namespace meters {

// Bytes each reply must carry; a shorter one is not shown.
constexpr std::size_t kInputLevelsBytes = 40;  // 0x42
constexpr std::size_t kOutputLevelsBytes = 32; // 0x43
constexpr std::size_t kGateLevelsBytes = 72;   // 0x41
constexpr std::size_t kDspReadBytes = 2;       // 0x5F

// Full DSP capacity in the unit's units.
constexpr float MipsCapacity = 8266.0f;
constexpr int kFullFreeMips = 8266;

// Load in percent of a free capacity: below 0 when the unit reports more
// than it has, above 100 when it reports less than nothing.
float DspLoad(std::int32_t freeMips);
// "DSP:45.3%": one decimal, the point as separator.
QString DspLoadText(float load);

// The linear level of a gate group: a single-precision value sent without its
// lowest byte, as bits 23-16, 31-24, 15-8. Nothing measurable (FF FF FF,
// zero, negative, not a number) reads as 1e-7, i.e. -140 dB.
constexpr float kSilentLevel = 1e-7f;
float GateLevel(std::span<const std::uint8_t, 3> group);
double GateLevelDb(std::span<const std::uint8_t, 3> group);

} // namespace meters
