/*
 * Checks how commands to the unit are built and how its replies are parsed. Each builder call
 * gives an LCmd whose code, payload, packed frame and coalescing key are compared with literal
 * bytes. The key is the code followed by the payload bytes that name the target, so two commands
 * to one target share a key and others do not. Reply parsers get prefixes of one byte sequence to
 * find the shortest input each accepts. Block replies are measured against the size of the dump
 * they belong to.
 */
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "model/McsReplies.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>

namespace {

// One row of the builder table: a label for the trace, a call that builds the command, and the
// code and payload it must give.
struct CommandCase
{
    const char* name;
    std::function<LCmd()> build;
    std::uint8_t code;
    ByteVector payload;
    std::size_t targetBytes; // payload bytes in the coalescing key
};

// Returns n bytes counting up from first, wrapping past 255. With Seq(1, 60), byte k holds k + 1,
// which shows where each input byte lands.
ByteVector Seq(std::uint8_t first, int n)
{
    ByteVector v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), first);
    return v;
}

// a is taken by value, so the append leaves the caller's vector as it was.
ByteVector Concat(ByteVector a, const ByteVector& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(McsCommands, EveryClassBuildsItsPayloadAndTarget)
{
    const ByteVector block = Seq(0, 14);
    const ByteVector eeprom = {0xAA, 0xBB};
    // The rows show the builders' rules. Multi-byte values are little-endian, 280 becoming 0x18
    // 0x01. Names are cut or zero-padded to a fixed length: 8 for CHANNEL_NAME, 4 for SET_LOCK.
    // DOWNLOAD keeps at most 50 data bytes and puts its third argument before its second.
    // DELAYUNIT sends only the low byte. POLARITY turns any nonzero value into 1, while MUTE keeps
    // its byte. The word forms of RVB and ECHO give the same bytes as their block forms.
    const std::vector<CommandCase> cases = {
        {"MCU_RESET", [] { return CM_MCS_MCU_RESET(1); }, 0x04, {}, 0},
        {"DELAYUNIT", [] { return CM_MCS_DELAYUNIT(1, 0x102); }, 0x15, {0x02}, 0},
        {"READ_EEPROM", [] { return CM_MCS_READ_EEPROM(1, 0, 19); }, 0x19, {0x00, 0x00, 0x13}, 3},
        {"WRITE_EEPROM", [&] { return CM_MCS_WRITE_EEPROM(1, 0x0201, 3, eeprom); }, 0x1A,
         {0x01, 0x02, 0x03, 0xAA, 0xBB, 0x00}, 3},
        {"DOWNLOAD", [&] { return CM_MCS_DOWNLOAD(1, 4, 60, block); }, 0x25, Concat({60, 4}, block), 2},
        {"DOWNLOAD cut to 50", [] { return CM_MCS_DOWNLOAD(1, 1, 0, Seq(0, 60)); }, 0x25,
         Concat({0, 1}, Seq(0, 50)), 2},
        {"PRESETNAME", [] { return CM_MCS_PRESETNAME(1, "Default Preset"); }, 0x26,
         {'D', 'e', 'f', 'a', 'u', 'l', 't', ' ', 'P', 'r', 'e', 's', 'e', 't'}, 0},
        {"PASS_SUBMIT", [] { return CM_MCS_PASS_SUBMIT(1, 0, "1234"); }, 0x2D, {0, '1', '2', '3', '4'}, 1},
        {"SET_LOCK padded", [] { return CM_MCS_SET_LOCK(1, "12"); }, 0x2F, {'1', '2', 0, 0}, 0},
        {"COMP", [] { return CM_MCS_COMP(1, 34, {15, 49, 499, 220}); }, 0x30,
         {0x22, 0x0F, 0x00, 0x31, 0x00, 0xF3, 0x01, 0xDC, 0x00}, 1},
        {"LOW_PASS", [] { return CM_MCS_LOW_PASS(1, 0, 290, 10); }, 0x31, {0x00, 0x22, 0x01, 0x0A}, 1},
        {"HIGH_PASS", [] { return CM_MCS_HIGH_PASS(1, 26, 50, 3); }, 0x32, {0x1A, 0x32, 0x00, 0x03}, 1},
        {"PEQ", [] { return CM_MCS_PEQ(1, 3, 2, {130, 170, 25, 1}, false); }, 0x33,
         {0x03, 0x02, 0x82, 0x00, 0xAA, 0x00, 0x19, 0x01, 0x00}, 2},
        {"PEQ bypassed", [] { return CM_MCS_PEQ(1, 24, 4, {0x0102, 0x0304, 100, 8}, true); }, 0x33,
         {0x18, 0x04, 0x02, 0x01, 0x04, 0x03, 0x64, 0x08, 0x01}, 2},
        {"GAIN", [] { return CM_MCS_GAIN(1, 1, 280); }, 0x34, {0x01, 0x18, 0x01}, 1},
        {"MUTE keeps its byte", [] { return CM_MCS_MUTE(1, 7, 2); }, 0x35, {0x07, 0x02}, 1},
        {"POLARITY becomes 0/1", [] { return CM_MCS_POLARITY(1, 7, 2); }, 0x36, {0x07, 0x01}, 1},
        {"POLARITY off", [] { return CM_MCS_POLARITY(1, 7, 0); }, 0x36, {0x07, 0x00}, 1},
        {"DELAY", [] { return CM_MCS_DELAY(1, 30, 32640); }, 0x38, {0x1E, 0x80, 0x7F}, 1},
        {"WORK_MODE", [] { return CM_MCS_WORK_MODE(1, 3, 30); }, 0x39, {0x03, 0x1E}, 0},
        {"MATRIX", [] { return CM_MCS_MATRIX(1, 26, 0x03000101); }, 0x3A, {0x1A, 0x01, 0x01, 0x00, 0x03}, 1},
        {"LINK", [] { return CM_MCS_LINK(1, 5, 0x0030); }, 0x3B, {0x05, 0x30, 0x00, 0x00, 0x00}, 1},
        {"CHANNEL_NAME cut to 8", [] { return CM_MCS_CHANNEL_NAME(1, 41, "ABCDEFGHIJ"); }, 0x3D,
         {0x29, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, 1},
        {"CHANNEL_NAME padded", [] { return CM_MCS_CHANNEL_NAME(1, 0, "In1"); }, 0x3D,
         {0x00, 'I', 'n', '1', 0, 0, 0, 0, 0}, 1},
        {"GATE", [] { return CM_MCS_GATE(1, 1, {1, 2999, 3, 200}); }, 0x3E,
         {0x01, 0x01, 0x00, 0xB7, 0x0B, 0x03, 0x00, 0xC8, 0x00}, 1},
        {"AUTO_MIX", [] { return CM_MCS_AUTO_MIX(1, {26, 3, 0x0405, 0x00FF, 1}); }, 0x5A,
         {0x1A, 0x00, 0x03, 0x00, 0x05, 0x04, 0xFF, 0x00, 0x01, 0x00}, 0},
        {"DSP_SUB_CTRL", [] { return CM_MCS_DSP_SUB_CTRL(1, 1, {90, 1, 0x00F0}); }, 0x5B,
         {0x01, 0x5A, 0x01, 0xF0, 0x00}, 1},
        {"RVB", [] { return CM_MCS_RVB(1, LReverbBlock{50, 32, 139, 15}); }, 0x60,
         {50, 0, 32, 0, 139, 0, 15, 0}, 0},
        {"RVB as words", [] { return CM_MCS_RVB(1, 0x00200032, 0x000F008B); }, 0x60,
         {50, 0, 32, 0, 139, 0, 15, 0}, 0},
        {"ECHO", [] { return CM_MCS_ECHO(1, LEchoBlock{10, 200, 60, 70}); }, 0x62,
         {10, 0, 200, 0, 60, 0, 70, 0}, 0},
        {"ECHO as words", [] { return CM_MCS_ECHO(1, 0x00C8000A, 0x0046003C); }, 0x62,
         {10, 0, 200, 0, 60, 0, 70, 0}, 0},
        {"MIX_GATE", [] { return CM_MCS_MIX_GATE(1, {99, 2999, 180, 1, 0x0203}); }, 0x64,
         {0x63, 0x00, 0xB7, 0x0B, 0xB4, 0x00, 0x01, 0x00, 0x03, 0x02}, 0},
        {"MIX", [] { return CM_MCS_MIX(1, 26, 24, 200); }, 0x65, {0x1A, 0x18, 0xC8, 0x00}, 2},
        {"GROUP_CTRL", [] { return CM_MCS_GROUP_CTRL(1, 5, {80, 1, 0x0003, 0x0100}); }, 0x6B,
         {0x05, 0x50, 0x01, 0x03, 0x00, 0x00, 0x01}, 1},
        {"CMD poll", [] { return CM_MCS_CMD(1, mcs::MCS_POLL); }, 0x12, {}, 0},
        {"CMD name request", [] { return CM_MCS_CMD(1, mcs::MCS_GET_PRESET_NAME, 3); }, 0x29, {0x03}, 1},
        {"CMD phantom", [] { return CM_MCS_CMD(1, mcs::MCS_PHANTOM, 4, 1); }, 0x56, {0x04, 0x01}, 1},
        {"CMD copy", [] { return CM_MCS_CMD(1, mcs::MCS_COPY_CHANNEL, 0, 5); }, 0x2A, {0x00, 0x05}, 2},
        {"CMD effect", [] { return CM_MCS_CMD(1, mcs::MCS_EFFECT, 1, 55); }, 0x63, {0x01, 0x37}, 0},
        {"CMD codec write", [] { return CM_MCS_CMD(1, mcs::MCS_CODEC_REG, 0, 5, 7); }, 0x54, {0x00, 0x05, 0x07}, 2},
        {"CMD unit IP", [] { return CM_MCS_CMD(0xFD, mcs::MCS_SET_UNIT_IP, 192, 168, 1, 10); }, 0xB8,
         {0xC0, 0xA8, 0x01, 0x0A}, 4},
        {"CMD DSP write", [] { return CM_MCS_CMD(1, mcs::MCS_DSP_WRITE, 0x34, 0x12, 0xCD, 0xAB); }, 0x5E,
         {0x34, 0x12, 0xCD, 0xAB}, 2},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LCmd cmd = c.build();
        EXPECT_EQ(cmd.GetCommand(), c.code);
        EXPECT_EQ(cmd.GetPayload(), c.payload);
        ByteVector key = {c.code};
        // The expected key is the code plus the first targetBytes payload bytes. With 0 target
        // bytes, every command of that code shares one key.
        key.insert(key.end(), c.payload.begin(), c.payload.begin() + std::ptrdiff_t(c.targetBytes));
        EXPECT_EQ(cmd.CoalesceKey(), key);
    }
}

TEST(McsCommands, FrameOfAGainCommand)
{
    // The frame begins 0x10 0x02, then 0x00 0x01 for unit 1, then a length of 4 (code plus three
    // payload bytes), then code and payload. The end pair 0x10 0x03 follows, then a check byte:
    // 0x04 ^ 0x34 ^ 0x01 ^ 0x18 ^ 0x01 is 0x28.
    const ByteVector expected = {0x10, 0x02, 0x00, 0x01, 0x04, 0x34, 0x01, 0x18, 0x01, 0x10, 0x03, 0x28};
    EXPECT_EQ(CM_MCS_GAIN(1, 1, 280).Pack(), expected);
}

TEST(McsCommands, OnlyFramesForTheSameTargetShareAKey)
{
    // The gain value is not in the key, so a newer gain for channel 3 shares the older one's key
    // while channel 4 keeps its own. PEQ keys also hold the band byte.
    EXPECT_EQ(CM_MCS_GAIN(1, 3, 0).CoalesceKey(), CM_MCS_GAIN(1, 3, 400).CoalesceKey());
    EXPECT_NE(CM_MCS_GAIN(1, 3, 0).CoalesceKey(), CM_MCS_GAIN(1, 4, 0).CoalesceKey());
    EXPECT_NE(CM_MCS_PEQ(1, 3, 1, {}, false).CoalesceKey(), CM_MCS_PEQ(1, 3, 2, {}, false).CoalesceKey());
    EXPECT_EQ(CM_MCS_MIX(1, 26, 5, 0).CoalesceKey(), CM_MCS_MIX(1, 26, 5, 280).CoalesceKey());
    EXPECT_NE(CM_MCS_MIX(1, 26, 5, 0).CoalesceKey(), CM_MCS_MIX(1, 26, 6, 0).CoalesceKey());
    // Different codes never collapse, even with equal payloads.
    EXPECT_NE(CM_MCS_HIGH_PASS(1, 0, 0, 0).CoalesceKey(), CM_MCS_LOW_PASS(1, 0, 0, 0).CoalesceKey());
}

TEST(McsCommands, BlocksReproduceTheImageBytes)
{
    LUnitControl model;
    // The blocks are set through the model's setters and read back as records, so the builders are
    // checked against the image layout, not against literals.
    model.SetAutoMix({26, 3, 0x0405, 0x00FF, 0x0607});
    model.SetMixGate({98, 2000, 170, 0x0F0F, 0x0809});
    const LUnitImage& image = model.Image();
    auto bytes = [&](int at, int n) {
        const auto s = image.Bytes(at, n);
        return ByteVector(s.begin(), s.end());
    };
    // Each effect or aux block command must carry exactly the 8 or 10 image bytes at its offset.
    EXPECT_EQ(CM_MCS_ECHO(1, model.GetEchoParams()).GetPayload(), bytes(img::kEff + img::eff::kEcho, 8));
    EXPECT_EQ(CM_MCS_RVB(1, model.GetReverbParams()).GetPayload(), bytes(img::kEff + img::eff::kReverb, 8));
    EXPECT_EQ(CM_MCS_AUTO_MIX(1, model.GetAutoMixRecord()).GetPayload(), bytes(img::kAux + img::aux::kAutoMix, 10));
    EXPECT_EQ(CM_MCS_MIX_GATE(1, model.GetMixGateRecord()).GetPayload(), bytes(img::kAux + img::aux::kMixGate, 10));
}

TEST(McsReplies, ShortRepliesAreRejected)
{
    const ByteVector full = Seq(1, 60);
    // A span over one buffer gives each parser a prefix of any length without copying.
    const std::span<const std::uint8_t> all(full);
    struct Layout
    {
        const char* name;
        std::size_t size;
        std::function<bool(std::span<const std::uint8_t>)> parses;
    } layouts[] = {
        {"0x14", 1, [](auto p) { return mcs::ParsePresetNumberReply(p).has_value(); }},
        {"0x19", 19, [](auto p) { return mcs::ParseDeviceInfoReply(p).has_value(); }},
        {"0x22", 20, [](auto p) { return mcs::ParsePresetSlotsReply(p).has_value(); }},
        {"0x25", 1, [](auto p) { return mcs::ParseDownloadReply(p).has_value(); }},
        {"0x29", 15, [](auto p) { return mcs::ParsePresetNameReply(p).has_value(); }},
        {"0x6C", 48, [](auto p) { return mcs::ParseGroupCtrlReply(p).has_value(); }},
        {"0xB0", 4, [](auto p) { return mcs::ParseUnitIpReply(p).has_value(); }},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        // Each parser must accept its stated size and refuse one byte less. Device information
        // needs 19 bytes, group records 48.
        EXPECT_TRUE(l.parses(all.first(l.size)));
        EXPECT_FALSE(l.parses(all.first(l.size - 1)));
    }

    // With Seq(1, 60) the slot byte is 1 and name[13] is input byte 14, which holds 15, so the
    // 14-character name follows the slot directly.
    const auto name = mcs::ParsePresetNameReply(all.first(15));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->slot, 1);
    EXPECT_EQ(name->name[13], 15);
    EXPECT_EQ((*mcs::ParseUnitIpReply(all))[3], 4);
}

TEST(McsReplies, BlockRepliesStayInsideTheDump)
{
    // Byte 0 is the block index and the rest is data; block n's data start at 50 × n within the
    // dump.
    ByteVector payload = Seq(0, 51);
    payload[0] = 60;
    auto live = mcs::ParseBlockReply(payload, img::kDumpSize);
    ASSERT_TRUE(live);
    // Block 60 starts at 3000. A 3030-byte dump keeps only 30 of its bytes, and a stored preset
    // keeps only 24, though 50 were sent.
    EXPECT_EQ(live->index, 60);
    EXPECT_EQ(live->data.size(), 30u); // 3030 - 3000
    EXPECT_EQ(live->data[0], 1);
    EXPECT_EQ(mcs::ParseBlockReply(payload, img::kStoredPresetSize)->data.size(), 24u);

    payload[0] = 3;
    // A block before the end keeps at most 50 bytes, and a short payload keeps what it has: 11
    // bytes give the index plus 10.
    EXPECT_EQ(mcs::ParseBlockReply(payload, img::kDumpSize)->data.size(), 50u);
    payload.resize(11);
    EXPECT_EQ(mcs::ParseBlockReply(payload, img::kDumpSize)->data.size(), 10u);

    // Block 61 would start at 3050, past the dump, so it is refused, as is a payload without even
    // an index byte.
    payload[0] = 61;
    EXPECT_FALSE(mcs::ParseBlockReply(payload, img::kDumpSize));
    EXPECT_FALSE(mcs::ParseBlockReply({}, img::kDumpSize));
}
