// A unit file (.unt) as the user downloads it to the unit: read and checked,
// then written slot by slot while the fuzzer plays a unit that takes every
// block. A file is taken exactly when the loader accepts it; every stored
// record goes whole to one slot 0-19, in 61 blocks of at most 50 bytes, and
// nothing else is written.

#include "SentChecks.h"
#include "TempFile.h"

#include "model/FakeTransferHost.h"
#include "model/McsCommands.h"
#include "model/McsReplies.h"
#include "model/PresetFiles.h"
#include "model/PresetTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempFile file("unt");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto parsed = presetfile::ParseUnitFile(bytes.left(presetfile::kUnitFileSize));

    RecordingHost unitHost;
    LUnitControl unit(&unitHost);
    FakeTransferHost host;
    PresetTransfer transfer(unit, host);
    transfer.DownloadUnitFile(file.Write(bytes));
    FUZZ_CHECK(transfer.IsDownloading() == parsed.has_value());
    FUZZ_CHECK(host.messages.empty() == parsed.has_value());
    if (!parsed) {
        FUZZ_CHECK(host.sent.empty());
        return 0;
    }

    // The unit acknowledges each step and takes each block.
    int blocks = 0;
    std::array<int, presetfile::kSlotCount> blocksPerSlot{};
    for (int step = 0; step < 2000 && transfer.IsDownloading(); ++step) {
        FUZZ_CHECK(!host.sent.empty());
        const SentCommand last = host.sent.back();
        CheckSent(host.sent);
        if (last.code == mcs::MCS_DOWNLOAD) {
            FUZZ_CHECK(last.payload.size() >= 2 && last.payload.size() <= 2 + std::size_t(CM_MCS_DOWNLOAD::kMaxBlockBytes));
            const int block = last.payload[0], slot = last.payload[1];
            FUZZ_CHECK(block <= mcs::kBlockCount - 1 && slot < presetfile::kSlotCount);
            ++blocks;
            ++blocksPerSlot[std::size_t(slot)];
            transfer.OnDownloadBlockReply(std::span<const std::uint8_t>(&last.payload[0], 1), last.code);
        } else {
            transfer.OnAck(last.code);
        }
    }
    FUZZ_CHECK(!transfer.IsDownloading());
    FUZZ_CHECK(blocks == parsed->StoredCount() * mcs::kBlockCount);
    for (int n : blocksPerSlot)
        FUZZ_CHECK(n % mcs::kBlockCount == 0);
    FUZZ_CHECK(!host.sent.empty() && host.sent.back().code == mcs::MCS_MCU_RESET);
    CheckSent(host.sent);
    return 0;
}
