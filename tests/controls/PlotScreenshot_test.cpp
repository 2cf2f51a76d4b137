// Pictures of a channel plot for looking at by eye. Disabled by default; run
// from the source folder under xvfb-run with QT_QPA_PLATFORM=xcb and
// --gtest_also_run_disabled_tests --gtest_filter=*Screenshot*; the PNGs go to
// screenshots/ (or $TOLVEN_SCREENSHOT_DIR).
#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/PlotFormSettings.h"
#include "controls/curve/CutFilter.h"
#include "controls/curve/Plot.h"
#include "support/TestWait.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <array>

using plottest::applyFormSettings;

namespace {

// The bands of one output channel as the image could hold them; the curves,
// handles, colours and read-outs come from the program's own curve
// calculator, as the channel pages draw them.
struct Band
{
    double frequency, gain, q;
    int eqType; // the band editor's type 0-8, which also picks the read-out
    bool bypass;
};

const std::array<Band, 5> kBands = {{
    {90, 3.5, 0.7, 1, false},   // low shelf
    {280, -4.5, 2.0, 0, false}, // peak
    {1200, 6.0, 1.0, 0, false}, // peak, the selected band
    {3800, 0.0, 4.0, 8, false}, // band stop
    {9000, -3.0, 0.7, 2, false} // high shelf
}};
constexpr int kSelected = 2;
constexpr int kChannel = 26; // output 1: its sum colour
// Slope values as the image keeps them: slope list item + 1.
constexpr int kLinkwitz24 = 10;
constexpr int kButterworth12 = 3;

void fillPlot(curve::Plot& plot, bool phase, bool withBands = true)
{
    plot.SetPhaseMode(phase);
    if (withBands) {
        for (int b = 0; b < 5; ++b) {
            const Band& band = kBands[std::size_t(b)];
            plot.Band(b)->SetBandParams(band.bypass ? 0.0 : band.gain, band.frequency, band.q,
                                        curve::EqTypeToPlotType(band.eqType, band.bypass));
            plot.DrawBandMarker(b, float(band.gain), 1);
        }
    }
    curve::SynthesizeCutCurve(plot, true, kLinkwitz24, 40.0, curve::slot::HighPass);
    curve::SynthesizeCutCurve(plot, false, kButterworth12, 16000.0, curve::slot::HighPass);
    plot.DrawSumCurve(kChannel);
    if (withBands) {
        const Band& sel = kBands[kSelected];
        plot.ShowBandParameters(sel.eqType, kSelected, float(sel.gain), float(sel.q), true);
    }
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
        LMyFFTDrawHpLp6dB control;
        applyFormSettings(control, phase);
        curve::Plot plot(&control);
        fillPlot(plot, phase);
        control.UpdateCurvePage();
        save(control, phase ? QStringLiteral("plot-phase.png") : QStringLiteral("plot-magnitude.png"));
    }
    LMyFFTDrawHpLp6dB all;
    applyFormSettings(all);
    curve::Plot allPlot(&all);
    fillPlot(allPlot, false);
    // As a show-all button does: set, then repaint.
    all.SetParameterDisplay(true);
    save(all, QStringLiteral("plot-all-readouts.png"));

    // A Dante output's plot: its crossover filters only.
    LMyFFTDrawHpLp6dB dante;
    applyFormSettings(dante, false, 276);
    dante.SetXYMinMax(866, 4140, -18, 18);
    curve::Plot dantePlot(&dante);
    fillPlot(dantePlot, false, false);
    dante.UpdateCurvePage();
    save(dante, QStringLiteral("plot-narrow.png"));
}
