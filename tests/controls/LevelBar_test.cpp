/*
 * Tests an LProgressBar used as a segmented level meter, reading each segment's colour back
 * through SegmentCount and SegmentColor. Segment 0 is the top, and lit segments fill upward from
 * the bottom. The pattern helper turns the colours into one letter per segment, so each case
 * compares a short string. makeMeter sets the second and third group sizes and the maximum before
 * any position is set. The cases cover the defaults, how many segments light for a position,
 * position clamping, colour changes, rebuilding after a count change, and bars with no segments or
 * no range.
 */
#include "controls/LProgressBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Colours are compared as plain integers, so the switch in pattern matches only these exact
// values; any other colour, such as one set by a colour setter, becomes '?'.
constexpr TColor kRed = 0xFF, kYellow = 0xFFFF, kLime = 0xFF00;
constexpr TColor kMaroon = 0x80, kOlive = 0x8080, kGreen = 0x8000;

// A letter per segment from the top: R/Y/G lit, r/y/g unlit.
std::string pattern(const LProgressBar& bar)
{
    std::string s;
    for (int i = 0; i < bar.SegmentCount(); ++i) {
        switch (bar.SegmentColor(i)) {
        case kRed: s += 'R'; break;
        case kYellow: s += 'Y'; break;
        case kLime: s += 'G'; break;
        case kMaroon: s += 'r'; break;
        case kOlive: s += 'y'; break;
        case kGreen: s += 'g'; break;
        default: s += '?'; break;
        }
    }
    return s;
}

// The first group keeps its default of one segment, so makeMeter(bar, 2, 6, 9) gives 1 + 2 + 6 = 9
// segments.
void makeMeter(LProgressBar& bar, int second, int third, int max)
{
    bar.SetSecondNum(second);
    bar.SetThirdNum(third);
    bar.SetMax(max);
}

} // namespace

TEST(LevelBar, DefaultsAndGeometry)
{
    LProgressBar bar;
    EXPECT_EQ(bar.size(), QSize(14, 132));
    EXPECT_EQ(pattern(bar), "ryggg");
    EXPECT_EQ(bar.Max(), 100);
    // Height H div N + 2, top trunc(H / N x i) - 1: neighbours overlap.
    EXPECT_EQ(bar.SegmentRect(0), QRect(0, -1, 14, 28));
    // For segment 4, 132 / 5 x 4 = 105.6 truncates to 105, and minus 1 gives a top of 104. Its
    // height is 132 div 5 + 2 = 28, so it ends at 131, inside the 132-pixel bar.
    EXPECT_EQ(bar.SegmentRect(4), QRect(0, 104, 14, 28));
}

TEST(LevelBar, NineSegmentMeter)
{
    LProgressBar bar;
    makeMeter(bar, 2, 6, 9);
    struct Case {
        int value;
        int position;
        const char* lit;
    };
    // Position is clamped to 0..Max, so 12 reads back as 9 and -3 as 0. With nine segments and Max
    // 9, each unit lights one more segment from the bottom: 4 lights the lowest four, "ryyggGGGG".
    for (const Case& c : {Case{0, 0, "ryygggggg"}, Case{1, 1, "ryygggggG"}, Case{9, 9, "RYYGGGGGG"},
                          Case{12, 9, "RYYGGGGGG"}, Case{4, 4, "ryyggGGGG"}, Case{-3, 0, "ryygggggg"}}) {
        bar.SetPosition(c.value);
        EXPECT_EQ(bar.Position(), c.position) << c.value;
        EXPECT_EQ(pattern(bar), c.lit) << c.value;
    }
}

TEST(LevelBar, EightSegmentMeterAndRepeat)
{
    LProgressBar bar;
    makeMeter(bar, 3, 4, 8);
    // Eight segments over Max 8 give one segment per unit, so 7 leaves only the top red segment
    // unlit.
    bar.SetPosition(7);
    EXPECT_EQ(pattern(bar), "rYYYGGGG");
    // The same value again changes nothing, even after a colour was painted over.
    bar.SetFirstColor(0x123456);
    bar.SetPosition(7);
    // The top segment now holds the custom colour 0x123456, which pattern would show as '?', so
    // only the rest of the string is compared.
    EXPECT_EQ(bar.SegmentColor(0), 0x123456u);
    EXPECT_EQ(pattern(bar).substr(1), "YYYGGGG");
}

TEST(LevelBar, FullScaleLightsAllDespiteSinglePrecisionStep)
{
    LProgressBar bar; // 1 + 1 + 1 segments, Max 8: 8 / float(8/3) is just below 3
    bar.SetThirdNum(1);
    bar.SetMax(8);
    bar.SetPosition(8);
    EXPECT_EQ(pattern(bar), "RYG");
    bar.SetPosition(7); // 7 / 2.67 = 2.6: two lit
    EXPECT_EQ(pattern(bar), "rYG");
}

TEST(LevelBar, SingleSegmentIndicator)
{
    LProgressBar bar;
    // With the first and third groups emptied, the one segment left belongs to the second group.
    // The colour set by SetLSecondColor shows when it is lit, and the one set by SetSecondColor
    // shows when it is unlit.
    bar.SetFirstNum(0);
    bar.SetThirdNum(0);
    bar.SetMax(1);
    bar.SetSecondColor(0x4E9B);
    bar.SetLSecondColor(0x46A3FF);
    ASSERT_EQ(bar.SegmentCount(), 1);
    bar.SetPosition(1);
    EXPECT_EQ(bar.SegmentColor(0), 0x46A3FFu);
    bar.SetPosition(0);
    EXPECT_EQ(bar.SegmentColor(0), 0x4E9Bu);
}

TEST(LevelBar, ColourAndCountChanges)
{
    LProgressBar bar;
    makeMeter(bar, 2, 6, 9);
    bar.SetPosition(9);
    bar.SetFirstColor(0x000040); // lit top segment takes the new unlit colour at once
    EXPECT_EQ(bar.SegmentColor(0), 0x000040u);
    bar.SetLThirdColor(0x00EE00); // lit bottom segments follow the new lit colour
    EXPECT_EQ(bar.SegmentColor(8), 0x00EE00u);
    bar.SetSecondNum(3); // rebuilt: all unlit, position kept
    // 1 + 3 + 6 = 10 segments. The unlit colour set on the first group survives the rebuild, and
    // every segment starts unlit although the position stays 9.
    EXPECT_EQ(bar.SegmentCount(), 10);
    EXPECT_EQ(bar.Position(), 9);
    EXPECT_EQ(bar.SegmentColor(0), 0x000040u);
    EXPECT_EQ(bar.SegmentColor(3), kOlive);
    EXPECT_EQ(bar.SegmentColor(9), kGreen);
}

TEST(LevelBar, DegenerateBarsDoNotDivideByZero)
{
    LProgressBar empty;
    empty.SetFirstNum(0);
    empty.SetSecondNum(0);
    empty.SetThirdNum(0);
    // With no segments the position is still stored and read back.
    empty.SetPosition(50);
    EXPECT_EQ(empty.SegmentCount(), 0);
    EXPECT_EQ(empty.Position(), 50);

    LProgressBar noRange;
    // Max 0 clamps every position to 0, so 5 reads back as 0 and -5 lights nothing.
    noRange.SetMax(0);
    noRange.SetPosition(5);
    EXPECT_EQ(noRange.Position(), 0);
    noRange.SetPosition(-5);
    EXPECT_EQ(pattern(noRange), "ryggg");
}
