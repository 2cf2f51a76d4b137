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
