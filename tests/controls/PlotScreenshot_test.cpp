// Pictures of a channel plot for looking at by eye. Disabled by default; run
// from the source folder under xvfb-run with QT_QPA_PLATFORM=xcb and
// --gtest_also_run_disabled_tests --gtest_filter=*Screenshot*; the PNGs go to
// screenshots/ (or $TOLVEN_SCREENSHOT_DIR).
#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/PlotFormSettings.h"
#include "support/TestWait.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <vector>

using plottest::applyFormSettings;
using plottest::gridX;

namespace {

// Plausible band responses from textbook biquads at 96 kHz, standing in for
// the real curve maths.
struct Biquad
{
    double b0, b1, b2, a0, a1, a2;

    std::complex<double> at(double f) const
    {
        const std::complex<double> z1 = std::polar(1.0, -2 * M_PI * f / 96000.0);
        return (b0 + b1 * z1 + b2 * z1 * z1) / (a0 + a1 * z1 + a2 * z1 * z1);
    }
};

enum class Kind { Peak, LowShelf, HighShelf, Notch, HighPass, LowPass };

Biquad design(Kind kind, double f0, double gain, double q)
{
    const double A = std::pow(10.0, gain / 40.0);
    const double w0 = 2 * M_PI * f0 / 96000.0;
    const double c = std::cos(w0), alpha = std::sin(w0) / (2 * q);
    const double s = 2 * std::sqrt(A) * alpha;
    switch (kind) {
    case Kind::Peak: return {1 + alpha * A, -2 * c, 1 - alpha * A, 1 + alpha / A, -2 * c, 1 - alpha / A};
    case Kind::LowShelf:
        return {A * ((A + 1) - (A - 1) * c + s), 2 * A * ((A - 1) - (A + 1) * c), A * ((A + 1) - (A - 1) * c - s),
                (A + 1) + (A - 1) * c + s, -2 * ((A - 1) + (A + 1) * c), (A + 1) + (A - 1) * c - s};
    case Kind::HighShelf:
        return {A * ((A + 1) + (A - 1) * c + s), -2 * A * ((A - 1) + (A + 1) * c), A * ((A + 1) + (A - 1) * c - s),
                (A + 1) - (A - 1) * c + s, 2 * ((A - 1) - (A + 1) * c), (A + 1) - (A - 1) * c - s};
    case Kind::Notch: return {1, -2 * c, 1, 1 + alpha, -2 * c, 1 - alpha};
    case Kind::HighPass: return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    case Kind::LowPass: return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    }
    return {1, 0, 0, 1, 0, 0};
}

// The curve of a cascade on the 4096-point grid: dB, or phase in units of 10 degrees.
std::vector<double> curveOf(const std::vector<Biquad>& sections, bool phase)
{
    std::vector<double> out(4096);
    for (int i = 0; i < 4096; ++i) {
        const double f = std::pow(48000.0, i / 4096.0);
        std::complex<double> h = 1.0;
        for (const Biquad& b : sections)
            h *= b.at(f);
        out[std::size_t(i)] = phase ? std::arg(h) * 18.0 / M_PI : 20 * std::log10(std::abs(h));
    }
    return out;
}

struct Band
{
    Kind kind;
    double frequency, gain, q;
    int eqType;   // the band editor's type, which picks the read-out
    int plotType; // the curve calculator's filter code
};

const std::array<Band, 5> kBands = {{
    {Kind::LowShelf, 90, 3.5, 0.7, 1, 2},
    {Kind::Peak, 280, -4.5, 2.0, 0, 1},
    {Kind::Peak, 1200, 6.0, 1.0, 0, 1},
    {Kind::Notch, 3800, 0.0, 4.0, 8, 19},
    {Kind::HighShelf, 9000, -3.0, 0.7, 2, 3},
}};
constexpr std::array<TColor, 5> kBandColours = {0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x00FF00};
constexpr int kSelected = 2;

void fillPlot(LMyFFTDrawHpLp6dB& plot, bool phase)
{
    std::vector<Biquad> all;
    std::vector<double> selectedCurve;
    for (int b = 0; b < 5; ++b) {
        const Band& band = kBands[std::size_t(b)];
        const Biquad bq = design(band.kind, band.frequency, band.gain, band.q);
        all.push_back(bq);
        if (b == kSelected)
            selectedCurve = curveOf({bq}, phase);
        plot.DrawBlock(band.gain, gridX(band.frequency), kBandColours[std::size_t(b)], b, false, 1);
        plot.SetBlockParameter(b, band.frequency, band.gain, band.q, band.plotType);
    }
    // 24 dB/oct high-pass at 40 Hz and 12 dB/oct low-pass at 16 kHz.
    all.push_back(design(Kind::HighPass, 40, 0, 0.5412));
    all.push_back(design(Kind::HighPass, 40, 0, 1.3066));
    all.push_back(design(Kind::LowPass, 16000, 0, 0.7071));
    plot.DrawBlock(0, gridX(40), 0xFF0000, 10, false, 3);
    plot.SetBlockParameter(10, 40, 0, 0.05, 14);
    plot.DrawBlock(0, gridX(16000), 0xF0CAA6, 11, false, 2);
    plot.SetBlockParameter(11, 16000, 0, 0.05, 11);

    std::vector<double> sum = curveOf(all, phase);
    if (phase)
        for (double& v : sum)
            v = std::remainder(v, 36.0);
    plot.FFTDraw(sum.data(), 4096, 12, 0x00FF00, 0);

    const Band& sel = kBands[kSelected];
    plot.DrawParam(sel.eqType, sel.gain, gridX(sel.frequency), float(sel.frequency), sel.q, 0x00FFFF);
    plot.DrawCurveFill(sel.eqType, selectedCurve.data(), 4096);
    plot.SetCurveDisplay(true);
    plot.UpdateCurvePage();
}

void save(LMyFFTDrawHpLp6dB& plot, const QString& name)
{
    const QString dir = qEnvironmentVariable("TOLVEN_SCREENSHOT_DIR", QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    plot.show();
    testsupport::waitUntil([&] { return plot.isVisible(); }, 2000);
    const QImage image = plot.grab().toImage();
    ASSERT_TRUE(image.save(dir + QLatin1Char('/') + name));
}

} // namespace

TEST(PlotScreenshot, DISABLED_Screenshot)
{
    for (bool phase : {false, true}) {
        LMyFFTDrawHpLp6dB plot;
        applyFormSettings(plot, phase);
        fillPlot(plot, phase);
        save(plot, phase ? QStringLiteral("plot-phase.png") : QStringLiteral("plot-magnitude.png"));
    }
    LMyFFTDrawHpLp6dB all;
    applyFormSettings(all);
    all.SetParameterDisplay(true);
    fillPlot(all, false);
    save(all, QStringLiteral("plot-all-readouts.png"));

    LMyFFTDrawHpLp6dB dante;
    applyFormSettings(dante, false, 276);
    dante.SetXYMinMax(866, 4140, -18, 18);
    fillPlot(dante, false);
    save(dante, QStringLiteral("plot-narrow.png"));
}
