// Setter calls on linked channels: image writes for the whole group plus the
// command built, packed and handed to a host that keeps only its size.

#include "link/Lcmd.h"
#include "model/Lunitcontrol.h"

#include <benchmark/benchmark.h>

namespace {

// Packs every command it is handed, so packing is part of the timed cost, and keeps only the
// running byte total plus a bitmask of channels marked dirty, one bit per channel.
class PackingHost : public UnitControlHost
{
public:
    void SendCmd(const LCmd& cmd, bool append) override
    {
        const ByteVector frame = cmd.Pack();
        bytes += frame.size() + (append ? 1 : 0);
        benchmark::DoNotOptimize(frame.data());
    }
    std::uint8_t GetUnitId() const override { return 1; }
    bool IsUpdatingControls() const override { return updating; }
    void MarkOverviewCurveDirty(int channel) override { dirty |= 1ull << channel; }

    bool updating = false;
    std::size_t bytes = 0;
    std::uint64_t dirty = 0;
};

constexpr int kCalls = 10000;

// Only the records of inputs 0 and 8 and output 26 get a nonzero link word; every other linked
// record is zeroed.
void LinkAll(LUnitControl& model)
{
    // Inputs 1-8 and 9-16 in two groups, outputs 1-8 in one.
    for (int c = 0; c < 16; ++c)
        model.Image().Set16(img::RecordOffset(c) + img::in::kLink, c == 0 ? 0x00FF : c == 8 ? 0xFF00 : 0);
    for (int c = 26; c < 34; ++c)
        model.Image().Set16(img::RecordOffset(c) + img::out::kLink, c == 26 ? 0x00FF : 0);
}

void RunSetters(benchmark::State& state, bool updating)
{
    PackingHost host;
    host.updating = updating;
    LUnitControl model(&host);
    LinkAll(model);
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            // i = 0..7 gives inputs 7 down to 0, and i = 8..15 gives 15 down to 8, so leaders 0
            // and 8 come up only when i % 8 == 7, which is the polarity case.
            const int input = 7 - (i & 7) + ((i >> 3) & 1) * 8; // mostly not the group leader
            // Outputs 33 down to 26; output 26 falls on i % 8 == 7, so the output setters never
            // touch it.
            const int output = 33 - (i & 7);
            const auto v = std::uint16_t(i % 401);
            switch (i % 8) {
            case 0: model.SetGain(input, v); break;
            case 1: model.SetPeqBand(input, i % 5, {std::uint16_t(v % 241), std::uint16_t(v % 301), 25, 0}, i & 1); break;
            case 2: model.SetMute(output, i & 1); break;
            case 3: model.SetComp(output, {std::uint16_t(i % 16), 49, 499, 220}); break;
            case 4: model.SetHighPass(output, {std::uint16_t(i % 11), std::uint16_t(v % 301)}); break;
            case 5: model.SetGate(input, {0, 2999, 49, std::uint16_t(v % 181)}); break;
            case 6: model.SetDelay(output, v); break;
            default: model.SetPolarity(input, i & 1); break;
            }
        }
        // Makes the model's image writes count as observed, so the setter loop cannot be optimised
        // away.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(host.bytes);
    // Multiplied by iterations, divided by time and inverted, this reports seconds per setter
    // call.
    state.counters["per_call"] =
        benchmark::Counter(kCalls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LinkedSettersSending(benchmark::State& state) { RunSetters(state, false); }
// Differs from the sending run only in the host reporting that controls are being updated.
void BM_LinkedSettersStoringOnly(benchmark::State& state) { RunSetters(state, true); }

} // namespace

BENCHMARK(BM_LinkedSettersSending)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinkedSettersStoringOnly)->Unit(benchmark::kMicrosecond);
