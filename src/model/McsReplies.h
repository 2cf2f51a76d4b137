#pragma once

// Payload layouts of the replies the model reads. Each parser checks the
// length first: a reply shorter than its layout yields nothing and nothing
// is read past its end.

#include "link/Lcmd.h"
#include "model/UnitImage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace mcs {

constexpr int kDeviceInfoSize = 19;
constexpr int kPresetSlotCount = 20;
constexpr int kBlockBytes = 50;   // data bytes per dump block
constexpr int kBlockCount = 61;   // blocks 0-60

// 0x14: the current preset, 0 = F00, 1-20 = U01-U20.
std::optional<std::uint8_t> ParsePresetNumberReply(std::span<const std::uint8_t> payload);

// 0x19: the device-information bytes from the unit's EEPROM.
std::optional<std::array<std::uint8_t, kDeviceInfoSize>> ParseDeviceInfoReply(std::span<const std::uint8_t> payload);

// 0x22: byte k = 255 when user slot U(k+1) holds a preset.
std::optional<std::array<std::uint8_t, kPresetSlotCount>> ParsePresetSlotsReply(std::span<const std::uint8_t> payload);

// 0x24 (live dump, 3030 bytes) and 0x28 (stored preset, 3024 bytes): block
// index n, then up to 50 bytes from byte 50n. The data is cut to the block
// and to the end of the dump; an index past the dump is rejected.
struct BlockReply
{
    int index = 0;
    std::span<const std::uint8_t> data;
};
std::optional<BlockReply> ParseBlockReply(std::span<const std::uint8_t> payload, int dumpSize);

// 0x25: index of the download block the unit took.
std::optional<std::uint8_t> ParseDownloadReply(std::span<const std::uint8_t> payload);

// 0x29: slot index (as sent; the caller checks its range) and the 14 name bytes.
struct PresetNameReply
{
    std::uint8_t slot = 0;
    std::array<std::uint8_t, img::kPresetNameSize> name{};
};
std::optional<PresetNameReply> ParsePresetNameReply(std::span<const std::uint8_t> payload);

// 0x6C: the 48 bytes of the eight group records.
std::optional<std::array<std::uint8_t, img::kGroupsSize>> ParseGroupCtrlReply(std::span<const std::uint8_t> payload);

// 0xB0: the unit's IPv4 address, first octet first.
std::optional<std::array<std::uint8_t, 4>> ParseUnitIpReply(std::span<const std::uint8_t> payload);

} // namespace mcs
