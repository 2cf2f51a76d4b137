// Repaint of a channel plot after one step of a band drag: the band's curve
// and the sum curve replaced, handle and read-out placed, the layers redrawn
// and copied to the screen. Goal: under 4 ms, so a drag follows the mouse at
// 120 Hz or more.
#include "controls/LMyFFTDrawHpLp6dB.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

double gridX(double f) { return 4096.0 * std::log10(f) / std::log10(48000.0); }

// A bell in dB on the 4096-point grid: plausible enough to draw.
std::vector<double> bell(double f0, double gain, double octaves)
{
    std::vector<double> y(4096);
    for (int i = 0; i < 4096; ++i) {
        const double oct = std::log2(std::pow(48000.0, i / 4096.0) / f0);
        y[std::size_t(i)] = gain * std::exp(-oct * oct / (2 * octaves * octaves));
    }
    return y;
}

void setUpPlot(LMyFFTDrawHpLp6dB& plot)
{
    plot.SetAutoRedraw(false);
    plot.resize(1070, 255);
    plot.SampleRate = TSampleRate::n96000;
    plot.SetXAutoScale(false);
    plot.SetYAutoScale(false);
    plot.SetAxisColor(0x880000);
    plot.SetGridColor(0x580000);
    plot.SetXYMinMax(966, 3840, -18, 18);
    plot.SetAutoRedraw(true);
    plot.show();
}

void BM_BandDragRepaint(benchmark::State& state)
{
    LMyFFTDrawHpLp6dB plot;
    setUpPlot(plot);
    const double freqs[5] = {90, 280, 1200, 3800, 9000};
    std::vector<double> sum(4096, 0.0);
    for (int b = 0; b < 5; ++b) {
        const auto y = bell(freqs[b], b % 2 ? -4 : 4, 0.7);
        for (int i = 0; i < 4096; ++i)
            sum[std::size_t(i)] += y[std::size_t(i)];
        plot.DrawBlock(b % 2 ? -4 : 4, gridX(freqs[b]), 0xFF, b, false, 1);
        plot.SetBlockParameter(b, freqs[b], b % 2 ? -4 : 4, 1.0, 1);
    }
    plot.FFTDraw(sum.data(), 4096, 12, 0xFF00, 0);
    plot.repaint();

    // Two positions of the dragged band, alternated.
    const std::vector<double> band[2] = {bell(1200, 6, 0.5), bell(1500, 3, 0.5)};
    std::vector<double> sums[2] = {sum, sum};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4096; ++i)
            sums[k][std::size_t(i)] += band[k][std::size_t(i)];
    int k = 0;
    for (auto _ : state) {
        const double f = k ? 1500 : 1200, g = k ? 3 : 6;
        plot.FFTDraw(band[k].data(), 4096, 2, 0xFF00FF, 0);
        plot.DrawBlock(g, gridX(f), 0xFF00FF, 2, false, 1);
        plot.SetBlockParameter(2, f, g, 1.0, 1);
        plot.DrawParam(0, g, gridX(f), float(f), 1.0, 0xFFFF);
        plot.DrawCurveFill(0, band[k].data(), 4096);
        plot.SetCurveDisplay(true);
        plot.FFTDraw(sums[k].data(), 4096, 12, 0xFF00, 0);
        plot.UpdateCurvePage();
        plot.repaint();
        k ^= 1;
    }
}
BENCHMARK(BM_BandDragRepaint)->Unit(benchmark::kMillisecond);

} // namespace
