#include "controls/curve/CutFilter.h"
#include "controls/curve/Plot.h"

#include "RecordingResponseGraph.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace curve;

TEST(CurveBuffer, ReadsItsSharedCurveUntilWrittenAndCopiesOwnPoints)
{
    CurveBuffer zeros;
    EXPECT_FALSE(zeros.HasOwnStorage());
    EXPECT_EQ(std::as_const(zeros)[100], 0.0);

    static const CurveArray ramp = [] {
        CurveArray a{};
        for (int i = 0; i < kCurvePoints; ++i)
            a[static_cast<std::size_t>(i)] = i;
        return a;
    }();
    CurveBuffer shared(ramp);
    EXPECT_EQ(std::as_const(shared)[7], 7.0);
    EXPECT_FALSE(shared.HasOwnStorage());

    // A single written point keeps the rest of the shared curve.
    CurveBuffer written = shared;
    written[5] = -1.0;
    EXPECT_TRUE(written.HasOwnStorage());
    EXPECT_EQ(std::as_const(written)[5], -1.0);
    EXPECT_EQ(std::as_const(written)[6], 6.0);
    EXPECT_EQ(ramp[5], 5.0);

    // Copies own their points: a later write to one leaves the other.
    CurveBuffer copy = written;
    copy[6] = 0.5;
    EXPECT_EQ(std::as_const(written)[6], 6.0);
    EXPECT_FALSE(copy == written);

    // Assigning an unwritten buffer gives the storage back.
    copy = shared;
    EXPECT_FALSE(copy.HasOwnStorage());
    EXPECT_TRUE(copy == shared);

    // Only +0 everywhere counts as flat: -0 keeps its sign bit.
    CurveBuffer negZero;
    negZero.fill(-0.0);
    negZero.ShareIfZero();
    EXPECT_TRUE(negZero.HasOwnStorage());
    negZero.fill(0.0);
    negZero.ShareIfZero();
    EXPECT_FALSE(negZero.HasOwnStorage());
}

TEST(CurveBuffer, PlotKeepsStorageOnlyForSlotsThatHoldACurve)
{
    RecordingResponseGraph graph;
    Plot plot(&graph);
    auto owned = [&plot] {
        std::vector<int> slots;
        for (int s = 0; s < kPlotBandCount; ++s)
            if (std::as_const(plot).Band(s)->Curve.HasOwnStorage())
                slots.push_back(s);
        return slots;
    };
    EXPECT_TRUE(owned().empty());

    plot.Band(1)->SetBandParams(0.0, 1000.0, 1.0, plottype::Peak); // flat at 0 dB
    plot.Band(2)->SetBandParams(6.0, 1000.0, 1.0, plottype::Peak);
    ASSERT_TRUE(SynthesizeCutCurve(plot, true, 0, 50.0, slot::HighPass)); // bypassed
    plot.DrawSumCurve(0);
    EXPECT_EQ(owned(), (std::vector<int>{2, slot::Sum}));
    EXPECT_NEAR(graph.curves[slot::Sum].y[2625], 6.0, 0.01);

    // Back to 0 dB: the slot and the sum give their storage back and read flat.
    plot.Band(2)->SetBandParams(0.0, 1000.0, 1.0, plottype::Peak);
    plot.DrawSumCurve(0);
    EXPECT_TRUE(owned().empty());
    EXPECT_EQ(graph.curves[slot::Sum].y, std::vector<double>(kCurvePoints, 0.0));
}

TEST(CurveBuffer, VersionChangesWithEveryWriteAndTravelsWithAMove)
{
    CurveBuffer a;
    const auto start = a.Version();
    (void)std::as_const(a).data();
    (void)a.Points();
    EXPECT_EQ(a.Version(), start) << "reading";
    a[3] = 1.0;
    const auto written = a.Version();
    EXPECT_NE(written, start);
    a.Overwrite()[0] = 2.0;
    EXPECT_NE(a.Version(), written);
    const auto beforeFill = a.Version();
    a.fill(0.0);
    EXPECT_NE(a.Version(), beforeFill);
    const auto beforeZero = a.Version();
    a.SetZero();
    EXPECT_NE(a.Version(), beforeZero);

    // A copy is a new curve; a move hands the points on with their version.
    a[1] = 4.0;
    const auto moved = a.Version();
    CurveBuffer b = a;
    EXPECT_NE(b.Version(), moved);
    CurveBuffer c = std::move(a);
    EXPECT_EQ(c.Version(), moved);
    EXPECT_NE(a.Version(), moved);
    CurveBuffer d;
    d = std::move(c);
    EXPECT_EQ(d.Version(), moved);
    EXPECT_EQ(std::as_const(d)[1], 4.0);
    const auto assigned = b.Version();
    b = d;
    EXPECT_NE(b.Version(), assigned);
}

TEST(CurveBuffer, ABandComputesItsCurveAgainOnlyWhenItsParametersOrItsPointsChanged)
{
    LResponseBand band;
    band.SetBandParams(6.0, 1000.0, 1.4, plottype::Peak);
    // Reading through a const buffer leaves the version alone.
    const auto pointsOf = [](const LResponseBand& b) { return std::vector<double>(b.Curve.begin(), b.Curve.end()); };
    const std::vector<double> peak = pointsOf(band);
    const auto version = band.Curve.Version();
    band.SetBandParams(6.0, 1000.0, 1.4, plottype::Peak);
    EXPECT_EQ(band.Curve.Version(), version) << "same parameters: kept";

    // Points written from outside are computed again even for the same parameters.
    band.Curve[2000] = 99.0;
    band.SetBandParams(6.0, 1000.0, 1.4, plottype::Peak);
    EXPECT_EQ(pointsOf(band), peak);

    // Every parameter and the view count.
    LResponseBand fresh;
    const auto expectFresh = [&](const char* what) {
        fresh.PhaseView = band.PhaseView;
        fresh.SetSectionParams(band.Gain, band.Frequency, band.Q, band.Type, band.SectionA, band.SectionB);
        EXPECT_EQ(pointsOf(band),
                  pointsOf(fresh))
            << what;
    };
    band.SetBandParams(-6.0, 1000.0, 1.4, plottype::Peak);
    expectFresh("gain");
    band.SetBandParams(-6.0, 1100.0, 1.4, plottype::Peak);
    expectFresh("frequency");
    band.SetBandParams(-6.0, 1100.0, 2.0, plottype::Peak);
    expectFresh("q");
    band.SetBandParams(-6.0, 1100.0, 2.0, plottype::LowShelf);
    expectFresh("type");
    band.SetSectionParams(0.0, 1100.0, 0.05, plottype::LowPassSectionB, 1.3f, 0.6f);
    expectFresh("section A and B");
    band.SetSectionParams(0.0, 1100.0, 0.05, plottype::LowPassSectionB, 1.3f, 0.5f);
    expectFresh("section B");
    band.PhaseView = true;
    band.SetSectionParams(0.0, 1100.0, 0.05, plottype::LowPassSectionB, 1.3f, 0.5f);
    expectFresh("phase view");
}
