/*
 * Tests the grids that turn integer indexes into Q, frequency and gain values, and QToIndex, which
 * turns a Q value back into an index.
 */
#include "model/ValueGrids.h"

#include <gtest/gtest.h>

TEST(ValueGrids, EveryQTableValueGivesBackItsIndex)
{
    for (int i = 0; i < grids::kQCount; ++i)
        EXPECT_EQ(grids::QToIndex(grids::IndexToQ(i)), i) << "q=" << grids::IndexToQ(i);
}

TEST(ValueGrids, QToIndexIsUnlimitedAndZeroIsZero)
{
    EXPECT_EQ(grids::QToIndex(0.0), 0);
    // QToIndex is not held to the table's range, so 200 gives an index of at least 100 and 0.3 one
    // of at most 0.
    EXPECT_GE(grids::QToIndex(200.0), 100);
    EXPECT_LE(grids::QToIndex(0.3), 0);
}

TEST(ValueGrids, FrequencyAndGainGrids)
{
    EXPECT_DOUBLE_EQ(grids::IndexToFrequency(170), 1000.0);
    EXPECT_NEAR(grids::IndexToFrequency(200), 2000.0, 1e-9);
    EXPECT_DOUBLE_EQ(grids::IndexToGain(120), 0.0);
    EXPECT_NEAR(grids::IndexToGain(240), 12.0, 1e-12);
}
