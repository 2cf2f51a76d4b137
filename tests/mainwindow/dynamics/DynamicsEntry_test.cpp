// The three typed-entry patterns of the gate and compressor boxes, as tables:
// text and fader state in, new position or refusal out.
#include "mainwindow/DynamicsEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using dynentry::Fader;

namespace {
constexpr std::optional<int> kRefused = std::nullopt;

struct Case {
    const char* text;
    int position; // the fader before
    std::optional<int> expected;
};

const Fader kAttack{0, 0, 998};
const Fader kOutputRelease{0, 10, 2999};
const Fader kDanteRelease{0, 9, 2999};
const Fader kCompThreshold{0, -180, 40};
const Fader kGateThreshold{0, -180, 0};
const Fader kRatio{0, 0, 15};

Fader At(Fader fader, int position)
{
    fader.position = position;
    return fader;
}
} // namespace

TEST(DynamicsEntry, TimePattern)
{
    const Case cases[] = {
        {"0", 100, 0},          // 1 ms, the fader's Min + 1
        {"5000", 100, 998},     // 999 ms
        {"12.7", 100, 11},      // the whole number at the start: 12 ms
        {"50 MS", 100, 49},     // each suffix found takes the last two characters
        {"250ms", 100, 249},
        {"250mS", 100, 249},
        {"1 2", 100, 0},        // a blank ends the number: 1 ms
        {",5", 100, 0},         // no leading digits: 0, held to 1 ms
        {"ms", 100, kRefused},  // the suffix alone leaves nothing
        {"", 100, kRefused},
        {"-5", 100, kRefused},  // outside the digits, point, comma and blank
        {"5s", 100, kRefused},
        {"101", 100, kRefused}, // the position already there
        {"1ms", 0, kRefused},
        // An endless run of digits saturates instead of overflowing.
        {"99999999999999999999999999999999", 100, 998},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dynentry::TimeEntry(c.text, At(kAttack, c.position)), c.expected) << '"' << c.text << '"';
    // The release faders differ in their Min: 5 ms ends at 11 ms or 10 ms.
    EXPECT_EQ(dynentry::TimeEntry("5", At(kOutputRelease, 100)), 10);
    EXPECT_EQ(dynentry::TimeEntry("5", At(kDanteRelease, 100)), 9);
    EXPECT_EQ(dynentry::TimeEntry("3000", At(kDanteRelease, 100)), 2999);
}

TEST(DynamicsEntry, ThresholdPattern)
{
    const Case cases[] = {
        {"-100", 0, -180},       // held to -90 dB
        {"25", 0, 40},           // held to +20 dB
        {"12.7", 0, 25},         // first decimal 6-9: one decimal kept, stepped to .5
        {"-12.3", 0, -24},       // first decimal 0-4: the whole number
        {"-12.7", 0, -25},       // toward zero: -12.5
        {"12.5dB", 0, 25},
        {"12.5 dB", 0, 25},
        {"12.55", 0, 25},        // first decimal 5: the text stays
        {"12,5", 0, 24},         // a comma ends the number
        {"+5", 0, 10},
        {"+12.3", 0, 24},
        {"-0.3", 10, 0},
        {" 12.3", 0, 24},        // leading blanks before a whole number
        {".5", 0, 1},            // settled: first decimal 5 stays, 0.5 dB
        {"+.7", 0, 1},           // settled: cut after the 7, 0.7 dB
        {"-.7", 0, -1},
        {"12.5", 25, kRefused},  // the position already there
        {"-90", -180, kRefused},
        {"-200", -180, kRefused}, // held to -90, which is there
        {"", 0, kRefused},
        {"-", 0, kRefused},
        {".", 0, kRefused},
        {"--1", 0, kRefused},
        {"1.2.3", 0, kRefused},
        {"1.", 0, kRefused},     // nothing after the point
        {"1a", 0, kRefused},
        {"dB", 0, kRefused},     // the suffix alone leaves nothing
        // Left open by the patterns, refused: a first decimal of 0-4 without a
        // whole number before the point, and a non-digit after the point.
        {".3", 0, kRefused},
        {"-.2", 0, kRefused},
        {"+.4", 0, kRefused},
        {"1 2.3", 0, kRefused},
        {"1,2.3", 0, kRefused},
        {"12.-", 0, kRefused},
        {"12. ", 0, kRefused},
        {"12.,5", 0, kRefused},
        // No digit to read at all.
        {"+", 0, kRefused},
        {" ", 0, kRefused},
        {",", 0, kRefused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dynentry::ThresholdEntry(c.text, At(kCompThreshold, c.position)), c.expected) << '"' << c.text << '"';
    // The gate's fader stops at 0 dB: the position asked for is +20 dB and
    // the fader holds it to its Max.
    EXPECT_EQ(dynentry::ThresholdEntry("10", At(kGateThreshold, -20)), 20);
    EXPECT_EQ(dynentry::ThresholdEntry("99999999999999999999999.3", kCompThreshold), 40);
}

TEST(DynamicsEntry, RatioPattern)
{
    const Case cases[] = {
        {"4", 0, 9},          // 4.0
        {"4.0", 0, 9},
        {"4dB", 0, 9},
        {"1:4", 0, 9},
        {"1:4dB", 0, 9},
        {"2.2", 0, 6},        // steps up to 2.5
        {"0.5", 3, 0},        // 1.0
        {"20", 0, 14},        // 20.0
        {"20.05", 0, 15},     // 20.1: the limiter
        {"30", 0, 16},        // above every ratio: Max + 1, held to Max by the fader
        {"1:2.5", 6, 6},      // accepted at the same position
        {"4,5", 0, 9},        // a comma ends the number
        {"4:1", 0, kRefused}, // a colon needs "1" first
        {":4", 0, kRefused},
        {"1:", 0, kRefused},
        {"4.", 0, kRefused},
        {":", 0, kRefused},
        {".", 0, kRefused},
        {"", 0, kRefused},
        {"1:4:", 0, kRefused},
        {"Limit", 15, kRefused},
        {"14:1", 0, kRefused}, // nothing to read after "1:"
    };
    for (const Case& c : cases)
        EXPECT_EQ(dynentry::RatioEntry(c.text, At(kRatio, c.position)), c.expected) << '"' << c.text << '"';
}

TEST(DynamicsEntry, BoxTexts)
{
    EXPECT_EQ(dynentry::TimeBoxText(249), "250ms");
    EXPECT_EQ(dynentry::TimeBoxText(0), "1ms");
    EXPECT_EQ(dynentry::ThresholdBoxText(25), "+12.5");
    EXPECT_EQ(dynentry::ThresholdBoxText(-6), "-3.0");
    EXPECT_EQ(dynentry::ThresholdBoxText(0), "+0.0");
    EXPECT_EQ(dynentry::ThresholdBoxText(-180), "-90.0");
    EXPECT_EQ(dynentry::RatioBoxText(6, 15), "1:2.5");
    EXPECT_EQ(dynentry::RatioBoxText(15, 15), "Limit");
    EXPECT_EQ(dynentry::RatioBoxText(14, 15), "1:20.0");
}
