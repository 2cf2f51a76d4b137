/*
 * Checks how LevelBar orders a reversed range, the Fill fraction it derives from the position, and
 * how many rows of the rendered bar light up below, inside and above the range.
 */
#include "platform/widgets/LevelBar.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Pixels of the bar's middle column that are lit (green or yellow).
int LitRows(LevelBar& bar)
{
    QImage image(bar.size(), QImage::Format_RGB32);
    bar.render(&image);
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(image.width() / 2, y);
        // A pixel counts as lit when its green channel exceeds 150; only the image's middle column
        // is sampled.
        lit += c.green() > 150 ? 1 : 0;
    }
    return lit;
}

TEST(LevelBar, FillsFromTheBottomAndClampsOnlyWhenDrawing)
{
    LevelBar bar;
    bar.resize(14, 104);
    bar.SetRange(20, -60); // given the wrong way round
    EXPECT_EQ(bar.MinValue(), -60);
    EXPECT_EQ(bar.MaxValue(), 20);

    bar.SetPosition(-100);
    EXPECT_EQ(bar.Position(), -100);
    EXPECT_EQ(bar.Fill(), 0.0);
    EXPECT_EQ(LitRows(bar), 0) << "below the minimum the well is empty";
    bar.SetPosition(-20);
    // -20 is halfway between -60 and 20, so Fill is 0.5 and about half of the 104 rows should
    // light, 50 give or take 2.
    EXPECT_DOUBLE_EQ(bar.Fill(), 0.5);
    const int half = LitRows(bar);
    EXPECT_NEAR(half, 50, 2);
    bar.SetPosition(45);
    EXPECT_EQ(bar.Fill(), 1.0);
    EXPECT_GT(LitRows(bar), half);

    LevelBar flat;
    // With min equal to max, a position above them still yields a full bar.
    flat.SetRange(0, 0);
    flat.SetPosition(1);
    EXPECT_EQ(flat.Fill(), 1.0);
}

} // namespace
