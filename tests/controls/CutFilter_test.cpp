/*
 * Checks SynthesizeCutCurve, which builds a high- or low-pass cut filter for a slope code out of
 * sections in five working slots of a Plot and leaves the summed curve in the filter's slot. Each
 * slope is compared with the ideal Butterworth, Bessel or Linkwitz-Riley filter of its order, at
 * its corner and on its asymptotic fall. Other tests check the mapping from slope to design,
 * bypass with its handle block, the parameters the filter slot keeps, high- and low-pass taking
 * turns on the shared working slots, unchanged curve versions on a repeated refresh, clamping of
 * slopes, refusal of slots that do not fit, and the table form that picks a plot by channel.
 */
#include "controls/curve/CutFilter.h"

#include "AnalogPrototype.h"
#include "RecordingResponseGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace curve;

namespace {

// The tolerance in dB for curves compared with their ideal filter.
constexpr double kTolDb = 0.01;
constexpr int kCentre = 2625; // 1000.15 Hz

enum class Family { Butterworth, Bessel, LinkwitzRiley };

struct SlopeCase
{
    int slope;
    Family family;
    int order; // of the whole filter: 6 dB per octave each
};

// Slope codes 1..20 run through orders 1 to 8. Each order has a Butterworth and a Bessel design,
// and the even orders 2, 4, 6 and 8 also have a Linkwitz-Riley one. Code 0, bypass, is tested on
// its own.
const SlopeCase kSlopes[] = {
    {1, Family::Butterworth, 1},   {2, Family::Bessel, 1},        {3, Family::Butterworth, 2},
    {4, Family::Bessel, 2},        {5, Family::LinkwitzRiley, 2}, {6, Family::Butterworth, 3},
    {7, Family::Bessel, 3},        {8, Family::Butterworth, 4},   {9, Family::Bessel, 4},
    {10, Family::LinkwitzRiley, 4}, {11, Family::Butterworth, 5}, {12, Family::Bessel, 5},
    {13, Family::Butterworth, 6},  {14, Family::Bessel, 6},       {15, Family::LinkwitzRiley, 6},
    {16, Family::Butterworth, 7},  {17, Family::Bessel, 7},       {18, Family::Butterworth, 8},
    {19, Family::Bessel, 8},       {20, Family::LinkwitzRiley, 8},
};

using cplx = std::complex<double>;

// The Bessel polynomial of order n, scaled so that its low-pass is 3 dB down
// at 1 rad/s.
cplx BesselPolynomial(int n, cplx s)
{
    // The coefficient of s^k is (2n−k)!/(2^(n−k) k! (n−k)!), with each factorial m! taken as
    // tgamma(m+1). For n = 2 this gives 3 + 3s + s².
    cplx sum = 0.0;
    for (int k = 0; k <= n; ++k)
        sum += std::tgamma(2 * n - k + 1) / (std::pow(2.0, n - k) * std::tgamma(k + 1) * std::tgamma(n - k + 1)) *
               std::pow(s, k);
    return sum;
}

double BesselCornerScale(int n)
{
    // This bisects for the frequency at which |B(0)/B(jω)| falls to √0.5. A magnitude still above
    // that means the corner lies higher, so lo moves up. After 100 halvings of 0.1..10 the bounds
    // agree to double precision.
    double lo = 0.1, hi = 10.0;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (std::abs(BesselPolynomial(n, 0.0) / BesselPolynomial(n, cplx(0.0, mid))) > std::sqrt(0.5) ? lo : hi) = mid;
    }
    return lo;
}

cplx BesselLowPass(int n, cplx s)
{
    // The scale for each order is cached on first use. A stored 0.0 means it has not been computed
    // yet, and n must lie in 0..8.
    static std::array<double, 9> scale{};
    if (scale[static_cast<std::size_t>(n)] == 0.0)
        scale[static_cast<std::size_t>(n)] = BesselCornerScale(n);
    // Scaling s by the corner found above moves the polynomial's 3 dB point to 1 rad/s.
    return BesselPolynomial(n, 0.0) / BesselPolynomial(n, s * scale[static_cast<std::size_t>(n)]);
}

// The ideal filter of the family, in dB; a high-pass is its low-pass with
// s replaced by 1/s.
double IdealDb(const SlopeCase& c, bool highPass, double omega)
{
    const double w = highPass ? 1.0 / omega : omega;
    switch (c.family) {
    case Family::Butterworth:
        // Butterworth of order n has |H|² = 1/(1+ω^{2n}), so its corner is at -3.01 dB.
        // Linkwitz-Riley of order n, two Butterworth filters of order n/2 in series, has |H| =
        // 1/(1+ω^n), so its corner is at -6.02 dB.
        return -10.0 * std::log10(1.0 + std::pow(w, 2 * c.order));
    case Family::LinkwitzRiley:
        return -20.0 * std::log10(1.0 + std::pow(w, c.order));
    case Family::Bessel:
        return 20.0 * std::log10(std::abs(BesselLowPass(c.order, cplx(0.0, w))));
    }
    return 0.0;
}

// What the Bessel sections as the table gives them answer at the corner.
double BesselSectionsAtCorner(int order)
{
    // In each row, entry 0 holds a first-order coefficient and entries 1..4 hold second-order
    // sections as (a, b). A zero a marks an unused section. The product is evaluated at s = j.
    const auto& row = BesselSections[static_cast<std::size_t>(order - 1)];
    const cplx s(0.0, 1.0);
    cplx h = 1.0;
    if (row[0][0] != 0.0f)
        h /= double(row[0][0]) * s + 1.0;
    for (int k = 1; k < 5; ++k)
        if (row[static_cast<std::size_t>(k)][0] != 0.0f)
            h /= double(row[static_cast<std::size_t>(k)][1]) * s * s + double(row[static_cast<std::size_t>(k)][0]) * s + 1.0;
    return 20.0 * std::log10(std::abs(h));
}

std::vector<double> CurveOf(const Plot& plot, int slot)
{
    return {plot.Band(slot)->Curve.begin(), plot.Band(slot)->Curve.end()};
}

// Stands in for the main window: the 36 curve calculators in their table.
struct PlotOwner
{
    std::vector<std::unique_ptr<RecordingResponseGraph>> graphs;
    std::vector<std::unique_ptr<Plot>> plots;
    PlotTable table{};

    PlotOwner()
    {
        // Only channels that IsPlotChannel accepts get a plot. The table holds their addresses by
        // channel number, and every other entry stays null.
        for (int channel = 0; channel < kPlotTableSize; ++channel) {
            if (!IsPlotChannel(channel))
                continue;
            graphs.push_back(std::make_unique<RecordingResponseGraph>());
            plots.push_back(std::make_unique<Plot>(graphs.back().get()));
            // Every plot starts in the magnitude view.
            plots.back()->SetPhaseMode(false);
            table[static_cast<std::size_t>(channel)] = plots.back().get();
        }
    }
};

} // namespace

TEST(CutFilter, EverySlopeFollowsItsIdealFilterAndMeetsItsCorner)
{
    // The corner sits on a grid point, so Curve[kCentre] is read exactly at f0.
    const double f0 = GridFrequency(kCentre);
    for (const SlopeCase& c : kSlopes) {
        for (bool highPass : {true, false}) {
            Plot plot(nullptr);
            ASSERT_TRUE(SynthesizeCutCurve(plot, highPass, c.slope, f0, slot::HighPass));
            const LResponseBand& filter = *plot.Band(highPass ? slot::HighPass : slot::LowPass);
            const std::string what = "slope " + std::to_string(c.slope) + (highPass ? " HP" : " LP");

            // The table's order-8 Bessel sections are rounded further from
            // the ideal than the others.
            const double tol = c.family == Family::Bessel && c.order == 8 ? 0.11 : kTolDb;
            for (int i = 0; i < kCurvePoints; ++i) {
                // WarpedOmega maps each grid frequency to the prototype frequency that the
                // prewarped digital filter answers as, so the ideal analog filter can be compared
                // point by point.
                const double expected = IdealDb(c, highPass, analog::WarpedOmega(GridFrequency(i), f0));
                if (expected < -150.0)
                    continue;
                ASSERT_NEAR(filter.Curve[static_cast<std::size_t>(i)], expected, tol) << what << " point " << i;
            }

            const double corner = filter.Curve[kCentre];
            switch (c.family) {
            case Family::Butterworth:
                EXPECT_NEAR(corner, -3.01, kTolDb) << what;
                break;
            case Family::LinkwitzRiley:
                EXPECT_NEAR(corner, -6.02, kTolDb) << what;
                break;
            case Family::Bessel:
                // The Bessel corner is checked against what the table's own sections give at s =
                // j, not against a fixed figure.
                EXPECT_NEAR(corner, BesselSectionsAtCorner(c.order), kTolDb) << what;
                break;
            }
        }
    }
}

TEST(CutFilter, EverySlopeFallsSixDbPerOctavePerOrder)
{
    for (const SlopeCase& c : kSlopes) {
        // A high-pass far below its corner and a low-pass far above it; the
        // octave is measured in the prewarped frequency.
        struct Side
        {
            bool highPass;
            double f0, fa, fb;
        };
        // The high-pass is measured at 10..20 Hz below a 1000 Hz corner, and the low-pass at
        // 300..600 Hz above a 2 Hz corner.
        for (const Side side : {Side{true, 1000.0, 10.0, 20.0}, Side{false, 2.0, 300.0, 600.0}}) {
            Plot plot(nullptr);
            SynthesizeCutCurve(plot, side.highPass, c.slope, side.f0, slot::HighPass);
            const auto& curve = plot.Band(side.highPass ? slot::HighPass : slot::LowPass)->Curve;
            const int a = static_cast<int>(std::lround(FrequencyToX(side.fa)));
            const int b = static_cast<int>(std::lround(FrequencyToX(side.fb)));
            const double decades = std::log10(analog::WarpedOmega(GridFrequency(b), side.f0) /
                                              analog::WarpedOmega(GridFrequency(a), side.f0));
            // The expected change is 20 dB per decade for each order. For order 4 this is 80 dB
            // per decade, 24.08 dB per warped octave, rising for the high-pass and falling for the
            // low-pass.
            const double expected = (side.highPass ? 20.0 : -20.0) * c.order * decades;
            EXPECT_NEAR(curve[static_cast<std::size_t>(b)] - curve[static_cast<std::size_t>(a)], expected, kTolDb)
                << "slope " << c.slope << (side.highPass ? " HP" : " LP");
        }
    }
}

TEST(CutFilter, SlopeValuesSelectTheirDesigns)
{
    // Slope 0 maps to design 0, bypass. Slopes above the range clamp to design 20, and negative
    // slopes to 0.
    const int expected[] = {0, 1, 9, 2, 10, 17, 3, 11, 4, 12, 18, 5, 13, 6, 14, 19, 7, 15, 8, 16, 20};
    for (int slope = 0; slope < kSlopeCount; ++slope)
        EXPECT_EQ(SlopeToDesign(slope), expected[slope]) << slope;
    EXPECT_EQ(SlopeToDesign(25), 20);
    EXPECT_EQ(SlopeToDesign(255), 20);
    EXPECT_EQ(SlopeToDesign(-1), 0);
}

TEST(CutFilter, BypassLeavesAFlatSlotWithItsHandleAtTheFrequency)
{
    RecordingResponseGraph graph;
    Plot plot(&graph);
    // A high-pass section is placed in the slot first, so the bypass must overwrite both its type
    // and its frequency.
    plot.Band(slot::HighPass)->SetBandParams(0.0, 100.0, 0.7, plottype::HighPass2);
    ASSERT_TRUE(SynthesizeCutCurve(plot, true, 0, 250.0, slot::HighPass));

    const LResponseBand& filter = *plot.Band(slot::HighPass);
    EXPECT_EQ(filter.Type, plottype::Flat);
    EXPECT_EQ(filter.Frequency, 250.0);
    for (double v : filter.Curve)
        ASSERT_EQ(v, 0.0);
    // Each call hands the graph one handle block: at the filter's x, at 0 dB, in the slot's colour
    // and shown. The shape is 3 for the high-pass and 2 for the low-pass.
    ASSERT_EQ(graph.blocks.size(), 1u);
    EXPECT_EQ(graph.blocks[0].index, slot::HighPass);
    EXPECT_NEAR(graph.blocks[0].x, FrequencyToX(250.0), 1e-9);
    EXPECT_EQ(graph.blocks[0].y, 0.0);
    EXPECT_EQ(graph.blocks[0].shape, 3);
    EXPECT_EQ(graph.blocks[0].colour, BandColours[slot::HighPass]);
    EXPECT_FALSE(graph.blocks[0].hidden);

    // The low-pass uses its own LowPass slot, although the same slot::HighPass base is passed.
    SynthesizeCutCurve(plot, false, 0, 8000.0, slot::HighPass);
    ASSERT_EQ(graph.blocks.size(), 2u);
    EXPECT_EQ(graph.blocks[1].index, slot::LowPass);
    EXPECT_EQ(graph.blocks[1].shape, 2);
    ASSERT_EQ(graph.blockParameters.size(), 2u);
    EXPECT_EQ(graph.blockParameters[1].frequencyHz, 8000.0);
    EXPECT_EQ(graph.blockParameters[1].type, plottype::Flat);
}

TEST(CutFilter, RelatedSlopesGiveRelatedCurves)
{
    Plot plot(nullptr);
    for (bool highPass : {true, false}) {
        const int slot = highPass ? slot::HighPass : slot::LowPass;
        SynthesizeCutCurve(plot, highPass, 1, 700.0, slot::HighPass);
        const std::vector<double> butter6 = CurveOf(plot, slot);
        SynthesizeCutCurve(plot, highPass, 2, 700.0, slot::HighPass);
        // At first order, the Butterworth (slope 1) and Bessel (slope 2) curves must be identical,
        // point for point.
        EXPECT_EQ(CurveOf(plot, slot), butter6);

        SynthesizeCutCurve(plot, highPass, 3, 700.0, slot::HighPass);
        const std::vector<double> butter12 = CurveOf(plot, slot);
        SynthesizeCutCurve(plot, highPass, 10, 700.0, slot::HighPass);
        const std::vector<double> linkwitz24 = CurveOf(plot, slot);
        for (int i = 0; i < kCurvePoints; ++i)
            ASSERT_EQ(linkwitz24[static_cast<std::size_t>(i)], 2.0 * butter12[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(CutFilter, FilterSlotKeepsTheLastSectionsParameters)
{
    Plot plot(nullptr);
    struct Case
    {
        bool highPass;
        int slope;
        int type;
        float a, b;
    };
    // The filter slot takes the type, a and b of the last section built, together with the given
    // frequency, Q 0.05 and gain 0. For example, slope 8 (Butterworth, order 4) ends on
    // HighPassSection2 with a = 1.8478.
    const Case cases[] = {
        {true, 1, plottype::HighPassSection1, 1.0f, 0.0f},    {false, 1, plottype::LowPassSection1, 1.0f, 0.0f},
        {true, 8, plottype::HighPassSection2, 1.8478f, 0.0f}, {false, 7, plottype::LowPassSectionB, 0.9996f, 0.4772f},
        {true, 5, plottype::HighPassSection1, 1.0f, 0.0f},    {false, 20, plottype::LowPassSection2, 0.7654f, 0.0f},
        {true, 15, plottype::HighPassSection2, 1.0f, 0.0f},   {false, 18, plottype::LowPassSection2, 1.9616f, 0.0f},
    };
    for (const Case& c : cases) {
        SynthesizeCutCurve(plot, c.highPass, c.slope, 321.0, slot::HighPass);
        const LResponseBand& filter = *plot.Band(c.highPass ? slot::HighPass : slot::LowPass);
        EXPECT_EQ(filter.Type, c.type) << c.slope;
        EXPECT_EQ(filter.SectionA, c.a) << c.slope;
        EXPECT_EQ(filter.SectionB, c.b) << c.slope;
        EXPECT_EQ(filter.Frequency, 321.0);
        EXPECT_EQ(filter.Q, 0.05);
        EXPECT_EQ(filter.Gain, 0.0);
    }
}

TEST(CutFilter, HighAndLowPassShareTheWorkingSlotsButKeepTheirOwnSums)
{
    Plot plot(nullptr);
    SynthesizeCutCurve(plot, true, 8, 80.0, slot::HighPass);
    const std::vector<double> highPass = CurveOf(plot, slot::HighPass);
    // The low-pass reuses the working slots after the high-pass, but the high-pass slot must keep
    // its curve.
    SynthesizeCutCurve(plot, false, 10, 12000.0, slot::HighPass);

    EXPECT_EQ(CurveOf(plot, slot::HighPass), highPass);
    // The working slots now hold the low-pass's two sections and three flat ones.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(plot.Band(slot::FirstWork + k)->Type, plottype::LowPassSection2);
        EXPECT_EQ(plot.Band(slot::FirstWork + k)->Frequency, 12000.0);
    }
    for (int k = 2; k < 5; ++k) {
        EXPECT_EQ(plot.Band(slot::FirstWork + k)->Type, plottype::Flat);
        // Sections left unused are Flat at 1000 Hz, not at the filter's 12000 Hz.
        EXPECT_EQ(plot.Band(slot::FirstWork + k)->Frequency, 1000.0);
    }
    const auto& lowPass = plot.Band(slot::LowPass)->Curve;
    for (int i = 0; i < kCurvePoints; ++i) {
        double sum = 0.0;
        for (int k = 0; k < 5; ++k)
            sum += plot.Band(slot::FirstWork + k)->Curve[static_cast<std::size_t>(i)];
        // The comparison is exact, with the sum taken from 0.0 over the five sections in slot
        // order.
        ASSERT_EQ(lowPass[static_cast<std::size_t>(i)], sum) << i;
    }
    // Slots outside the filter and its working sections are untouched.
    for (int s : {0, 4, 9, 12, 18, 43})
        for (double v : plot.Band(s)->Curve)
            ASSERT_EQ(v, 0.0) << s;
}

TEST(CutFilter, FiltersTakingTurnsGiveWhatAFreshPlotGivesInEitherView)
{
    // High- and low-pass of one channel take turns on the working slots, as
    // the window refreshes them; each turn keeps the sections it can.
    struct Turn {
        bool highPass;
        int slope;
        double frequency;
        bool phase;
    };
    // The turns alternate high- and low-pass. They change the frequency, slope and view, bypass
    // with slope 0 and then restore the filter, so each kind of change meets sections left behind
    // by the other filter.
    const Turn turns[] = {
        {true, 8, 80.0, false},     {false, 10, 12000.0, false}, {true, 8, 80.0, false},
        {false, 10, 12000.0, false}, {true, 8, 90.0, false},      {false, 17, 12000.0, false},
        {true, 8, 90.0, true},      {false, 17, 12000.0, true},  {true, 8, 90.0, true},
        {true, 0, 90.0, true},      {true, 8, 90.0, true},       {false, 17, 12000.0, false},
    };
    Plot plot(nullptr);
    for (std::size_t t = 0; t < std::size(turns); ++t) {
        const Turn& turn = turns[t];
        // The mode is switched only when the turn asks for a different view.
        if (turn.phase != plot.IsPhaseView())
            plot.SetPhaseMode(turn.phase);
        ASSERT_TRUE(SynthesizeCutCurve(plot, turn.highPass, turn.slope, turn.frequency, slot::HighPass));
        // A plot built fresh for each turn serves as the reference that the reused plot must
        // match.
        Plot fresh(nullptr);
        fresh.SetPhaseMode(turn.phase);
        ASSERT_TRUE(SynthesizeCutCurve(fresh, turn.highPass, turn.slope, turn.frequency, slot::HighPass));
        const int filter = turn.highPass ? slot::HighPass : slot::LowPass;
        EXPECT_EQ(CurveOf(plot, filter), CurveOf(fresh, filter)) << "turn " << t;
        EXPECT_EQ(plot.Band(filter)->Type, fresh.Band(filter)->Type) << "turn " << t;
        for (int k = 0; k < 5; ++k) {
            const LResponseBand& work = *plot.Band(slot::FirstWork + k);
            const LResponseBand& expected = *fresh.Band(slot::FirstWork + k);
            EXPECT_EQ(work.Type, expected.Type) << "turn " << t << " section " << k;
            EXPECT_EQ(work.Frequency, expected.Frequency) << "turn " << t << " section " << k;
            // Every working section must follow the current view, including any section that was
            // left from an earlier turn.
            EXPECT_EQ(work.PhaseView, turn.phase) << "turn " << t << " section " << k;
            EXPECT_EQ(CurveOf(plot, slot::FirstWork + k), CurveOf(fresh, slot::FirstWork + k))
                << "turn " << t << " section " << k;
        }
    }
}

TEST(CutFilter, ARefreshWithNothingChangedKeepsEveryCurve)
{
    // Butterworth, Bessel and Linkwitz-Riley (twin sections) in both views.
    for (const bool phase : {false, true})
        for (const int slope : {8, 9, 10, 20}) {
            Plot plot(nullptr);
            plot.SetPhaseMode(phase);
            plot.Band(0)->SetBandParams(6.0, 1000.0, 1.4, plottype::Peak);
            const auto refresh = [&] {
                SynthesizeCutCurve(plot, true, slope, 60.0, slot::HighPass);
                SynthesizeCutCurve(plot, false, slope, 15000.0, slot::HighPass);
                plot.DrawSumCurve(0);
            };
            refresh();
            // The versions are recorded after the first refresh. The second refresh must keep
            // every one of them, so no slot was computed or written again, and the sum must be
            // unchanged.
            std::vector<std::uint64_t> versions;
            for (int s = 0; s < kPlotBandCount; ++s)
                versions.push_back(plot.Band(s)->Curve.Version());
            const std::vector<double> sum = CurveOf(plot, slot::Sum);
            refresh();
            for (int s = 0; s < kPlotBandCount; ++s)
                EXPECT_EQ(plot.Band(s)->Curve.Version(), versions[std::size_t(s)])
                    << "slot " << s << " slope " << slope << " phase " << phase;
            EXPECT_EQ(CurveOf(plot, slot::Sum), sum);
        }
}

TEST(CutFilter, OutOfRangeSlopesAreClampedAndSlotsThatDoNotFitAreRefused)
{
    Plot plot(nullptr);
    SynthesizeCutCurve(plot, true, 20, 500.0, slot::HighPass);
    const std::vector<double> top = CurveOf(plot, slot::HighPass);
    // Slope 25 clamps to 20 and gives the same curve; slope -7 clamps to 0 and gives bypass
    // (Flat).
    SynthesizeCutCurve(plot, true, 25, 500.0, slot::HighPass);
    EXPECT_EQ(CurveOf(plot, slot::HighPass), top);
    SynthesizeCutCurve(plot, true, -7, 500.0, slot::HighPass);
    EXPECT_EQ(plot.Band(slot::HighPass)->Type, plottype::Flat);

    // With base 36 the low-pass goes to slot 37 and the working sections to 39..43. Base 37 would
    // need one slot past that, and base -1 lies outside the plot, so both are refused.
    EXPECT_FALSE(SynthesizeCutCurve(plot, true, 8, 500.0, -1));
    EXPECT_FALSE(SynthesizeCutCurve(plot, false, 8, 500.0, 37));
    EXPECT_TRUE(SynthesizeCutCurve(plot, false, 8, 500.0, 36)); // working slots 39-43
    EXPECT_EQ(plot.Band(37)->Type, plottype::LowPassSection2);
}

TEST(CutFilter, PhaseSumOfTheSectionsIsNotFoldedHere)
{
    Plot plot(nullptr);
    plot.SetPhaseMode(true);
    SynthesizeCutCurve(plot, true, 20, 1000.0, slot::HighPass);
    const auto& curve = plot.Band(slot::HighPass)->Curve;
    // Four second-order high-pass sections each lead by up to 180 degrees.
    EXPECT_GT(*std::max_element(curve.begin(), curve.end()), 60.0);
    // The sections' phase leads are summed without folding into ±18 units. Four leads of up to 18
    // units each can therefore reach 72, and no point falls below 0.
    EXPECT_GE(*std::min_element(curve.begin(), curve.end()), 0.0);
}

TEST(CutFilter, WorksOnTheChannelsPlotInTheMainWindowsTable)
{
    PlotOwner owner;
    ASSERT_EQ(owner.plots.size(), 36u);

    // This form picks the plot from the table by channel, here 26, and changes only that plot.
    EXPECT_TRUE(SynthesizeCutCurve(owner.table, true, 8, 120.0, slot::HighPass, 26));
    Plot& target = *owner.table[26];
    EXPECT_EQ(target.Band(slot::HighPass)->Type, plottype::HighPassSection2);
    auto* graph = static_cast<RecordingResponseGraph*>(target.Graph());
    ASSERT_EQ(graph->blocks.size(), 1u);
    EXPECT_EQ(graph->blocks[0].index, slot::HighPass);
    // The other channels' plots still hold the HighShelf type in their high-pass slot.
    for (int channel : {0, 25, 27, 43})
        EXPECT_EQ(owner.table[static_cast<std::size_t>(channel)]->Band(slot::HighPass)->Type, plottype::HighShelf)
            << channel;

    // Each of these channels must be refused. -1, 44 and 1000 lie outside the table, and 16 and 23
    // are among the channels left without a plot.
    for (int channel : {16, 23, -1, 44, 1000})
        EXPECT_FALSE(SynthesizeCutCurve(owner.table, true, 8, 120.0, slot::HighPass, channel)) << channel;
}
