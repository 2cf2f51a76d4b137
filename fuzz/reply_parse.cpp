// A reply as the link hands it over, parsed as the owner parses it, and the
// payload parsers of the model. Byte 0 picks the dump size of the block
// parser; the rest is the frame.

#include "FuzzSupport.h"

#include "link/FrameAssembler.h"
#include "link/Lcmd.h"
#include "model/McsReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzReader in(data, size);
    const std::uint8_t selector = in.U8();
    const ByteVector frame = in.Rest();

    const LCmd reply(frame, LCmd::kFramed);
    if (!reply.IsValid())
        return 0;
    const ByteVector& payload = reply.GetPayload();
    FUZZ_CHECK(payload.size() <= std::size_t(LCmd::kMaxPayload));
    FUZZ_CHECK(payload.size() + LCmd::kFrameOverhead <= frame.size());

    // Packed again (as a request of the same ID), it comes back through the
    // assembler as one frame with the same code and payload.
    LCmd again(reply.GetId(), reply.GetCommand());
    again.SetPayload(payload);
    again.SetTargetLength(selector % 8 == 0 ? -1 : selector % 8);
    const ByteVector key = again.CoalesceKey();
    FUZZ_CHECK(!key.empty() && key[0] == reply.GetCommand() && key.size() <= payload.size() + 1);
    const ByteVector packed = again.Pack();
    FrameAssembler assembler;
    std::vector<ByteVector> frames;
    for (std::uint8_t b : packed)
        assembler.Push(b, frames);
    FUZZ_CHECK(frames.size() == 1 && frames[0] == packed);
    const LCmd back(packed, LCmd::kFramed);
    FUZZ_CHECK(back.IsValid() && back.HasTrailer() && back.GetCommand() == reply.GetCommand());
    FUZZ_CHECK(back.GetPayload() == payload);

    const std::span<const std::uint8_t> p(payload.data(), payload.size());
    static constexpr int kDumpSizes[] = {3030, 3024, 0, 1, 49, 50, 51, 3050, 3100};
    const int dumpSize = kDumpSizes[selector % std::size(kDumpSizes)];
    if (const auto block = mcs::ParseBlockReply(p, dumpSize)) {
        FUZZ_CHECK(block->index >= 0 && block->index < mcs::kBlockCount);
        FUZZ_CHECK(block->data.size() <= std::size_t(mcs::kBlockBytes));
        FUZZ_CHECK(block->index * mcs::kBlockBytes + int(block->data.size()) <= dumpSize);
        FUZZ_CHECK(block->data.data() == p.data() + 1);
    }
    FUZZ_CHECK(mcs::ParsePresetNumberReply(p).has_value() == !p.empty());
    FUZZ_CHECK(mcs::ParseDownloadReply(p).has_value() == !p.empty());
    FUZZ_CHECK(mcs::ParseDeviceInfoReply(p).has_value() == (p.size() >= std::size_t(mcs::kDeviceInfoSize)));
    FUZZ_CHECK(mcs::ParsePresetSlotsReply(p).has_value() == (p.size() >= std::size_t(mcs::kPresetSlotCount)));
    FUZZ_CHECK(mcs::ParsePresetNameReply(p).has_value() == (p.size() >= 1 + std::size_t(img::kPresetNameSize)));
    FUZZ_CHECK(mcs::ParseGroupCtrlReply(p).has_value() == (p.size() >= std::size_t(img::kGroupsSize)));
    FUZZ_CHECK(mcs::ParseUnitIpReply(p).has_value() == (p.size() >= 4));
    return 0;
}
