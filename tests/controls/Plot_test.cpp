/*
 * Tests curve::Plot against a RecordingResponseGraph that only stores what it is handed, so each
 * drawing call can be checked by its id, colour and points. A Plot holds 44 band slots.
 * DrawSumCurve adds slots 0 to 11 into slot::Sum, while later slots such as the work and compare
 * slots stay out of it. Setting a slot's parameters recomputes its curve at once, but SetPhaseMode
 * only flips the view flag. The draw calls return whether the graph already held a curve with that
 * id. With a null graph curves are still computed, but nothing is drawn.
 */
#include "controls/curve/Plot.h"

#include "RecordingResponseGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace curve;

namespace {

// Overwrites every point of one slot's curve with a single value, bypassing the band calculation,
// so sums can be checked with round numbers.
void FillCurve(Plot& plot, int slot, double value)
{
    plot.Band(slot)->Curve.fill(value);
}

} // namespace

TEST(Plot, NewPlotIsFlatAndDrawsAStraightZeroLine)
{
    RecordingResponseGraph graph;
    Plot plot(&graph);
    EXPECT_EQ(plot.BandCount(), 44);
    EXPECT_FALSE(plot.IsPhaseView());
    // Every slot starts as a high shelf at 1000 Hz with Q 0.4 and an all-zero curve, so an
    // untouched slot adds nothing to the sum.
    for (int s = 0; s < kPlotBandCount; ++s) {
        const LResponseBand& band = *plot.Band(s);
        EXPECT_EQ(band.Type, plottype::HighShelf);
        EXPECT_EQ(band.Frequency, 1000.0);
        EXPECT_EQ(band.Q, 0.4);
        for (double v : band.Curve)
            ASSERT_EQ(v, 0.0) << s;
    }

    // Returns false because slot::Sum was not on the graph yet; colour index 3 picks
    // SumColours[3], and the sum is drawn with style 0.
    EXPECT_FALSE(plot.DrawSumCurve(3));
    ASSERT_EQ(graph.curves.count(slot::Sum), 1u);
    const auto& drawn = graph.curves[slot::Sum];
    EXPECT_EQ(drawn.y, std::vector<double>(kCurvePoints, 0.0));
    EXPECT_EQ(drawn.colour, SumColours[3]);
    EXPECT_EQ(drawn.style, 0);
}

TEST(Plot, SumCurveIsTheCascadeOfTheFirstTwelveSlots)
{
    RecordingResponseGraph graph;
    Plot plot(&graph);
    plot.Band(0)->SetBandParams(6.0, 100.0, 1.0, plottype::Peak);
    plot.Band(4)->SetBandParams(-3.0, 8000.0, 0.7, plottype::HighShelf);
    plot.Band(slot::HighPass)->SetSectionParams(0.0, 10.0, 0.05, plottype::HighPassSection2, 1.4142f, 0.0f);
    plot.Band(slot::LowPass)->SetSectionParams(0.0, 15000.0, 0.05, plottype::LowPassSection1, 1.0f, 0.0f);
    // Slots 13 and up are not part of the channel's response.
    plot.Band(slot::FirstWork)->SetBandParams(12.0, 1000.0, 1.0, plottype::Peak);
    plot.Band(slot::FirstCompare)->SetBandParams(12.0, 1000.0, 1.0, plottype::Peak);

    plot.DrawSumCurve(0);
    const auto& sum = plot.Band(slot::Sum)->Curve;
    for (int i = 0; i < kCurvePoints; ++i) {
        double expected = 0.0;
        // The magnitude sum is a plain point-by-point addition over slots 0 to 11; the work and
        // compare slots set above add nothing, even with their 12 dB peaks.
        for (int s = 0; s < 12; ++s)
            expected += plot.Band(s)->Curve[static_cast<std::size_t>(i)];
        ASSERT_EQ(sum[static_cast<std::size_t>(i)], expected) << i;
    }
    // Point 1750 is 100 Hz on the grid: 4096 * log10(100) / log10(48000) ≈ 1750, far from the 8
    // kHz shelf and the cut frequencies.
    EXPECT_NEAR(sum[1750], 6.0, 0.01); // 100 Hz: the peak alone
    EXPECT_EQ(graph.curves[slot::Sum].y, std::vector<double>(sum.begin(), sum.end()));
}

TEST(Plot, DrawingTheSumTwiceReplacesTheFirstCurve)
{
    RecordingResponseGraph graph;
    Plot plot(&graph);
    // The first draw adds the id and returns false; the second replaces it and returns true, and
    // the graph still holds one curve.
    EXPECT_FALSE(plot.DrawSumCurve(5));
    plot.Band(1)->SetBandParams(6.0, 1000.0, 1.0, plottype::Peak);
    EXPECT_TRUE(plot.DrawSumCurve(5));
    EXPECT_EQ(graph.curves.size(), 1u);
    EXPECT_NEAR(graph.curves[slot::Sum].y[2625], 6.0, 0.01);

    // A colour index outside the table is clamped to it.
    Plot other(&graph);
    // A second Plot on the same graph: removing the sum first makes its draw a new curve again, so
    // the recorder takes its colour, and 99 lands on the last entry, 43.
    other.RemoveCurve(slot::Sum);
    EXPECT_FALSE(other.DrawSumCurve(99));
    EXPECT_EQ(graph.curves[slot::Sum].colour, SumColours[43]);
}

TEST(Plot, PhaseSumsFoldIntoAHalfTurnEitherSideInAtMostTwoSteps)
{
    struct Case
    {
        double sum, shown;
    };
    // Out-of-range sums step by 36 until they are back within ±18: 30 → -6; 60 → 24 → -12; 100 →
    // 64 → 28; 18.5 → -17.5, while exactly ±18 stays.
    const Case cases[] = {{30, -6},  {60, -12}, {18, 18},  {-18, -18}, {100, 28}, {-30, 6},
                          {-60, 12}, {-100, -28}, {0, 0},  {17.5, 17.5}, {18.5, -17.5}};
    for (const Case& c : cases)
        EXPECT_EQ(FoldPhaseSum(c.sum), c.shown) << c.sum;

    Plot plot(nullptr);
    plot.SetPhaseMode(true);
    FillCurve(plot, 0, 20.0);
    FillCurve(plot, 11, 10.0);
    plot.DrawSumCurve(0);
    // Slot 0 at 20 plus slot 11 at 10 gives 30, which one step of 36 folds to -6; all other slots
    // are zero.
    EXPECT_EQ(plot.Band(slot::Sum)->Curve[100], -6.0);

    // The magnitude view sums without folding.
    plot.SetPhaseMode(false);
    plot.DrawSumCurve(0);
    EXPECT_EQ(plot.Band(slot::Sum)->Curve[100], 30.0);
}

TEST(Plot, PhaseModeSwitchesEverySlotButRecomputesNothing)
{
    Plot plot(nullptr);
    plot.Band(2)->SetBandParams(6.0, 1000.0, 1.0, plottype::Peak);
    const auto magnitude = plot.Band(2)->Curve;
    // The flag reaches every slot, but each curve keeps what was computed for the magnitude view
    // until its parameters are set again.
    plot.SetPhaseMode(true);
    EXPECT_TRUE(plot.IsPhaseView());
    for (int s = 0; s < kPlotBandCount; ++s)
        EXPECT_TRUE(plot.Band(s)->PhaseView) << s;
    EXPECT_EQ(plot.Band(2)->Curve, magnitude);

    // The same parameters set again now give a phase curve, so only this call recomputes the
    // curve.
    plot.Band(2)->SetBandParams(6.0, 1000.0, 1.0, plottype::Peak);
    EXPECT_NE(plot.Band(2)->Curve, magnitude);
    EXPECT_NEAR(plot.Band(2)->Curve[2625], 0.0, 0.01); // a peak is in phase at its centre
    EXPECT_GT(plot.Band(2)->Curve[2400], 0.5);          // and leads below it
}

TEST(Plot, BandMarkerSitsAtTheSlotsFrequencyInItsColour)
{
    RecordingResponseGraph graph;
    Plot plot(&graph);
    plot.Band(3)->SetBandParams(-4.5, 250.0, 2.0, plottype::LowShelf);
    // Each marker is drawn at the slot's own frequency; the gain argument gives its height.
    plot.DrawBandMarker(3, -4.5f, 1);
    plot.Band(17)->SetBandParams(0.0, 1000.0, 1.0, plottype::Peak);
    plot.DrawBandMarker(17, 0.0f, 1);
    // Slot 44 is one past the last, so neither a block nor a block parameter is recorded for it.
    plot.DrawBandMarker(44, 0.0f, 1); // no such slot: nothing drawn

    ASSERT_EQ(graph.blocks.size(), 2u);
    EXPECT_EQ(graph.blocks[0].y, -4.5);
    // 4096 * log10(250) / log10(48000) ≈ 2098: the same log grid as the curve points.
    EXPECT_NEAR(graph.blocks[0].x, 4096.0 * std::log10(250.0) / std::log10(48000.0), 1e-9);
    EXPECT_EQ(graph.blocks[0].colour, 0xFFFF00u); // the fourth band's colour, aqua
    EXPECT_EQ(graph.blocks[0].index, 3);
    EXPECT_FALSE(graph.blocks[0].hidden);
    EXPECT_EQ(graph.blocks[0].shape, 1);
    // Slot 17 wraps to BandColours[17 - 14], that is BandColours[3].
    EXPECT_EQ(graph.blocks[1].colour, BandColours[3]); // the cycle repeats after 14
    EXPECT_NEAR(graph.blocks[1].x, 2624.945, 0.001);

    // Each drawn marker also hands the slot's frequency, gain, Q and type to SetBlockParameter.
    ASSERT_EQ(graph.blockParameters.size(), 2u);
    EXPECT_EQ(graph.blockParameters[0].index, 3);
    EXPECT_EQ(graph.blockParameters[0].frequencyHz, 250.0);
    EXPECT_EQ(graph.blockParameters[0].gain, -4.5);
    EXPECT_EQ(graph.blockParameters[0].q, 2.0);
    EXPECT_EQ(graph.blockParameters[0].type, plottype::LowShelf);
}

TEST(Plot, ReadOutShowsTheSlotAndANegativeSlotMeansTheFirst)
{
    RecordingResponseGraph graph;
    Plot plot(&graph);
    plot.Band(0)->SetBandParams(3.0, 2000.0, 1.4, plottype::Peak);
    // Slot -1 is read as slot 0, whose 2000 Hz places the read-out through FrequencyToX. The type
    // argument 0 is passed to both DrawParam and DrawCurveFill, the fill gets slot 0's whole
    // curve, and the display is switched on.
    plot.ShowBandParameters(0, -1, 3.0f, 1.4f, true);

    ASSERT_EQ(graph.params.size(), 1u);
    EXPECT_EQ(graph.params[0].type, 0);
    EXPECT_EQ(graph.params[0].gain, 3.0);
    EXPECT_NEAR(graph.params[0].x, FrequencyToX(2000.0), 1e-9);
    EXPECT_EQ(graph.params[0].frequencyHz, 2000.0f);
    EXPECT_EQ(graph.params[0].q, double(1.4f));
    EXPECT_EQ(graph.params[0].colour, 0x00FFFFu);
    ASSERT_EQ(graph.fills.size(), 1u);
    EXPECT_EQ(graph.fills[0].type, 0);
    EXPECT_EQ(graph.fills[0].curve, std::vector<double>(plot.Band(0)->Curve.begin(), plot.Band(0)->Curve.end()));
    EXPECT_EQ(graph.curveDisplay, std::vector<bool>{true});

    // With show false, only SetCurveDisplay(false) is recorded; no read-out or fill is drawn.
    plot.ShowBandParameters(5, 7, 0.0f, 1.0f, false);
    EXPECT_EQ(graph.params.size(), 1u);
    EXPECT_EQ(graph.fills.size(), 1u);
    EXPECT_EQ(graph.curveDisplay, (std::vector<bool>{true, false}));

    plot.ShowBandParameters(5, 44, 0.0f, 1.0f, true); // no such slot
    EXPECT_EQ(graph.params.size(), 1u);
}

TEST(Plot, BandCurvesAreHandedOverAndRemovedById)
{
    RecordingResponseGraph graph;
    Plot plot(&graph);
    plot.Band(2)->SetBandParams(-6.0, 500.0, 3.0, plottype::Peak);
    // The first draw of id 2 is new and returns false; the recorder keeps the colour given then.
    EXPECT_FALSE(plot.DrawBandCurve(2, colors::clLime));
    EXPECT_TRUE(plot.DrawBandCurve(2, colors::clLime));
    EXPECT_EQ(graph.curves[2].colour, colors::clLime);
    // The lowest point of a -6 dB peak's curve reaches -6 dB.
    EXPECT_NEAR(*std::min_element(graph.curves[2].y.begin(), graph.curves[2].y.end()), -6.0, 0.01);

    // Ids outside 0 to 43 draw nothing and return false; Band returns nullptr for them.
    // RemoveCurve is true only while the id is on the graph.
    EXPECT_FALSE(plot.DrawBandCurve(44, colors::clLime));
    EXPECT_FALSE(plot.DrawBandCurve(-1, colors::clLime));
    EXPECT_TRUE(plot.RemoveCurve(2));
    EXPECT_FALSE(plot.RemoveCurve(2));
    EXPECT_EQ(plot.Band(44), nullptr);
    EXPECT_EQ(plot.Band(-1), nullptr);
}

TEST(Plot, WithoutAGraphNothingIsDrawnButCurvesAreComputed)
{
    // With no graph, every draw and remove returns false and markers and read-outs do nothing, yet
    // DrawSumCurve still fills slot::Sum: 6 dB at point 2625, the 1 kHz point.
    Plot plot(nullptr);
    plot.Band(0)->SetBandParams(6.0, 1000.0, 1.0, plottype::Peak);
    EXPECT_FALSE(plot.DrawSumCurve(0));
    EXPECT_NEAR(plot.Band(slot::Sum)->Curve[2625], 6.0, 0.01);
    EXPECT_FALSE(plot.DrawBandCurve(0, 0));
    EXPECT_FALSE(plot.RemoveCurve(12));
    plot.DrawBandMarker(0, 0.0f, 1);
    plot.ShowBandParameters(0, 0, 0.0f, 1.0f, true);
}
