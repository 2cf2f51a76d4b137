// What arrives on the network side, from anyone: a discovery answer or UDP
// reply (one datagram of at most 100 bytes, which may carry several frames),
// and TCP reads (a stream cut anywhere). Byte 0: bits 0-6 the TCP read size
// - 1, bit 7 a new connection halfway. The rest is the datagram and, read in
// pieces, the stream. Every frame handed on must be well formed; a datagram
// yields exactly what a fresh assembler makes of it, and the stream exactly
// what one assembler makes of all its bytes, however it is cut.

#include "FuzzSupport.h"

#include "link/FrameAssembler.h"
#include "link/NetFrames.h"

#include <algorithm>

namespace {

void CheckFrame(const ByteVector& f)
{
    FUZZ_CHECK(f.size() >= 9 && f.size() <= std::size_t(FrameAssembler::kMaxFrame));
    const std::size_t length = f[4];
    FUZZ_CHECK(f[0] == 0x10 && f[1] == 0x02 && f.size() == length + LCmd::kFrameOverhead);
    FUZZ_CHECK(f[length + 5] == 0x10 && f[length + 6] == 0x03);
    const LCmd reply(f, LCmd::kFramed);
    FUZZ_CHECK(reply.IsValid() && reply.HasTrailer() && reply.GetPayload().size() == length - 1);
}

std::vector<ByteVector> Assemble(const ByteVector& bytes)
{
    FrameAssembler assembler;
    std::vector<ByteVector> frames;
    for (std::uint8_t b : bytes)
        assembler.Push(b, frames);
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzReader in(data, size);
    const std::uint8_t control = in.U8();
    const ByteVector bytes = in.Rest();

    // The datagram: the socket side drops one longer than 100 bytes.
    const ByteVector datagram(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min<std::size_t>(bytes.size(), 100)));
    const auto frames = NetFrameReader::SplitDatagram(datagram.data(), int(datagram.size()));
    for (const ByteVector& f : frames)
        CheckFrame(f);
    FUZZ_CHECK(frames == Assemble(datagram));

    // The stream, in reads of one size, maybe a new connection halfway.
    const std::size_t readSize = std::size_t(control & 0x7F) + 1;
    const std::size_t reconnectAt = (control & 0x80) ? bytes.size() / 2 : bytes.size() + 1;
    NetFrameReader reader;
    std::vector<ByteVector> streamed;
    for (std::size_t at = 0; at < bytes.size(); at += readSize) {
        if (at <= reconnectAt && reconnectAt < at + readSize && reconnectAt < bytes.size()) {
            // Reads before the cut belong to the old connection.
            const std::size_t n = reconnectAt - at;
            for (auto& f : reader.TakeStream(bytes.data() + at, int(n)))
                streamed.push_back(std::move(f));
            reader.ResetStream();
            FUZZ_CHECK(reader.HeldStreamBytes() == 0);
            const std::size_t rest = std::min(readSize, bytes.size() - at) - n;
            for (auto& f : reader.TakeStream(bytes.data() + reconnectAt, int(rest)))
                streamed.push_back(std::move(f));
            continue;
        }
        const std::size_t n = std::min(readSize, bytes.size() - at);
        for (auto& f : reader.TakeStream(bytes.data() + at, int(n)))
            streamed.push_back(std::move(f));
        FUZZ_CHECK(reader.HeldStreamBytes() < std::size_t(FrameAssembler::kMaxFrame));
    }
    for (const ByteVector& f : streamed)
        CheckFrame(f);
    if (reconnectAt >= bytes.size())
        FUZZ_CHECK(streamed == Assemble(bytes));
    return 0;
}
