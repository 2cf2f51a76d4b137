#include "mainwindow/meters/LevelReplies.h"

#include <bit>
#include <cmath>

namespace meters {

float DspLoad(std::int32_t freeMips)
{
    return (MipsCapacity - static_cast<float>(freeMips)) * 100.0f / MipsCapacity;
}

QString DspLoadText(float load)
{
    // QString::asprintf formats with the C locale whatever the system's is.
    return QString::asprintf("DSP:%2.1f%%", static_cast<double>(load));
}

float GateLevel(std::span<const std::uint8_t, 3> group)
{
    if (group[0] == 0xFF && group[1] == 0xFF && group[2] == 0xFF)
        return kSilentLevel;
    const std::uint32_t bits = std::uint32_t(group[1]) << 24 | std::uint32_t(group[0]) << 16 | std::uint32_t(group[2]) << 8;
    const float value = std::bit_cast<float>(bits);
    // A sign bit or a bit pattern that is no number would light the whole meter.
    if (!(value > 0.0f))
        return kSilentLevel;
    return value;
}

double GateLevelDb(std::span<const std::uint8_t, 3> group)
{
    return 20.0 * std::log10(static_cast<double>(GateLevel(group)));
}

} // namespace meters
