#pragma once

// The preset file (".prs": one preset) and the unit file (".unt": the device
// information and all 20 user slots). Both are read whole and checked before
// anything uses them, and written through a temporary file so that a failed
// save leaves an earlier file whole.

#include "model/UnitImage.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class LUnitControl;

namespace presetfile {

inline constexpr char kHeader[] = "**TOLVEN88V013**";
constexpr int kHeaderSize = 16;

// Preset file: header, image bytes 50-3061, CR LF.
constexpr int kPresetFileSize = kHeaderSize + img::kPresetFileSize + 2; // 3030
constexpr int kPresetBodySize = kPresetFileSize - kHeaderSize;            // 3014

// Unit file: header, device information, 20 x (record, CR LF).
constexpr int kDeviceInfoSize = 19;
constexpr int kSlotCount = 20;
constexpr int kRecordSize = 3024;
constexpr int kRecordStride = kRecordSize + 2;
constexpr int kFirstRecord = kHeaderSize + kDeviceInfoSize;                  // 35
constexpr int kUnitFileSize = kFirstRecord + kSlotCount * kRecordStride;    // 60555
constexpr int kUnitFileMinSize = kFirstRecord + (kSlotCount - 1) * kRecordStride + kRecordSize; // 60553
constexpr std::uint8_t kStoredMarker = 0xFF;
constexpr std::uint8_t kEmptyFill = 0x64;

// The chosen name cut at the first dot followed by ext in all lower or all
// upper case, then ".ext" appended: live.PRS -> live.prs, a.b -> a.b.prs.
QString FormFileName(const QString& chosen, const QString& ext);

// The bytes after the header (3014), or nothing when the size or the header
// is wrong.
std::optional<std::vector<std::uint8_t>> ParsePresetFile(const QByteArray& data);
std::optional<std::vector<std::uint8_t>> ReadPresetFile(const QString& path);
// The whole file as written: EncodePreset, then CR LF.
QByteArray BuildPresetFile(const LUnitControl& unit);

struct UnitFileData
{
    std::array<std::uint8_t, kDeviceInfoSize> deviceInfo{};
    // Record j: byte 0 the slot number, byte 1 the stored marker, then the
    // stored preset; an empty slot is all 0x64.
    std::array<std::array<std::uint8_t, kRecordSize>, kSlotCount> records{};

    bool IsStored(int j) const { return records[std::size_t(j)][1] == kStoredMarker; }
    int StoredCount() const;
};

// Refused: shorter than its 20 records need, a wrong header, or a stored
// record whose slot byte is not 1-20.
std::optional<UnitFileData> ParseUnitFile(const QByteArray& data);
std::optional<UnitFileData> ReadUnitFile(const QString& path);
// Header, device information, then each slot's record (or 0x64 filler for an
// empty slot), each followed by CR LF.
QByteArray BuildUnitFile(const LUnitControl& unit);

// Writes a temporary file beside the target and renames it over the target
// only when every byte was written.
bool WriteFileAtomically(const QString& path, const QByteArray& data);

} // namespace presetfile
