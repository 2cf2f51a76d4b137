/*
 * Tests LevelToSegments, which turns a level into a count of lit meter segments, against the
 * nine-step input table and the eight-step output table, with the count argument capping the
 * result.
 */
#include "controls/LevelSegments.h"

#include <gtest/gtest.h>

TEST(LevelSegments, StepsOfBothTables)
{
    struct Case {
        double level;
        int inputSegments;  // MeterThresholds, 9
        int outputSegments; // OutputMeterThresholds, 8
    };
    // The steps fall between neighbouring cases: -70 lights none and -69 lights one in both
    // tables, and from -3 upward all nine and all eight segments light.
    const Case cases[] = {
        {-128, 0, 0}, {-70, 0, 0}, {-69, 1, 1}, {-50, 1, 1}, {-49, 2, 1}, {-40, 2, 1}, {-39, 3, 2},
        {-20, 5, 4},  {-19, 6, 5}, {-8, 7, 6},  {-4, 8, 7},  {-3, 9, 8},  {0, 9, 8},   {127, 9, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelToSegments(c.level, MeterThresholds, 9), c.inputSegments) << c.level;
        EXPECT_EQ(LevelToSegments(c.level, OutputMeterThresholds, 8), c.outputSegments) << c.level;
    }
}

TEST(LevelSegments, CountCapsTheResult)
{
    // The count argument caps the result: full scale gives 8 under a cap of 8, and a cap of 0
    // gives 0.
    EXPECT_EQ(LevelToSegments(0, MeterThresholds, 8), 8);
    EXPECT_EQ(LevelToSegments(-45, MeterThresholds, 1), 1);
    EXPECT_EQ(LevelToSegments(0, MeterThresholds, 0), 0);
}
