// Time to recompute response curves: one channel's sum (five EQ bands and a
// 24 dB/octave high-pass and low-pass) and all 36 plots of the main window.

#include "controls/curve/CutFilter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace curve;

namespace {

// Stands in for the plot control: keeps a copy of each curve it is handed,
// as the real one does.
struct CopyingGraph : ResponseGraph
{
    std::vector<double> last = std::vector<double>(kCurvePoints);
    bool FFTDraw(const double* y, int n, int, TColor, int) override
    {
        last.assign(y, y + n);
        return true;
    }
    bool RemovePlot(int) override { return true; }
    void DrawBlock(double, double, TColor, int, bool, int) override {}
    void SetBlockParameter(int, double, double, double, int) override {}
    void DrawParam(int, double, double, float, double, TColor) override {}
    void DrawCurveFill(int, const double*, int) override {}
    void SetCurveDisplay(bool) override {}
};

// What the main window does after any edit of a channel: every band, both cut
// filters, the sum. `shift` moves the frequencies as a drag would.
void RefreshChannel(Plot& plot, double shift)
{
    const int types[] = {plottype::LowShelf, plottype::Peak, plottype::Peak, plottype::Peak, plottype::HighShelf};
    const double frequencies[] = {80.0, 250.0, 1000.0, 4000.0, 10000.0};
    for (int band = 0; band < 5; ++band)
        plot.Band(band)->SetBandParams(band % 2 ? 4.5 : -3.0, frequencies[band] * shift, 1.4, types[band]);
    SynthesizeCutCurve(plot, true, 8, 40.0 * shift, slot::HighPass);   // BUTTER-24dB
    SynthesizeCutCurve(plot, false, 10, 16000.0 * shift, slot::HighPass); // LINK/R-24dB
    plot.DrawSumCurve(0);
}

void BM_ChannelSumCurve(benchmark::State& state)
{
    CopyingGraph graph;
    Plot plot(&graph);
    plot.SetPhaseMode(state.range(0) != 0);
    double shift = 1.0;
    for (auto _ : state) {
        RefreshChannel(plot, shift);
        shift = shift > 1.5 ? 1.0 : shift * 1.01;
        benchmark::DoNotOptimize(graph.last.data());
    }
}
// Goal for the phase view (phase:1): median under 0.3 ms.
BENCHMARK(BM_ChannelSumCurve)->ArgName("phase")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_AllPlots(benchmark::State& state)
{
    std::vector<std::unique_ptr<CopyingGraph>> graphs;
    std::vector<std::unique_ptr<Plot>> plots;
    for (int channel = 0; channel < kPlotTableSize; ++channel) {
        if (!IsPlotChannel(channel))
            continue;
        graphs.push_back(std::make_unique<CopyingGraph>());
        plots.push_back(std::make_unique<Plot>(graphs.back().get()));
        plots.back()->SetPhaseMode(false);
    }
    double shift = 1.0;
    for (auto _ : state) {
        for (auto& plot : plots)
            RefreshChannel(*plot, shift);
        shift = shift > 1.5 ? 1.0 : shift * 1.01;
        benchmark::DoNotOptimize(graphs.back()->last.data());
    }
    state.counters["plots"] = static_cast<double>(plots.size());
}
BENCHMARK(BM_AllPlots)->Unit(benchmark::kMillisecond);

// One band's curve alone: what a drag of one EQ handle recomputes.
void BM_OneBand(benchmark::State& state)
{
    LResponseBand band;
    double f = 1000.0;
    for (auto _ : state) {
        band.SetBandParams(6.0, f, 1.4, plottype::Peak);
        f = f > 2000.0 ? 1000.0 : f * 1.01;
        benchmark::DoNotOptimize(band.Curve.data());
    }
}
BENCHMARK(BM_OneBand)->Unit(benchmark::kMicrosecond);

} // namespace
