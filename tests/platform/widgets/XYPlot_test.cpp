/*
 * Checks XYPlot's per-channel point lists: AddXY appends, DeletePoints removes from the front,
 * channel indexes outside the plot leave the real traces alone, and the first two channels start
 * with fixed trace styles.
 */
#include "platform/widgets/XYPlot.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Flattens a channel's QPointF list into pairs so gtest can compare it with a brace list of
// expected points.
std::vector<std::pair<double, double>> points(const XYPlotChannel& c)
{
    std::vector<std::pair<double, double>> out;
    for (const QPointF& p : c.Points())
        out.emplace_back(p.x(), p.y());
    return out;
}

using Points = std::vector<std::pair<double, double>>;

} // namespace

TEST(XYPlot, RedrawingACurveReplacesExactlyItsPoints)
{
    XYPlot plot;
    // The compressor plot as the window seeds it, then one redraw.
    plot.Channel(0).AddXY(20, 20);
    plot.Channel(0).AddXY(-10, -10);
    plot.Channel(0).AddXY(-100, -100);
    plot.Channel(1).AddXY(19.8, 20.4);
    EXPECT_EQ(points(plot.Channel(0)), (Points{{20, 20}, {-10, -10}, {-100, -100}}));

    // Deleting exactly the counts just added (3 and 1) before re-adding leaves only the new
    // points; the checks below show no stale point survives.
    plot.Channel(0).DeletePoints(3);
    plot.Channel(1).DeletePoints(1);
    plot.Channel(0).AddXY(20, 5);
    plot.Channel(0).AddXY(-30, -30);
    plot.Channel(0).AddXY(-100, -100);
    plot.Channel(1).AddXY(-30, -30);
    EXPECT_EQ(points(plot.Channel(0)), (Points{{20, 5}, {-30, -30}, {-100, -100}}));
    EXPECT_EQ(points(plot.Channel(1)), (Points{{-30, -30}}));

    // The oldest go first; asking for more than there are empties the channel.
    plot.Channel(0).DeletePoints(1);
    EXPECT_EQ(points(plot.Channel(0)), (Points{{-30, -30}, {-100, -100}}));
    plot.Channel(1).DeletePoints(5);
    // A negative count on an already empty channel leaves it empty.
    plot.Channel(1).DeletePoints(-2);
    EXPECT_EQ(plot.Channel(1).Count(), 0);
    // Point with an index past the end returns a default QPointF.
    EXPECT_EQ(plot.Channel(1).Point(0), QPointF());
}

TEST(XYPlot, ABadChannelIndexTouchesNoTrace)
{
    XYPlot plot;
    plot.Channel(0).AddXY(1, 2);
    // Channels 2 and -1 lie outside the plot; the counts of 1 and 0 on channels 0 and 1 show
    // neither call reached a real trace.
    plot.Channel(2).AddXY(5, 5);
    plot.Channel(-1).DeletePoints(10);
    EXPECT_EQ(plot.Channel(0).Count(), 1);
    EXPECT_EQ(plot.Channel(1).Count(), 0);
    // Out-of-range points still draw without harm.
    plot.Channel(1).AddXY(-500, 900);
    plot.resize(288, 230);
    QPixmap target(plot.size());
    plot.render(&target);
}

TEST(XYPlot, TracesHaveTheLayoutsLook)
{
    const XYPlot plot;
    const XYPlotChannel& curve = plot.Channel(0);
    EXPECT_EQ(curve.Color, colors::clWhite);
    EXPECT_EQ(curve.TraceWidth, 2);
    EXPECT_EQ(curve.TraceStyle, Qt::SolidLine);
    EXPECT_FALSE(curve.MarkersVisible);
    // Channel 1 is a wide dotted trace with markers, unlike the solid 2-pixel curve without
    // markers on channel 0.
    const XYPlotChannel& marker = plot.Channel(1);
    EXPECT_EQ(marker.Color, 8421631u);
    EXPECT_EQ(marker.TraceWidth, 5);
    EXPECT_EQ(marker.TraceStyle, Qt::DotLine);
    EXPECT_TRUE(marker.MarkersVisible);
    EXPECT_EQ(marker.MarkerSize, 5);
}
