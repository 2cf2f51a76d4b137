// Showing a whole unit image in the real window as it does after a load
// (all 36 plots computed, the shown page painted), a page switch with its
// plot repaint, and one channel switched to its phase view and painted.
// Medians of five repetitions.
// Run inside a private network namespace: the main window sends discovery.
#include "mainwindow/FMain.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/MainPages.h"
#include "platform/widgets/RadioButton.h"
#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/curve/Plot.h"
#include "model/Lunitcontrol.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"
#include "support/SimUnit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TfmMain> ShownWindow()
{
    TMainOptions options = testsupport::LoopbackOptions();
    options.hid = std::make_shared<testsupport::SimHidBackend>();
    auto window = std::make_unique<TfmMain>(nullptr, std::move(options));
    const auto image = testsupport::SimUnit::SampleState(4).image;
    for (int i = 0; i < int(image.size()); ++i)
        window->UnitControl().Image().Set8(i, image[std::size_t(i)]);
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_ShowUnitImage(benchmark::State& state)
{
    auto window = ShownWindow();
    for (auto _ : state) {
        window->ShowUnitImage();
        window->repaint();
    }
    state.SetLabel("goal: median under 16 ms");
}
BENCHMARK(BM_ShowUnitImage)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// As above, but each show follows a load of another image (two sample images
// by turns, written untimed), so every curve whose band changed is computed
// again: what the window pays for the first show after a real load.
void BM_ShowChangedUnitImage(benchmark::State& state)
{
    auto window = ShownWindow();
    const auto first = testsupport::SimUnit::SampleState(4).image;
    const auto second = testsupport::SimUnit::SampleState(5).image;
    bool toggle = false;
    for (auto _ : state) {
        state.PauseTiming();
        const auto& image = toggle ? first : second;
        toggle = !toggle;
        for (int i = 0; i < int(image.size()); ++i)
            window->UnitControl().Image().Set8(i, image[std::size_t(i)]);
        state.ResumeTiming();
        window->ShowUnitImage();
        window->repaint();
    }
    state.SetLabel("first show after a load of other values");
}
BENCHMARK(BM_ShowChangedUnitImage)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_PageSwitch(benchmark::State& state)
{
    auto window = ShownWindow();
    auto* in1 = window->Find<BmpButton>(MainPages::ButtonName(0));
    auto* out2 = window->Find<BmpButton>(MainPages::ButtonName(27));
    bool toggle = false;
    for (auto _ : state) {
        BmpButton* button = toggle ? in1 : out2;
        toggle = !toggle;
        button->Click();
        button->SetDown(true);
        window->repaint();
    }
    state.SetLabel("goal: under 16 ms");
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// Input 1's page shown, its Phase button pressed: the channel's curves in
// phase and its plot painted. Back to magnitude untimed.
void BM_PhaseView(benchmark::State& state)
{
    auto window = ShownWindow();
    window->Find<BmpButton>(MainPages::ButtonName(0))->Click();
    auto* control = window->Curves().PlotControl(0);
    auto* phase = window->Find<RadioButton>(QStringLiteral("rbShowPhaseInA"));
    auto* magnitude = window->Find<RadioButton>(QStringLiteral("rbShowGainInA"));
    if (control == nullptr || phase == nullptr || magnitude == nullptr) {
        state.SkipWithError("no phase view on input 1's page");
        return;
    }
    window->repaint();
    bool switched = true;
    for (auto _ : state) {
        phase->SetChecked(true);
        control->repaint();
        state.PauseTiming();
        switched = switched && window->PlotOf(0)->IsPhaseView();
        magnitude->SetChecked(true);
        control->repaint();
        state.ResumeTiming();
    }
    if (!switched)
        state.SkipWithError("the plot did not switch to phase");
    state.SetLabel("curves and paint; the curves alone: curve_bench BM_ChannelSumCurve/phase:1");
}
BENCHMARK(BM_PhaseView)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
