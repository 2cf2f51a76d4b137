/*
 * Tests LCmd, which builds a frame from a unit ID, a command code and a payload with Pack, and
 * parses received bytes back with the kFramed constructor. The cases show the layout: 10 02, a
 * sender byte, the target ID, length L (payload + 1), the code, the payload, 10 03 and a check
 * byte that is the XOR of all bytes before it, L + 8 bytes in all. The other tests cover bounds
 * checks while parsing and which commands share a CoalesceKey.
 */
#include "link/Lcmd.h"

#include <gtest/gtest.h>

namespace {

struct PackCase {
    std::uint8_t id;
    std::uint8_t code;
    ByteVector payload;
    ByteVector frame;
};

} // namespace

TEST(LCmd, PacksKnownFramesAndParsesThemBack)
{
    const PackCase cases[] = {
        {1, 0x12, {}, {0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13}},
        {1, 0x16, {}, {0x10, 0x02, 0x00, 0x01, 0x01, 0x16, 0x10, 0x03, 0x17}},
        {5, 0x29, {0x03}, {0x10, 0x02, 0x00, 0x05, 0x02, 0x29, 0x03, 0x10, 0x03, 0x2C}},
    };
    for (const auto& c : cases) {
        LCmd cmd(c.id, c.code);
        cmd.SetPayload(c.payload);
        EXPECT_EQ(cmd.Pack(LCmd::kFramed), c.frame);

        ByteVector reply = c.frame;
        reply[2] = c.id; // a reply carries the unit as sender
        LCmd parsed(reply, LCmd::kFramed);
        ASSERT_TRUE(parsed.IsValid());
        EXPECT_EQ(parsed.GetId(), c.id);
        EXPECT_EQ(parsed.GetCommand(), c.code);
        EXPECT_EQ(parsed.GetPayload(), c.payload);
    }
}

TEST(LCmd, PayloadHoldingTrailerBytesTravelsByLength)
{
    LCmd cmd(0xFD, 0x40);
    cmd.SetPayload({0x10, 0x03, 0x10, 0x02, 0x07});
    const ByteVector frame = cmd.Pack();
    // A five-byte payload plus the code makes L = 6.
    ASSERT_EQ(frame.size(), 14u); // L + 8 with L = 6
    EXPECT_EQ(frame[3], 0xFD);
    std::uint8_t check = 0;
    // The check byte must equal the XOR of every byte before it.
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        check ^= frame[i];
    EXPECT_EQ(frame.back(), check);

    LCmd parsed(frame, LCmd::kFramed);
    // The payload containing 10 03 and 10 02 survives parsing intact, because its extent comes
    // from the length byte.
    EXPECT_EQ(parsed.GetPayload(), cmd.GetPayload());
}

TEST(LCmd, ParsesWhatTheBytesHoldAndNeverReadsPastThem)
{
    // Wrong trailer: sender and code still come out.
    LCmd lost({0x10, 0x02, 0x07, 0x00, 0x02, 0x14, 0x05, 0x55, 0x03, 0x00}, LCmd::kFramed);
    EXPECT_TRUE(lost.IsValid());
    // A frame can parse as valid while reporting no trailer.
    EXPECT_FALSE(lost.HasTrailer());
    EXPECT_EQ(lost.GetId(), 7);
    EXPECT_EQ(lost.GetCommand(), 0x14);

    // Too short for its length byte, or no header at all.
    const ByteVector shortOnes[] = {{}, {0x10, 0x02, 0x00}, {0x10, 0x02, 0x01, 0x00, 0xFF, 0x12, 0x10, 0x03, 0x00},
                                    {0x55, 0x02, 0x01, 0x00, 0x01, 0x12, 0x10, 0x03, 0x00}};
    for (const auto& bytes : shortOnes)
        EXPECT_FALSE(LCmd(bytes, LCmd::kFramed).IsValid());
}

TEST(LCmd, CoalesceKeyNamesCodeAndTarget)
{
    LCmd gain1(1, 0x34);
    gain1.SetPayload({0x00, 0x10, 0x01});
    gain1.SetTargetLength(1);
    LCmd gain1b(1, 0x34);
    gain1b.SetPayload({0x00, 0x20, 0x01});
    gain1b.SetTargetLength(1);
    LCmd gain2(1, 0x34);
    gain2.SetPayload({0x01, 0x10, 0x01});
    gain2.SetTargetLength(1);
    // With a target length of 1, only the payload's first byte and the code go into the key, so
    // gain1 and gain1b share a key while gain2, with a different first byte, does not.
    EXPECT_EQ(gain1.CoalesceKey(), gain1b.CoalesceKey());
    EXPECT_NE(gain1.CoalesceKey(), gain2.CoalesceKey());
    EXPECT_NE(LCmd(1, 0x12).CoalesceKey(), LCmd(1, 0x13).CoalesceKey());
}
