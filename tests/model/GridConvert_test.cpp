/*
 * Checks the value grids and their texts. Each grid converter must turn every index into a value
 * and back into the same index. Values off a grid become out-of-range indices or int limits. Text
 * forms must use a point as decimal separator whatever the C numeric locale is. The tests call
 * only free functions and share no state, except that the locale test changes LC_NUMERIC and
 * restores it.
 */
#include "model/GridConvert.h"
#include "model/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>

#include <clocale>

using namespace grids;

TEST(GridConvert, EveryGridRoundTripsOverItsWholeRange)
{
    // Index to value and back must return the same index for every step, so no two neighbouring
    // grid values round onto one index.
    for (int i = 0; i < kFrequencyCount; ++i)
        EXPECT_EQ(FrequencyToIndex(IndexToFrequency(i)), i);
    for (int i = 0; i < kQCount; ++i)
        EXPECT_EQ(QToIndex(IndexToQ(i)), i);
    for (int i = 0; i < kGainCount; ++i)
        EXPECT_EQ(GainToIndex(IndexToGain(i)), i);
    for (int code = 0; code <= kVolumeCodeMax; ++code)
        EXPECT_EQ(DbToVolumeCode(VolumeCodeToDb(code)), code);
}

TEST(GridConvert, ExamplesOfTheConversions)
{
    // 100 Hz at index 70 and 1000 Hz at index 170 put 100 steps into that decade. 19 Hz and 30 kHz
    // fall outside 0 to 300 instead of being held to that range.
    EXPECT_EQ(FrequencyToIndex(20.0), 1);
    EXPECT_EQ(FrequencyToIndex(100.0), 70);
    EXPECT_EQ(FrequencyToIndex(1000.0), 170);
    EXPECT_EQ(FrequencyToIndex(20000.0), 300);
    EXPECT_LE(FrequencyToIndex(19.0), 0);
    EXPECT_GT(FrequencyToIndex(30000.0), 300);
    // Zero lies endlessly far down a logarithmic grid, so the int limit is returned, as
    // GainToIndex gives INT_MAX for 1e300.
    EXPECT_EQ(FrequencyToIndex(0.0), INT_MIN); // held, not undefined
    EXPECT_NEAR(IndexToFrequency(0), 19.686, 0.001);
    EXPECT_NEAR(IndexToFrequency(300), 20158.737, 0.001);

    EXPECT_EQ(GainToIndex(-1.15), 109);
    EXPECT_EQ(GainToIndex(-0.05), 120);
    EXPECT_EQ(GainToIndex(13.0), 250);
    EXPECT_EQ(GainToIndex(1e300), INT_MAX);

    // Below the grid the index goes negative, 0.3 giving -5, rather than stopping at 0.
    EXPECT_EQ(QToIndex(128.0), 100);
    EXPECT_EQ(QToIndex(1.0), 16);
    EXPECT_EQ(QToIndex(3.0), 35);
    EXPECT_EQ(QToIndex(0.71), 10);
    EXPECT_EQ(QToIndex(0.4), 0);
    EXPECT_EQ(QToIndex(0.3), -5);

    // One millisecond is 48 samples, and 0.02 ms is under one sample, giving 0. The four-argument
    // form holds the value to its bounds first, so NaN and ±1e300 end on a bound rather than on an
    // int limit.
    EXPECT_EQ(DelayToSamples(1.0, kDelayMs), 48);
    EXPECT_EQ(DelayToSamples(10.0, kDelayMetres), 1397);
    EXPECT_EQ(DelayToSamples(10.0, kDelayFeet), 425);
    EXPECT_EQ(DelayToSamples(0.02, kDelayMs), 0);
    EXPECT_EQ(DelayToSamples(1e12, kDelayMs), INT_MAX);
    // Held to a range while still a floating-point value.
    EXPECT_EQ(DelayToSamples(1e300, kDelayMs, 0, kDelayMaxSamples), kDelayMaxSamples);
    EXPECT_EQ(DelayToSamples(-1e300, kDelayFeet, 0, kDelayMaxSamples), 0);
    EXPECT_EQ(DelayToSamples(std::nan(""), kDelayMs, 0, kDelayMaxSamples), 0);
    EXPECT_EQ(DelayToSamples(10.0, kDelayMetres, 0, kDelayMaxSamples), 1397);
    // 680 ms at 48 samples per ms is 32640, which the test expects to be kDelayMaxSamples.
    EXPECT_EQ(DelayToSamples(680.0, kDelayMs, 0, kDelayMaxSamples), kDelayMaxSamples);

    // The volume code moves in 0.5 dB steps from -60 dB at 0 to -20 dB at 80, then in 0.1 dB
    // steps, so 280 is 0 dB and 400 is +12 dB.
    EXPECT_DOUBLE_EQ(VolumeCodeToDb(0), -60.0);
    EXPECT_DOUBLE_EQ(VolumeCodeToDb(80), -20.0);
    EXPECT_DOUBLE_EQ(VolumeCodeToDb(79), -20.5);
    EXPECT_DOUBLE_EQ(VolumeCodeToDb(280), 0.0);
    EXPECT_DOUBLE_EQ(VolumeCodeToDb(400), 12.0);

    EXPECT_EQ(RatioToIndex(2.2), 6);
    EXPECT_EQ(RatioToIndex(0.5), 0);
    EXPECT_EQ(RatioToIndex(20.0), 14);
    // Ratios above 20 map to kCompRatioLimit. A threshold position is the stored value less 180,
    // so -180 is stored as 0 and stored 220 is position 40.
    EXPECT_EQ(RatioToIndex(20.05), kCompRatioLimit);
    EXPECT_EQ(RatioToIndex(30.0), kCompRatioLimit);
    EXPECT_EQ(ThresholdPositionToStored(-180), 0);
    EXPECT_EQ(StoredToThresholdPosition(220), 40);
}

TEST(GridConvert, NumericText)
{
    // Empty text counts as numeric, a comma is accepted as separator and blanks around the number
    // are ignored. A unit suffix or a minus sign makes the text non-numeric.
    EXPECT_TRUE(IsNumericText(""));
    EXPECT_TRUE(IsNumericText("1,5"));
    EXPECT_TRUE(IsNumericText(" 12.5 "));
    EXPECT_FALSE(IsNumericText("12.5 ms"));
    EXPECT_FALSE(IsNumericText("-3"));
}

TEST(ValueText, TextsOfGainsDelaysAndDynamics)
{
    struct Gain
    {
        int position;
        const char* text;
    } gains[] = {{120, "+12.0dB"}, {0, "+0.0dB"},    {-1, "-0.1dB"},   {-199, "-19.9dB"},
                 {-200, "-20.0dB"}, {-201, "-20.5dB"}, {-280, "-60.0dB"}};
    // Gain positions are volume codes less 280: -200 is code 80 (-20.0 dB), and -201 drops by the
    // coarse 0.5 dB step to -20.5 dB.
    for (const Gain& g : gains)
        EXPECT_EQ(GainText(g.position), g.text) << g.position;
    EXPECT_EQ(VolumeCodeText(280), "+0.0dB");

    struct Delay
    {
        int samples;
        const char* ms;
        const char* m;
        const char* ft;
    } delays[] = {{0, "0.000 ms", "0.000 m", "0.000 ft"},
                  {1, "0.021 ms", "0.007 m", "0.023 ft"},
                  {96, "2.000 ms", "0.687 m", "2.254 ft"},
                  {480, "10.000 ms", "3.435 m", "11.270 ft"},
                  {32640, "680.000 ms", "233.580 m", "766.329 ft"}};
    // Samples are shown at 48 per millisecond, so 96 is 2.000 ms and 480 is 10.000 ms. Metres and
    // feet come from the same sample count with three decimals.
    for (const Delay& d : delays) {
        EXPECT_EQ(DelayText(d.samples, kDelayMs), d.ms);
        EXPECT_EQ(DelayText(d.samples, kDelayMetres), d.m);
        EXPECT_EQ(DelayText(d.samples, kDelayFeet), d.ft);
    }

    // Threshold text is half the position in dB with a sign, so -181 gives -90.5. Time text is the
    // stored value plus one, in ms. Ratio indices past the table read as Limit, and negative ones
    // read as the first entry.
    EXPECT_EQ(ThresholdText(40), "+20.0");
    EXPECT_EQ(ThresholdText(0), "+0.0");
    EXPECT_EQ(ThresholdText(-181), "-90.5");
    EXPECT_EQ(TimeText(0), "1ms");
    EXPECT_EQ(TimeText(2999), "3000ms");
    EXPECT_EQ(RatioText(6), "1:2.5");
    EXPECT_EQ(RatioText(14), "1:20.0");
    EXPECT_EQ(RatioText(15), "Limit");
    EXPECT_EQ(RatioText(99), "Limit"); // a value from outside is held to the table
    EXPECT_EQ(RatioText(-3), "1:1.0");
    // The signed value is right-aligned in a field of seven characters.
    EXPECT_EQ(FormatFixed(2.5L, 1, true, 7), "   +2.5");
}

TEST(ValueText, PointIsTheSeparatorInEveryLocale)
{
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    // The current locale name is copied into a string, since the pointer setlocale returns may be
    // overwritten by the next call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    bool tried = false;
    // Only locales that install and really use a comma are tried, so each run checks that the
    // texts keep a point.
    for (const char* name : locales) {
        if (!std::setlocale(LC_NUMERIC, name) || std::string(std::localeconv()->decimal_point) != ",")
            continue;
        tried = true;
        EXPECT_EQ(DelayText(96, kDelayMs), "2.000 ms") << name;
        EXPECT_EQ(GainText(-1), "-0.1dB") << name;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    // The skip comes after the restore, so no later test sees a changed locale.
    if (!tried)
        GTEST_SKIP() << "no locale with a decimal comma installed";
}
