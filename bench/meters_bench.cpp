// One input-level (0x42) and one output-level (0x43) reply as the link hands
// them to the window: decoding, the look-ups by name and the bar updates (two
// level sets in turn, so every bar changes). Goal: under 0.5 ms each.
// Run inside a private network namespace: the main window sends discovery.
#include "mainwindow/FMain.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"
#include "support/SimUnit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

std::unique_ptr<TfmMain> ShownWindow()
{
    TMainOptions options = testsupport::LoopbackOptions();
    options.hid = std::make_shared<testsupport::SimHidBackend>();
    auto window = std::make_unique<TfmMain>(nullptr, std::move(options));
    window->show();
    QApplication::processEvents();
    return window;
}

// Two framed replies of the code whose levels differ on every bar.
std::array<ByteVector, 2> Replies(std::uint8_t code)
{
    std::array<ByteVector, 2> frames;
    for (int k = 0; k < 2; ++k) {
        ByteVector payload = code == 0x42 ? testsupport::SimUnit::IdleInputLevels()
                                          : testsupport::SimUnit::IdleOutputLevels();
        const std::size_t levels = code == 0x42 ? 17 : 25;
        for (std::size_t i = 0; i < levels; ++i)
            payload[i] = static_cast<std::uint8_t>(k == 0 ? -60 + int(i) : -3);
        if (code == 0x43) {
            payload[25] = k == 0 ? 0x00 : 0xFF;
            payload[26] = k == 0 ? 0x00 : 0x1F;
        }
        frames[std::size_t(k)] = testsupport::SimUnit::PackReply(1, {code, payload});
    }
    return frames;
}

void HandleReplies(benchmark::State& state, std::uint8_t code)
{
    auto window = ShownWindow();
    const auto frames = Replies(code);
    std::size_t k = 0;
    for (auto _ : state) {
        window->WMLinkFrame(frames[k]);
        k ^= 1;
    }
    state.SetLabel("goal: under 0.5 ms");
    window.reset();
    QApplication::processEvents();
}

void BM_InputLevelReply(benchmark::State& state)
{
    HandleReplies(state, 0x42);
}
BENCHMARK(BM_InputLevelReply)->Unit(benchmark::kMicrosecond);

void BM_OutputLevelReply(benchmark::State& state)
{
    HandleReplies(state, 0x43);
}
BENCHMARK(BM_OutputLevelReply)->Unit(benchmark::kMicrosecond);

} // namespace
