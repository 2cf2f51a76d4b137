// Frame reassembly of the three link kinds from one received byte stream.
// The input is a list of segments: a control byte (bits 0-6: length - 1; bit 7:
// the worker has not run yet, so the next segment piles up behind this one),
// then the bytes. Serial takes each segment as one read of the port; USB as
// one input report (at most 64 bytes, cut to the frame the report names); the
// network as TCP reads of at most 100 bytes joined into frames, and as one
// datagram. Every reply a link hands on must be a well-formed frame, and the
// serial link and the TCP reader must yield exactly what a bare assembler
// makes of the stream.

#include "FuzzSupport.h"

#include "link/FrameAssembler.h"
#include "link/LComm.h"
#include "link/LinkOwner.h"
#include "link/LinkProc.h"
#include "link/Lnet.h"
#include "link/Lusb.h"
#include "link/NetFrames.h"
#include "link/ReceivedBytes.h"

#include <algorithm>

namespace {

class SilentOwner : public LinkOwner
{
public:
    void WMLinkFrame(const ByteVector&, std::uint32_t) override {}
    void WMLinkError(int, std::uint8_t) override {}
    std::uint8_t GetUnitId() const override { return 1; }
};

// A link whose worker never runs: the fuzzer plays the worker's part.
template <class Base>
class Catcher : public LinkProc<Base>
{
public:
    using LinkProc<Base>::LinkProc;

    // Serial: the worker's read loop hands each byte over, then the batch.
    void ReadBatch(const std::uint8_t* bytes, int n)
    {
        for (int i = 0; i < n; ++i)
            this->OnByte(bytes[i]);
        this->AfterReceive();
    }
    // USB and network: the owner's receive, and later the worker's wake-up.
    void Receive(const std::uint8_t* bytes, int n) { LLink::Receive(bytes, n); }
    void Wake() { this->HandReceived(); }

    std::vector<ByteVector> replies;

protected:
    bool DeliverReply(const ByteVector& frame) override
    {
        replies.push_back(frame);
        return true;
    }
};

void CheckFrame(const ByteVector& f)
{
    FUZZ_CHECK(f.size() >= 9 && f.size() <= std::size_t(FrameAssembler::kMaxFrame));
    const std::size_t length = f[4];
    FUZZ_CHECK(f[0] == 0x10 && f[1] == 0x02);
    FUZZ_CHECK(length >= 1 && f.size() == length + LCmd::kFrameOverhead);
    FUZZ_CHECK(f[length + 5] == 0x10 && f[length + 6] == 0x03);
    const LCmd reply(f, LCmd::kFramed);
    FUZZ_CHECK(reply.IsValid() && reply.HasTrailer());
    FUZZ_CHECK(reply.GetPayload().size() == length - 1);
    FUZZ_CHECK(reply.GetCommand() == f[5] && reply.GetId() == f[2]);
}

struct Segment
{
    ByteVector bytes;
    bool defer;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzReader in(data, size);
    std::vector<Segment> segments;
    ByteVector stream;
    while (!in.Empty()) {
        const std::uint8_t control = in.U8();
        Segment s{in.Bytes(std::size_t(control & 0x7F) + 1), (control & 0x80) != 0};
        stream.insert(stream.end(), s.bytes.begin(), s.bytes.end());
        segments.push_back(std::move(s));
    }

    // The bare assembler, framed and raw.
    std::vector<ByteVector> framed, raw;
    FrameAssembler assembler, rawAssembler;
    rawAssembler.SetFramed(false);
    for (std::uint8_t b : stream) {
        assembler.Push(b, framed);
        FUZZ_CHECK(assembler.Held() < std::size_t(FrameAssembler::kMaxFrame));
        rawAssembler.Push(b, raw);
    }
    for (const ByteVector& f : framed)
        CheckFrame(f);
    FUZZ_CHECK(raw.size() == stream.size() / FrameAssembler::kRawChunk);
    for (const ByteVector& chunk : raw)
        FUZZ_CHECK(chunk.size() == std::size_t(FrameAssembler::kRawChunk));

    SilentOwner owner;
    Catcher<LComm> serial(owner);
    Catcher<LUsb> usb(owner, std::shared_ptr<HidDevice>());
    Catcher<LNet> net(owner, std::shared_ptr<NetTransport>());
    NetFrameReader tcp;
    std::vector<ByteVector> tcpFrames;
    for (const Segment& s : segments) {
        const int n = int(s.bytes.size());
        serial.ReadBatch(s.bytes.data(), n);

        const int report = std::min(n, 64);
        const int frameBytes = UsbReportFrameBytes(s.bytes.data(), report);
        FUZZ_CHECK(frameBytes >= 0 && frameBytes <= report);
        if (frameBytes > 0)
            usb.Receive(s.bytes.data(), frameBytes);

        // The segment as TCP reads of at most 100 bytes, then as a datagram.
        for (int at = 0; at < n; at += 100)
            for (const ByteVector& f : tcp.TakeStream(s.bytes.data() + at, std::min(100, n - at))) {
                tcpFrames.push_back(f);
                net.Receive(f.data(), int(f.size()));
            }
        if (n <= 100)
            for (const ByteVector& f : NetFrameReader::SplitDatagram(s.bytes.data(), n))
                net.Receive(f.data(), int(f.size()));
        if (!s.defer) {
            usb.Wake();
            net.Wake();
        }
    }
    usb.Wake();
    net.Wake();

    FUZZ_CHECK(serial.replies == framed);
    FUZZ_CHECK(tcpFrames == framed);
    for (const ByteVector& f : usb.replies)
        CheckFrame(f);
    for (const ByteVector& f : net.replies)
        CheckFrame(f);
    return 0;
}
