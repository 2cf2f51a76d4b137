/*
 * Tests FrameAssembler, which takes bytes one at a time through Push and appends each completed
 * frame to the caller's vector; Held reports the bytes kept for a frame not yet complete. As the
 * cases show, a frame starts 10 02, keeps its length byte at index 4, ends with 10 03 and one more
 * byte, and is length + 8 bytes long. The tests check that it re-synchronises after garbage and
 * broken frames, that under random input it holds no more than kMaxFrame bytes, and that raw mode
 * passes bytes on in chunks of 64.
 */
#include "link/FrameAssembler.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Length byte 1 (just the code 0x12) gives a 1 + 8 = 9-byte frame.
const ByteVector kPoll{0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13};

// Pushes every byte in order and returns all frames completed along the way.
std::vector<ByteVector> Feed(FrameAssembler& a, const ByteVector& bytes)
{
    std::vector<ByteVector> done;
    for (std::uint8_t b : bytes)
        a.Push(b, done);
    return done;
}

ByteVector Join(std::initializer_list<ByteVector> parts)
{
    ByteVector all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

TEST(FrameAssembler, FindsTheFrameBehindGarbageAndBrokenFrames)
{
    struct Case
    {
        const char* name;
        ByteVector bytes;
        std::vector<ByteVector> frames;
    };
    // A length of 0 is rejected, and the kPoll that follows must still be found.
    const ByteVector zeroLength{0x10, 0x02, 0x01, 0x00, 0x00, 0x10, 0x03, 0x00};
    // Length 2 puts the trailer at bytes 7 and 8, but 10 04 stands there instead.
    const ByteVector badTrailer{0x10, 0x02, 0x01, 0x00, 0x02, 0x34, 0x00, 0x10, 0x04, 0x00};
    const Case cases[] = {
        {"leading garbage", {0x55, 0x10, 0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13}, {kPoll}},
        {"length byte 0", Join({zeroLength, kPoll}), {kPoll}},
        {"trailer not where the length says", Join({badTrailer, kPoll}), {kPoll}},
        {"a frame inside a broken one", Join({{0x10, 0x02, 0x00, 0x01, 0x0B, 0x99}, kPoll, {0x00, 0x00, 0x00, 0x00}}), {kPoll}},
        {"two frames back to back", Join({kPoll, kPoll}), {kPoll, kPoll}},
        {"payload holding 10 03", {0x10, 0x02, 0x01, 0x00, 0x03, 0x34, 0x10, 0x03, 0x10, 0x03, 0x3F}, {{0x10, 0x02, 0x01, 0x00, 0x03, 0x34, 0x10, 0x03, 0x10, 0x03, 0x3F}}},
    };
    for (const auto& c : cases) {
        FrameAssembler a;
        EXPECT_EQ(Feed(a, c.bytes), c.frames) << c.name;
        // Each case must leave nothing held.
        EXPECT_EQ(a.Held(), 0u) << c.name;
    }
}

TEST(FrameAssembler, NeverHoldsMoreThanOneLargestFrameAndStillFindsFrames)
{
    // The fixed seed makes the byte stream the same on every run.
    std::mt19937 random(88);
    std::uniform_int_distribution<int> byte(0, 255);
    FrameAssembler a;
    std::vector<ByteVector> done;
    int sent = 0;
    for (int round = 0; round < 2000; ++round) {
        for (int i = 0; i < 40; ++i) {
            // Garbage rich in start bytes and long length bytes.
            const int pick = byte(random);
            // About a quarter of the bytes are 0x10, an eighth are 0x02, and the rest come from a
            // second random draw.
            a.Push(pick < 64 ? 0x10 : pick < 96 ? 0x02 : std::uint8_t(byte(random)), done);
            ASSERT_LE(a.Held(), std::size_t(FrameAssembler::kMaxFrame));
        }
        // Garbage may open a frame that swallows what follows; one largest
        // frame of zeros always ends it.
        for (int i = 0; i < FrameAssembler::kMaxFrame; ++i)
            a.Push(0x00, done);
        for (std::uint8_t b : kPoll)
            a.Push(b, done);
        ++sent;
    }
    for (const auto& f : done) {
        ASSERT_GE(f.size(), 9u);
        // Every frame handed on has the size its length byte gives.
        EXPECT_EQ(f.size(), std::size_t(f[4]) + 8);
        EXPECT_EQ(f[f.size() - 3], 0x10);
        EXPECT_EQ(f[f.size() - 2], 0x03);
    }
    // Garbage may also form extra copies of kPoll, so only a lower bound is checked.
    EXPECT_GE(std::count(done.begin(), done.end(), kPoll), sent);
}

TEST(FrameAssembler, RawModeHandsOnChunksOf64)
{
    FrameAssembler a;
    // Raw mode passes bytes on with no framing.
    a.SetFramed(false);
    ByteVector bytes(130, 0x55);
    const auto done = Feed(a, bytes);
    // 130 bytes give two 64-byte chunks, and 130 − 128 = 2 bytes stay held.
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].size(), 64u);
    EXPECT_EQ(a.Held(), 2u);
}
