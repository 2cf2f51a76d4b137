// Showing a whole unit image in the window (every plot computed, the shown
// page painted) and a page switch with its plot repaint.
// Run inside a private network namespace: the main window sends discovery.
#include "mainwindow/FMain.h"
#include "mainwindow/MainPages.h"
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
    state.SetLabel("goal: under 30 ms");
}
BENCHMARK(BM_ShowUnitImage)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond);

} // namespace
