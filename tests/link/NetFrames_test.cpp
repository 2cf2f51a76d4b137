/*
 * Tests NetFrameReader, which rebuilds frames from a TCP stream cut at any point and splits a
 * datagram into its frames, and IsAnswerTo, which decides whether a reply answers a request.
 * Replies are packed by SimUnit::PackReply as the sim would send them, requests as framed LCmd for
 * unit 1, and Join concatenates pieces into one buffer.
 */
#include "link/NetFrames.h"
#include "link/ReplyMatch.h"

#include "support/SimUnit.h"

#include <gtest/gtest.h>

using testsupport::SimUnit;

namespace {

ByteVector Reply(std::uint8_t code, ByteVector payload = {})
{
    return SimUnit::PackReply(1, {code, std::move(payload)});
}

ByteVector Request(std::uint8_t code, ByteVector payload = {})
{
    LCmd cmd(1, code);
    cmd.SetPayload(std::move(payload));
    return cmd.Pack(LCmd::kFramed);
}

ByteVector Join(std::initializer_list<ByteVector> parts)
{
    ByteVector all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

TEST(NetFrameReader, JoinsTheTcpStreamAcrossReadsWhereverItIsCut)
{
    const ByteVector ack = Reply(0x01);
    const ByteVector name = Reply(0x29, {3, 'S', 't', 'a', 'g', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const ByteVector block = Reply(0x24, ByteVector(51, 0x10)); // payload full of start bytes
    const ByteVector stream = Join({ack, name, block});
    const std::vector<ByteVector> expected{ack, name, block};
    // Each first cut is tried, with the second stepped by 7 to bound the count; the three reads
    // can be empty, e.g. cut = cut2 = 0 gives two empty reads and then the whole stream.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        for (std::size_t cut2 = cut; cut2 <= stream.size(); cut2 += 7) {
            NetFrameReader reader;
            std::vector<ByteVector> frames;
            for (const auto& [from, to] : {std::pair{std::size_t(0), cut}, {cut, cut2}, {cut2, stream.size()}}) {
                const auto got = reader.TakeStream(stream.data() + from, int(to - from));
                frames.insert(frames.end(), got.begin(), got.end());
            }
            ASSERT_EQ(frames, expected) << "cut at " << cut << " and " << cut2;
            // Once the full stream is taken, no partial frame remains held.
            EXPECT_EQ(reader.HeldStreamBytes(), 0u);
        }
    }

    // A new connection forgets the part of a frame the old one left.
    NetFrameReader reader;
    // Ten bytes are part of a frame, so nothing comes out and all ten are held.
    EXPECT_TRUE(reader.TakeStream(name.data(), 10).empty());
    EXPECT_EQ(reader.HeldStreamBytes(), 10u);
    // Without the reset the held bytes would be joined to the ack and the ack would not come out
    // alone.
    reader.ResetStream();
    EXPECT_EQ(reader.TakeStream(ack.data(), int(ack.size())), std::vector<ByteVector>{ack});
}

TEST(NetFrameReader, SplitsADatagramIntoItsFrames)
{
    const ByteVector ack = Reply(0x01);
    const ByteVector levels = Reply(0x42, ByteVector(40, 0));
    // A stray leading byte and the opening bytes of a frame with nothing after them surround two
    // whole frames; only the whole frames come out.
    const ByteVector datagram = Join({ByteVector{0x55}, ack, levels, ByteVector{0x10, 0x02, 0x01}});
    EXPECT_EQ(NetFrameReader::SplitDatagram(datagram.data(), int(datagram.size())), (std::vector<ByteVector>{ack, levels}));
    const ByteVector discoveryAnswer{0x01};
    // A one-byte datagram holds no frame, so the split is empty.
    EXPECT_TRUE(NetFrameReader::SplitDatagram(discoveryAnswer.data(), 1).empty());
}

TEST(ReplyMatch, AReplyPlainlyForAnotherRequestIsNoAnswer)
{
    struct Case
    {
        const char* name;
        ByteVector request;
        ByteVector reply;
        bool answers;
    };
    // Slot and block requests match only replies carrying the same first payload byte; queries
    // refuse acks and other codes, while setters and recalls take acks, and setters also take
    // echoes and unknown codes, but never late blocks or unasked gate levels.
    const Case cases[] = {
        {"a name of the slot asked for", Request(0x29, {2}), Reply(0x29, {2, 'A'}), true},
        {"the name of the slot before", Request(0x29, {2}), Reply(0x29, {1, 'A'}), false},
        {"a block asked for", Request(0x27, {5}), Reply(0x24, {5, 1, 2}), true},
        {"the block before", Request(0x27, {5}), Reply(0x24, {4, 1, 2}), false},
        {"a preset block", Request(0x28, {7}), Reply(0x28, {7, 0}), true},
        {"a download block taken twice", Request(0x25, {9, 3, 0}), Reply(0x25, {8}), false},
        {"an acknowledgement for a query", Request(0x13), Reply(0x01), false},
        {"a late handshake for the identity", Request(0x13), Reply(0x10), false},
        {"the identity", Request(0x13), Reply(0x13, {'Z'}), true},
        {"an acknowledgement for a setter", Request(0x34, {0, 1, 1}), Reply(0x01), true},
        {"a setter echoed", Request(0x34, {0, 1, 1}), Reply(0x34, {0}), true},
        {"an unknown frame for a setter", Request(0x34, {0, 1, 1}), Reply(0x77), true},
        {"a late block for a setter", Request(0x34, {0, 1, 1}), Reply(0x24, {3}), false},
        {"a late lock status for the poll", Request(0x12), Reply(0x2C, {0, 0, 0, 0, 0, 0}), false},
        {"an unknown frame for a query", Request(0x22), Reply(0x41, {0}), false},
        {"an acknowledgement for a recall", Request(0x20, {2}), Reply(0x01), true},
        {"the unasked gate levels for a recall", Request(0x20, {2}), Reply(0x41, ByteVector(72, 0xFF)), false},
        {"the unasked gate levels for a setter", Request(0x34, {0, 1, 1}), Reply(0x41, ByteVector(72, 0xFF)), false},
        {"the unasked gate levels for the poll", Request(0x12), Reply(0x41, ByteVector(72, 0xFF)), false},
    };
    // Each failure names its case.
    for (const Case& c : cases)
        EXPECT_EQ(IsAnswerTo(c.request.data(), int(c.request.size()), c.reply.data(), int(c.reply.size())), c.answers)
            << c.name;
}
