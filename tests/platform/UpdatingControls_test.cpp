/*
 * Tests the nesting count behind UpdatingControls: each UpdatingGuard raises it for its scope, Set
 * raises or lowers it but never below zero, and UpdatingPause clears it for its scope and then
 * puts the earlier count back.
 */
#include "platform/UpdatingControls.h"

#include <gtest/gtest.h>

TEST(UpdatingControls, NestedFillKeepsTheOuterOneUntilItEnds)
{
    UpdatingControls state;
    EXPECT_FALSE(state.IsSet());
    {
        UpdatingGuard outer(state);
        {
            UpdatingGuard inner(state);
            EXPECT_EQ(state.Count(), 2);
        }
        EXPECT_TRUE(state.IsSet()) << "the inner fill must not clear the outer one";
    }
    EXPECT_FALSE(state.IsSet());
}

TEST(UpdatingControls, SetRaisesAndLowersNeverBelowZero)
{
    UpdatingControls state;
    state.Set(false);
    EXPECT_EQ(state.Count(), 0);
    state.Set(true);
    {
        UpdatingGuard guard(state);
        // The count goes 1, then 2 with the guard, then back to 1, so the guard's end brings it to
        // 0.
        state.Set(false); // an unmatched false inside the guard
        EXPECT_TRUE(state.IsSet());
    }
    EXPECT_FALSE(state.IsSet());
    // The count is already 0 here and must stay there, so that the next Set(true) alone makes it
    // set.
    state.Set(false);
    state.Set(true);
    EXPECT_TRUE(state.IsSet()) << "a lowering below zero would leave this at 0";
}

TEST(UpdatingControls, PauseLiftsEveryFillAndPutsItBack)
{
    UpdatingControls state;
    UpdatingGuard outer(state);
    UpdatingGuard inner(state);
    {
        // Both guards are lifted at once, and a guard taken during the pause counts on its own.
        UpdatingPause pause(state);
        EXPECT_FALSE(state.IsSet());
        {
            UpdatingGuard during(state);
            EXPECT_TRUE(state.IsSet());
        }
        EXPECT_FALSE(state.IsSet());
    }
    EXPECT_EQ(state.Count(), 2);
}
