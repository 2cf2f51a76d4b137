/*
 * Checks that a TfmMain shows the expected title and is the global fmMain only while it exists.
 */
#include "mainwindow/FMain.h"

#include <gtest/gtest.h>

TEST(TfmMain, CaptionAndGlobalInstance)
{
    {
        TfmMain window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("TOLVEN88 DSP Processor Editor V1.3"));
        EXPECT_EQ(fmMain, &window);
    }
    EXPECT_EQ(fmMain, nullptr);
}
