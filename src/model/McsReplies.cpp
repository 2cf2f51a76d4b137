/*
 * Turns reply payloads into fixed arrays or small structs, returning nothing when a payload is too
 * short. Fixed-size replies go through Leading, which copies the first N bytes and ignores any
 * surplus. The block parser instead limits its data by the block's place in the dump, and returns
 * a view into the caller's payload rather than a copy.
 */
#include "model/McsReplies.h"

#include <algorithm>

namespace mcs {

namespace {
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> Leading(std::span<const std::uint8_t> payload)
{
    if (payload.size() < N)
        return std::nullopt;
    std::array<std::uint8_t, N> out{};
    // Bytes past N are never read, so a longer reply still parses.
    std::copy_n(payload.begin(), N, out.begin());
    return out;
}
} // namespace

std::optional<std::uint8_t> ParsePresetNumberReply(std::span<const std::uint8_t> payload)
{
    if (payload.empty())
        return std::nullopt;
    return payload[0];
}

std::optional<std::array<std::uint8_t, kDeviceInfoSize>> ParseDeviceInfoReply(std::span<const std::uint8_t> payload)
{
    return Leading<kDeviceInfoSize>(payload);
}

std::optional<std::array<std::uint8_t, kPresetSlotCount>> ParsePresetSlotsReply(std::span<const std::uint8_t> payload)
{
    return Leading<kPresetSlotCount>(payload);
}

std::optional<BlockReply> ParseBlockReply(std::span<const std::uint8_t> payload, int dumpSize)
{
    if (payload.empty())
        return std::nullopt;
    // Worked example with dumpSize 3030: index 60 gives first = 3000 and room = 30, so a 50-byte
    // block keeps only 30 bytes. Index 61 fails the kBlockCount check.
    const int index = payload[0];
    const int first = index * kBlockBytes;
    if (index >= kBlockCount || first >= dumpSize)
        return std::nullopt;
    const auto room = std::size_t(std::min(kBlockBytes, dumpSize - first));
    const auto data = payload.subspan(1);
    // The span points into payload, so it is valid only as long as the caller's buffer lives. A
    // short final reply yields fewer bytes, never an error.
    return BlockReply{index, data.first(std::min(room, data.size()))};
}

std::optional<std::uint8_t> ParseDownloadReply(std::span<const std::uint8_t> payload)
{
    return ParsePresetNumberReply(payload);
}

std::optional<PresetNameReply> ParsePresetNameReply(std::span<const std::uint8_t> payload)
{
    if (payload.size() < 1 + std::size_t(img::kPresetNameSize))
        return std::nullopt;
    PresetNameReply r;
    // The slot is taken exactly as sent, with no range check here.
    r.slot = payload[0];
    std::copy_n(payload.begin() + 1, img::kPresetNameSize, r.name.begin());
    return r;
}

std::optional<std::array<std::uint8_t, img::kGroupsSize>> ParseGroupCtrlReply(std::span<const std::uint8_t> payload)
{
    return Leading<img::kGroupsSize>(payload);
}

std::optional<std::array<std::uint8_t, 4>> ParseUnitIpReply(std::span<const std::uint8_t> payload)
{
    return Leading<4>(payload);
}

} // namespace mcs
