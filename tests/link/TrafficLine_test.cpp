#include "link/LinkOwner.h"

#include <gtest/gtest.h>

namespace {
QString Line(const LCmd& cmd)
{
    const ByteVector frame = cmd.Pack();
    return TrafficLine("", frame.data(), static_cast<int>(frame.size()));
}

LCmd With(std::uint8_t code, const ByteVector& payload)
{
    LCmd cmd(1, code);
    cmd.SetPayload(payload);
    return cmd;
}
} // namespace

TEST(TrafficLine, HexBytesWithTheLockPasswordHidden)
{
    EXPECT_EQ(Line(LCmd(1, 0x12)), QStringLiteral("10 02 00 01 01 12 10 03 13 "));
    EXPECT_TRUE(Line(With(0x2D, {0, '1', '2', '3', '4'})).startsWith(QStringLiteral("10 02 00 01 06 2D 00 ** ** ** ** 10 03 ")));
    EXPECT_TRUE(Line(With(0x2F, {'9', '8', '7', '6'})).startsWith(QStringLiteral("10 02 00 01 05 2F ** ** ** ** 10 03 ")));
    // The unit's answer to an unlock carries its result, not a password.
    EXPECT_TRUE(Line(With(0x2D, {0, 1})).startsWith(QStringLiteral("10 02 00 01 03 2D 00 01 10 03 ")));
    // A frame cut short still lists what is there, masked.
    const ByteVector cut = With(0x2D, {0, '1', '2', '3', '4'}).Pack();
    EXPECT_EQ(TrafficLine("COM W ", cut.data(), 8), QStringLiteral("COM W 10 02 00 01 06 2D 00 ** "));
    // Listed from its second byte, the frame still hides its password.
    EXPECT_EQ(TrafficLine("NET W ", cut.data(), 8, 1), QStringLiteral("NET W 02 00 01 06 2D 00 ** "));
}
