/*
 * Checks that toQColor reads a packed integer with red in its low byte and blue in its high byte.
 */
#include "platform/widgets/ColorConvert.h"

#include <gtest/gtest.h>

TEST(ColorConvert, ReadsBgrOrder)
{
    EXPECT_EQ(toQColor(0x880000), QColor(0x00, 0x00, 0x88)); // dark blue
    EXPECT_EQ(toQColor(colors::clRed), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(colors::clSkyBlue), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_TRUE(toQColor(colors::clBtnFace).isValid());
}
