/*
 * Reads, checks, builds and writes the preset and unit files. Reading goes through ReadHead, which
 * returns at most a limit of bytes, followed by a parser that checks the size and header before
 * copying anything. Building asks LUnitControl for its encoded preset, or for its device
 * information, slot flags and slot records. Writing goes through QSaveFile, so the target is
 * replaced only on commit.
 */
#include "model/PresetFiles.h"

#include "model/Lunitcontrol.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace presetfile {

namespace {

bool HasHeader(const QByteArray& data)
{
    return data.size() >= kHeaderSize && std::memcmp(data.constData(), kHeader, kHeaderSize) == 0;
}

// At most limit bytes of the file; nothing when it cannot be opened.
std::optional<QByteArray> ReadHead(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(limit);
}

} // namespace

QString FormFileName(const QString& chosen, const QString& ext)
{
    const QString lower = ext.toLower(), upper = ext.toUpper();
    qsizetype cut = chosen.size();
    // The loop finds the first dot whose next ext.size() characters match ext in one case. Mixed
    // case does not match, so live.Prs gives live.Prs.prs. The match need not reach the end of the
    // name, so a.prs.bak gives a.prs.
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        if (chosen[i] != u'.')
            continue;
        const QString next = chosen.mid(i + 1, ext.size());
        if (next == lower || next == upper) {
            cut = i;
            break;
        }
    }
    return chosen.left(cut) + u'.' + lower;
}

std::optional<std::vector<std::uint8_t>> ParsePresetFile(const QByteArray& data)
{
    // Both the exact size and the header are required. The body that is kept is everything after
    // the header, including the closing CR LF.
    if (data.size() != kPresetFileSize || !HasHeader(data))
        return std::nullopt;
    const auto* body = reinterpret_cast<const std::uint8_t*>(data.constData()) + kHeaderSize;
    return std::vector<std::uint8_t>(body, body + kPresetBodySize);
}

std::optional<std::vector<std::uint8_t>> ReadPresetFile(const QString& path)
{
    // One byte more than a preset file, so a longer file shows as such.
    const auto data = ReadHead(path, kPresetFileSize + 1);
    return data ? ParsePresetFile(*data) : std::nullopt;
}

QByteArray BuildPresetFile(const LUnitControl& unit)
{
    const auto encoded = unit.EncodePreset();
    // No header is added here, so EncodePreset's output must begin with it for ParsePresetFile to
    // accept the file.
    QByteArray data(reinterpret_cast<const char*>(encoded.data()), qsizetype(encoded.size()));
    data.append("\r\n", 2);
    return data;
}

int UnitFileData::StoredCount() const
{
    int n = 0;
    for (int j = 0; j < kSlotCount; ++j)
        n += IsStored(j) ? 1 : 0;
    return n;
}

std::optional<UnitFileData> ParseUnitFile(const QByteArray& data)
{
    if (data.size() < kUnitFileMinSize || !HasHeader(data))
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    UnitFileData out;
    std::copy_n(bytes + kHeaderSize, kDeviceInfoSize, out.deviceInfo.begin());
    for (int j = 0; j < kSlotCount; ++j) {
        auto& record = out.records[std::size_t(j)];
        // Record j starts at 35 + 3026j. The size check above ensures that the last record's 3024
        // bytes are present even when its CR LF is missing.
        std::copy_n(bytes + kFirstRecord + j * kRecordStride, kRecordSize, record.begin());
        // Only stored records are range-checked; an empty record of filler is kept exactly as
        // read.
        if (out.IsStored(j) && (record[0] < 1 || record[0] > kSlotCount))
            return std::nullopt;
    }
    return out;
}

std::optional<UnitFileData> ReadUnitFile(const QString& path)
{
    // At most the full size is read, so bytes past it are never seen and a longer file can still
    // parse.
    const auto data = ReadHead(path, kUnitFileSize);
    return data ? ParseUnitFile(*data) : std::nullopt;
}

QByteArray BuildUnitFile(const LUnitControl& unit)
{
    QByteArray data;
    data.reserve(kUnitFileSize);
    data.append(kHeader, kHeaderSize);
    const auto& info = unit.DeviceInfo();
    data.append(reinterpret_cast<const char*>(info.data()), kDeviceInfoSize);
    for (int k = 0; k < kSlotCount; ++k) {
        // A nonzero flag marks a stored slot. The layout of each entry does not depend on the
        // record's contents, so the file always has the full size.
        if (unit.PresetSlotFlags()[std::size_t(k)]) {
            const auto& record = unit.PresetSlots()[std::size_t(k)];
            data.append(reinterpret_cast<const char*>(record.data()), kRecordSize);
        } else {
            data.append(kRecordSize, char(kEmptyFill));
        }
        data.append("\r\n", 2);
    }
    return data;
}

bool WriteFileAtomically(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // On a short write the temporary file is discarded and the target is left untouched. Commit
    // performs the replacement and can still fail.
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace presetfile
