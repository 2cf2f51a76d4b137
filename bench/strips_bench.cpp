// A gain fader sweep and mute clicks on linked strips, through the handlers
// (mirrors included), with no link open.
// Run inside a private network namespace: the main window sends discovery.
#include "mainwindow/FMain.h"
#include "model/Lunitcontrol.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/TrackBar.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// In1-4 linked (In1 the master), the window shown.
std::unique_ptr<TfmMain> LinkedWindow()
{
    TMainOptions options = testsupport::LoopbackOptions();
    options.hid = std::make_shared<testsupport::SimHidBackend>();
    options.autoConnect = false;
    auto window = std::make_unique<TfmMain>(nullptr, std::move(options));
    {
        UpdatingGuard fill(window->FUpdatingControls);
        window->UnitControl().SetLink(0, 0x000F);
        for (int c = 1; c < 4; ++c)
            window->UnitControl().SetLink(c, 0);
    }
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_LinkedGainFaderStep(benchmark::State& state)
{
    auto window = LinkedWindow();
    TrackBar* fader = window->Find<TrackBar>(QStringLiteral("isGainBackupInC"));
    int position = -280;
    for (auto _ : state) {
        position = position >= 120 ? -280 : position + 1;
        fader->SetPosition(position);
    }
    state.SetLabel("goal: under 0.2 ms a step, four strips following");
}
BENCHMARK(BM_LinkedGainFaderStep)->Unit(benchmark::kMicrosecond);

void BM_LinkedMuteClick(benchmark::State& state)
{
    auto window = LinkedWindow();
    BmpButton* mute = window->Find<BmpButton>(QStringLiteral("rzbMuteBackupInB"));
    for (auto _ : state)
        mute->click();
    state.SetLabel("goal: under 0.2 ms a click, four strips following");
}
BENCHMARK(BM_LinkedMuteClick)->Unit(benchmark::kMicrosecond);

} // namespace
