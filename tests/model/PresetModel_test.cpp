/*
 * Checks the unit model's image and the files built from it. Dump blocks and preset-slot blocks
 * are staged, and the image or slot record is written only when the last block arrives, so a
 * partial dump never shows. Loading replies fill slot flags, group records and device information.
 * Channel copies move record bytes and mask bits. A preset is turned into a command stream in the
 * unit's order and compared with a hand-built list. Preset and unit files are built, parsed and
 * written with exact sizes and separators.
 */
#include "RecordingHost.h"
#include "model/Lunitcontrol.h"
#include "model/PresetFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a block reply: the index byte, then count bytes made from seed and index, so blocks with
// different indices hold different bytes.
Bytes Block(int index, int count, std::uint8_t seed)
{
    Bytes b{std::uint8_t(index)};
    for (int i = 0; i < count; ++i)
        b.push_back(std::uint8_t(seed + index * 7 + i));
    return b;
}

// Fills the image with a byte pattern that differs from the defaults.
void Scramble(LUnitControl& m, std::uint8_t seed)
{
    // Since 13 × 256 is a multiple of 256, seed + i * 13 alone would repeat every 256 bytes;
    // adding i >> 8 shifts each 256-byte page.
    for (int i = 0; i < img::kSize; ++i)
        m.Image().Data()[i] = std::uint8_t(seed + i * 13 + (i >> 8));
}

TEST(ParameterDump, BlocksAreStagedAndTheLastOneFillsTheImageBeyondTheMarker)
{
    LUnitControl m;
    Scramble(m, 5);
    const LUnitImage before = m.Image();
    // dump holds what the image should receive, block n's data at 50 × n.
    Bytes dump(img::kDumpSize);
    for (int n = 0; n < 61; ++n) {
        const int count = n < 60 ? 50 : 30; // block 60 carries the last 30 bytes
        const Bytes block = Block(n, count, 3);
        std::copy(block.begin() + 1, block.end(), dump.begin() + 50 * n);
        const auto r = m.DecodeParameterDump(block);
        EXPECT_EQ(r, n < 60 ? LUnitControl::BlockResult::Staged : LUnitControl::BlockResult::Completed);
        if (n < 60) {
            // Until block 60 completes, the image must stay exactly as it was, with decoded bytes
            // held only in staging.
            ASSERT_EQ(m.Image(), before) << "image changed at block " << n;
        }
    }
    // The check below starts at dump byte 2 because dump bytes 0 and 1 fall inside the first 50
    // image bytes, which the completed dump leaves as they were.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(m.Image().Get8(i), before.Get8(i)) << "group records and marker stay, byte " << i;
    for (int k = 2; k < img::kDumpSize; ++k)
        ASSERT_EQ(m.Image().Get8(img::kDumpFirst + k), dump[std::size_t(k)]) << "dump byte " << k;
}

TEST(ParameterDump, RepliesOutsideTheLayoutAreDroppedWithoutWriting)
{
    // An empty payload has no index, and blocks 61 and 255 start past the 3030-byte dump. Both
    // decoders must drop each one before staging or the image is touched.
    const std::vector<Bytes> cases = {{}, Block(61, 50, 1), Block(255, 50, 1)};
    for (const Bytes& payload : cases) {
        LUnitControl m;
        const auto staging = m.DumpStaging();
        const LUnitImage image = m.Image();
        EXPECT_EQ(m.DecodeParameterDump(payload), LUnitControl::BlockResult::Dropped);
        EXPECT_EQ(m.DecodePresetSlotDump(3, payload), LUnitControl::BlockResult::Dropped);
        EXPECT_EQ(m.DumpStaging(), staging);
        EXPECT_EQ(m.Image(), image);
    }
    // A block may carry more than 50 bytes: the extra ones are dropped.
    LUnitControl m;
    // Block 0 carries 60 data bytes, of which staging keeps 50. Staging byte 49 is block byte 50,
    // and byte 50, the next block's first, stays 0.
    m.DecodeParameterDump(Block(0, 60, 9));
    EXPECT_EQ(m.DumpStaging()[49], Block(0, 60, 9)[50]);
    EXPECT_EQ(m.DumpStaging()[50], 0);
}

TEST(PresetSlotDump, LastBlockFillsTheSlotRecord)
{
    LUnitControl m;
    Bytes stored(img::kStoredPresetSize);
    for (int n = 0; n < 61; ++n) {
        // Sixty full blocks and a last one of 24 bytes make the 3024-byte stored preset.
        const Bytes block = Block(n, n < 60 ? 50 : 24, 11);
        std::copy(block.begin() + 1, block.end(), stored.begin() + 50 * n);
        m.DecodePresetSlotDump(7, block);
    }
    // Slot 7 lands in record index 6. Record byte 0 holds the slot number and the stored bytes
    // follow it.
    const auto& rec = m.PresetSlots()[6];
    EXPECT_EQ(rec[0], 7);
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), rec.begin() + 1));
    // A slot outside 1-20 stages but writes no record.
    LUnitControl other;
    // Slots 0 and 21 still complete the block sequence, but every record keeps a zero slot byte.
    EXPECT_EQ(other.DecodePresetSlotDump(0, Block(60, 24, 1)), LUnitControl::BlockResult::Completed);
    EXPECT_EQ(other.DecodePresetSlotDump(21, Block(60, 24, 1)), LUnitControl::BlockResult::Completed);
    for (const auto& r : other.PresetSlots())
        EXPECT_EQ(r[0], 0);
}

TEST(LoadingChainDecoders, SlotFlagsGroupRecordsAndDeviceInfo)
{
    LUnitControl m;
    Bytes flags(20, 0);
    // Only a flag byte of 255 marks a stored slot: 255 becomes 1 and 254 becomes 0.
    flags[3] = 255;
    flags[4] = 254;
    ASSERT_TRUE(m.StorePresetSlotFlags(flags));
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(m.PresetSlotFlags()[std::size_t(k)], k == 3 ? 1 : 0) << k;
    // A 19-byte reply is refused and leaves the flags as they were.
    EXPECT_FALSE(m.StorePresetSlotFlags(Bytes(19, 255)));
    EXPECT_EQ(m.PresetSlotFlags()[0], 0);

    Bytes groups(48);
    std::iota(groups.begin(), groups.end(), std::uint8_t(100));
    const LUnitImage before = m.Image();
    // Group records need all 48 bytes; a short reply must leave the image unchanged.
    EXPECT_FALSE(m.DecodeGroupCtrl(Bytes(47, 1)));
    EXPECT_EQ(m.Image(), before);
    ASSERT_TRUE(m.DecodeGroupCtrl(groups));
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(m.Image().Get8(i), groups[std::size_t(i)]);
    // With bytes 100 + i, record 4's members word is bytes 26 and 27 (values 126 and 127), read
    // little-endian as 0x7F7E.
    EXPECT_EQ(m.GetGroupCtrlRecord(4).members, 0x7F7E);

    // Device information needs 19 bytes; 18 are refused.
    EXPECT_FALSE(m.DecodeDeviceInfo(Bytes(18, 1)));
    ASSERT_TRUE(m.DecodeDeviceInfo(Bytes(19, 7)));
    EXPECT_EQ(m.DeviceInfo()[18], 7);
}

TEST(CopyChannel, InputTakesSettingsButKeepsNameAndLink)
{
    LUnitControl m;
    Scramble(m, 1);
    const LUnitImage before = m.Image();
    m.CopyChannel(2, 5);
    const int s = img::RecordOffset(2), t = img::RecordOffset(5);
    for (int i = 0; i < img::kInputSize; ++i) {
        // Bytes 8 to 61 of an input record come from the source; the bytes before and after stay
        // with the target.
        const bool copied = i >= 8 && i < 62;
        EXPECT_EQ(m.Image().Get8(t + i), copied ? before.Get8(s + i) : before.Get8(t + i)) << "+" << i;
    }
    // Per-channel bits move too. Input 2's band-bypass word (offset 4, two bytes per input) goes
    // to input 5 (offset 10), and bit 2 of the mute and EQ-bypass masks goes to bit 5.
    EXPECT_EQ(m.Image().Get16(img::kBandBypassInputs + 10), before.Get16(img::kBandBypassInputs + 4));
    EXPECT_EQ(m.Image().Get16(img::kMuteInputs) >> 5 & 1, before.Get16(img::kMuteInputs) >> 2 & 1);
    EXPECT_EQ(m.Image().Get16(img::kEqBypassInputs) >> 5 & 1, before.Get16(img::kEqBypassInputs) >> 2 & 1);
    // Nothing else moved.
    int changed = 0;
    for (int i = 0; i < img::kSize; ++i)
        changed += m.Image().Get8(i) != before.Get8(i) && !(i >= t + 8 && i < t + 62);
    EXPECT_LE(changed, 4); // bypass word and the two mask bytes holding bit 5
}

TEST(CopyChannel, OutputKeepsMatrixAndMixesAndOtherKindsAreIgnored)
{
    LUnitControl m;
    Scramble(m, 2);
    const LUnitImage before = m.Image();
    m.CopyChannel(26, 28);
    const int s = img::RecordOffset(26), t = img::RecordOffset(28);
    for (int i = 0; i < img::kOutputSize; ++i) {
        // Output records copy only bytes 64 to 115. Outputs 26 and 28 are output words 0 and 2, so
        // the band-bypass word moves from offset 0 to 4.
        const bool copied = i >= 64 && i < 116;
        EXPECT_EQ(m.Image().Get8(t + i), copied ? before.Get8(s + i) : before.Get8(t + i)) << "+" << i;
    }
    EXPECT_EQ(m.Image().Get16(img::kBandBypassOutputs + 4), before.Get16(img::kBandBypassOutputs));

    LUnitControl n;
    Scramble(n, 2);
    // Copies between kinds, and among channels 34, 35, 24 and 25, must change nothing. The result
    // is compared with the other model's before, since both were scrambled with seed 2.
    n.CopyChannel(2, 28);
    n.CopyChannel(34, 35);
    n.CopyChannel(24, 25);
    EXPECT_EQ(n.Image(), before);
}

// The stream as the unit expects it: (code, first payload byte) per command.
std::vector<std::pair<int, int>> ExpectedStream()
{
    // -1 marks a command whose first payload byte is not checked. The 946 commands are 2 opening
    // ones, 160 for inputs 0-15, 24 for 16-23, 34 around channels 24 and 25, 552 for outputs
    // 26-41, 42 mutes, 130 PEQ bands and 2 closing commands.
    std::vector<std::pair<int, int>> e{{0x68, 1}, {0x26, -1}};
    for (int c = 0; c < 16; ++c)
        for (int code : {0x3D, 0x56, 0x55, 0x61, 0x3E, 0x32, 0x31, 0x34, 0x36, 0x3B})
            e.push_back({code, c});
    for (int c = 16; c < 24; ++c)
        for (int code : {0x3D, 0x34, 0x36})
            e.push_back({code, c});
    e.push_back({0x3D, 24});
    e.push_back({0x3A, 24});
    e.push_back({0x57, -1});
    for (int i = 0; i < 16; ++i)
        e.push_back({0x47, i});
    e.push_back({0x5A, -1});
    e.push_back({0x64, -1});
    e.push_back({0x30, 24});
    for (int i = 0; i < 6; ++i)
        e.push_back({0x5C, i});
    e.push_back({0x34, 24});
    e.push_back({0x3A, 25});
    e.push_back({0x63, -1});
    e.push_back({0x62, -1});
    e.push_back({0x60, -1});
    e.push_back({0x34, 25});
    // Each output sends a name, a matrix, 26 mix commands, six commands from 0x32 to 0x38, and a
    // link command only below 34, for 34 or 35 commands per output.
    for (int c = 26; c < 42; ++c) {
        e.push_back({0x3D, c});
        e.push_back({0x3A, c});
        for (int s = 0; s < 26; ++s)
            e.push_back({0x65, c});
        for (int code : {0x32, 0x31, 0x30, 0x34, 0x36, 0x38})
            e.push_back({code, c});
        if (c < 34)
            e.push_back({0x3B, c});
    }
    // Mutes come in groups of 16, 8, 8 and 8 channels starting at 0, 16, 26 and 34, then 24 and
    // 25.
    for (int c : {0, 16, 26, 34})
        for (int k = 0; k < (c < 16 ? 16 : 8); ++k)
            e.push_back({0x35, c + k});
    e.push_back({0x35, 24});
    e.push_back({0x35, 25});
    std::vector<int> peq;
    for (int c = 0; c < 16; ++c)
        peq.push_back(c);
    for (int c = 26; c < 34; ++c)
        peq.push_back(c);
    peq.push_back(24);
    peq.push_back(25);
    // Five PEQ bands each for inputs 0-15, outputs 26-33, then 24 and 25.
    for (int c : peq)
        for (int b = 0; b < 5; ++b)
            e.push_back({0x33, c});
    e.push_back({0x5B, 0});
    e.push_back({0x5B, 1});
    return e;
}

TEST(PresetStream, HoldsEveryParameterInTheUnitsOrder)
{
    RecordingHost host;
    host.unitId = 7;
    LUnitControl m(&host);
    const auto stream = m.BuildPresetStream();
    const auto expected = ExpectedStream();
    // Both sizes are checked first, so a mismatch fails before the loop can index past either
    // list.
    ASSERT_EQ(stream.size(), 946u);
    ASSERT_EQ(expected.size(), 946u);
    for (std::size_t i = 0; i < stream.size(); ++i) {
        ASSERT_EQ(stream[i].GetCommand(), expected[i].first) << "command " << i;
        if (expected[i].second >= 0) {
            ASSERT_EQ(stream[i].GetPayload().at(0), expected[i].second) << "command " << i;
        }
        // Every command carries the host's unit id 7.
        EXPECT_EQ(stream[i].GetId(), 7);
    }
}

TEST(PresetStream, CommandsCarryTheImageValues)
{
    RecordingHost host;
    const int in3 = img::RecordOffset(3);
    LUnitControl v(&host);
    auto& vi = v.Image();
    // For input 3's high-pass, the payload puts the word at +2 first, little-endian, then the low
    // byte of the first word, giving {3, 0x23, 0x01, 4}.
    vi.Set16(in3 + img::in::kHighPass, 4);
    vi.Set16(in3 + img::in::kHighPass + 2, 0x123);
    vi.Set16(in3 + img::in::kPolarity, 2);
    vi.Set16(img::kBandBypassOutputs + 2, 0x0004);
    vi.Set16(img::kMuteAux, 1);
    vi.Set16(img::kMuteDanteOutputs, 0x0080);
    vi.Set16(img::kAux + img::aux::kWeights + 2 * 15, 0x0190);
    const auto s = v.BuildPresetStream();
    // Returns the payload of the nth command with this code and first byte, or an empty vector.
    // nth counts down only on matches.
    auto find = [&](std::uint8_t code, std::uint8_t first, int nth = 0) -> ByteVector {
        for (const auto& c : s)
            if (c.GetCommand() == code && !c.GetPayload().empty() && c.GetPayload()[0] == first && nth-- == 0)
                return c.GetPayload();
        return {};
    };
    EXPECT_EQ(find(0x32, 3), (ByteVector{3, 0x23, 0x01, 4}));
    EXPECT_EQ(find(0x36, 3), (ByteVector{3, 1}));
    // Bit 2 in output word 1 (output 27) bypasses its third PEQ band only: band 2 ends in 1 and
    // band 1 in 0.
    EXPECT_EQ(find(0x33, 27, 2).back(), 1);
    EXPECT_EQ(find(0x33, 27, 1).back(), 0);
    EXPECT_EQ(find(0x35, 24), (ByteVector{24, 1}));
    // Bit 7 of kMuteDanteOutputs mutes channel 41 (34 + 7), not 40.
    EXPECT_EQ(find(0x35, 41), (ByteVector{41, 1}));
    EXPECT_EQ(find(0x35, 40), (ByteVector{40, 0}));
    // Index 15's weight word follows the index, little-endian.
    EXPECT_EQ(find(0x47, 15), (ByteVector{15, 0x90, 0x01}));
}

TEST(PresetStream, DecodeStoresTheBodyAndSendsEveryCommandWithAppend)
{
    RecordingHost host;
    LUnitControl m(&host);
    const std::uint16_t status = m.GetWorkingStatus(), unit = m.GetDelayUnit();
    // The body counts up from 3. Decoding must copy its first kPresetFileSize bytes into the image
    // and leave working status and delay unit as they were.
    Bytes body(presetfile::kPresetBodySize);
    std::iota(body.begin(), body.end(), std::uint8_t(3));
    ASSERT_TRUE(m.DecodePresetAndSend(body));
    for (int k = 0; k < img::kPresetFileSize; ++k)
        ASSERT_EQ(m.Image().Get8(img::kPresetFileFirst + k), body[std::size_t(k)]);
    EXPECT_EQ(m.GetWorkingStatus(), status);
    EXPECT_EQ(m.GetDelayUnit(), unit);
    // All 946 stream commands are handed to the host with append set.
    ASSERT_EQ(host.sent.size(), 946u);
    for (const auto& c : host.sent)
        EXPECT_TRUE(c.append);

    RecordingHost quiet;
    LUnitControl short_(&quiet);
    const LUnitImage before = short_.Image();
    // A 3011-byte body is refused before anything is written or sent.
    EXPECT_FALSE(short_.DecodePresetAndSend(Bytes(3011, 1)));
    EXPECT_EQ(short_.Image(), before);
    EXPECT_TRUE(quiet.sent.empty());
}

TEST(PresetFile, NameRule)
{
    // Only a .prs suffix in lower or upper case counts as the extension, and it is lower-cased.
    // .Prs and other extensions get .prs appended, a name with .prs before a further suffix is cut
    // back to .prs, and dots in directory names are not extensions.
    const std::pair<const char*, const char*> cases[] = {
        {"live.prs", "live.prs"}, {"live.PRS", "live.prs"},         {"live.Prs", "live.Prs.prs"},
        {"a.b", "a.b.prs"},       {"show.prs.bak", "show.prs"},     {"live", "live.prs"},
        {"/tmp/x.y/z.PRS", "/tmp/x.y/z.prs"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(presetfile::FormFileName(in, "prs"), out) << in;
    EXPECT_EQ(presetfile::FormFileName("all.UNT", "unt"), "all.unt");
}

TEST(PresetFile, WrittenFileHasHeaderBodyAndLineEnd)
{
    LUnitControl m;
    Scramble(m, 9);
    // The file is 3030 bytes: a 16-byte header, the image bytes from offset 50, and CR LF at the
    // end.
    const QByteArray file = presetfile::BuildPresetFile(m);
    ASSERT_EQ(file.size(), 3030);
    EXPECT_EQ(file.left(16), QByteArray("**TOLVEN88V013**"));
    EXPECT_EQ(file.right(2), QByteArray("\r\n"));
    for (int k = 0; k < img::kPresetFileSize; ++k)
        ASSERT_EQ(std::uint8_t(file[16 + k]), m.Image().Get8(50 + k));
    const auto body = presetfile::ParsePresetFile(file);
    ASSERT_TRUE(body);
    // The parsed body is the 3014 bytes after the header, line end included.
    EXPECT_EQ(body->size(), 3014u);
}

TEST(PresetFile, WrongSizeOrHeaderIsRefused)
{
    LUnitControl m;
    const QByteArray good = presetfile::BuildPresetFile(m);
    QByteArray badHeader = good;
    badHeader[15] = 'X';
    // One byte short, one byte extra, a changed header byte and an empty file must each be
    // refused.
    for (const QByteArray& bad : {good.left(3029), good + "x", badHeader, QByteArray()})
        EXPECT_FALSE(presetfile::ParsePresetFile(bad)) << bad.size();
}

TEST(UnitFile, TwoStoredSlotsMakeA60555ByteFileThatReadsBack)
{
    LUnitControl m;
    // 60555 bytes is a 16-byte header, 19 bytes of device information, and 20 records of 3024
    // bytes each followed by CR LF (3026 bytes).
    for (int i = 0; i < 19; ++i)
        m.DeviceInfo()[std::size_t(i)] = std::uint8_t(0xA0 + i);
    for (int slot : {2, 7}) {
        m.PresetSlotFlags()[std::size_t(slot - 1)] = 1;
        auto& rec = m.PresetSlots()[std::size_t(slot - 1)];
        rec[0] = std::uint8_t(slot);
        rec[1] = 0xFF;
        for (std::size_t i = 2; i < rec.size(); ++i)
            rec[i] = std::uint8_t(i * slot);
    }
    const QByteArray file = presetfile::BuildUnitFile(m);
    ASSERT_EQ(file.size(), 60555);
    EXPECT_EQ(file.left(16), QByteArray("**TOLVEN88V013**"));
    for (int j = 0; j < 20; ++j)
        EXPECT_EQ(file.mid(35 + 3026 * j + 3024, 2), QByteArray("\r\n")) << j;
    // Slot 1 is not stored, so its 3024 bytes are all 0x64.
    EXPECT_EQ(file.mid(35, 3024), QByteArray(3024, char(0x64)));

    const auto data = presetfile::ParseUnitFile(file);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->StoredCount(), 2);
    EXPECT_EQ(data->deviceInfo, m.DeviceInfo());
    for (int slot : {2, 7}) {
        const auto& rec = m.PresetSlots()[std::size_t(slot - 1)];
        // The file keeps the first 3024 bytes of each stored record.
        EXPECT_TRUE(std::equal(rec.begin(), rec.begin() + 3024, data->records[std::size_t(slot - 1)].begin()));
    }
}

TEST(UnitFile, ShortFilesBadHeadersAndBadSlotBytesAreRefused)
{
    LUnitControl m;
    m.PresetSlotFlags()[19] = 1;
    m.PresetSlots()[19][0] = 20;
    m.PresetSlots()[19][1] = 0xFF;
    const QByteArray file = presetfile::BuildUnitFile(m);
    // The final CR LF may be missing (60553 bytes still read), but one more byte short fails;
    // 60515 bytes cuts into the last record.
    EXPECT_TRUE(presetfile::ParseUnitFile(file.left(60553)));
    EXPECT_FALSE(presetfile::ParseUnitFile(file.left(60552)));
    EXPECT_FALSE(presetfile::ParseUnitFile(file.left(60515)));
    QByteArray header = file;
    header[0] = '-';
    EXPECT_FALSE(presetfile::ParseUnitFile(header));
    for (char slot : {char(0), char(21), char(0xFF)}) {
        QByteArray bad = file;
        // 35 + 3026 × 19 is record 20's first byte, its slot number. 0, 21 and 0xFF are refused
        // for a stored record.
        bad[35 + 3026 * 19] = slot;
        EXPECT_FALSE(presetfile::ParseUnitFile(bad)) << int(std::uint8_t(slot));
    }
    // An empty record's first byte is not looked at.
    QByteArray empty = file;
    empty[35] = 0;
    EXPECT_TRUE(presetfile::ParseUnitFile(empty));
}

TEST(FileWrite, ReplacesTheTargetOnlyOnSuccess)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("a.prs");
    // Writing twice leaves only the second content; a path in a missing directory returns false.
    ASSERT_TRUE(presetfile::WriteFileAtomically(path, "first"));
    ASSERT_TRUE(presetfile::WriteFileAtomically(path, "second"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second"));
    EXPECT_FALSE(presetfile::WriteFileAtomically(dir.filePath("missing/a.prs"), "x"));
}

} // namespace
