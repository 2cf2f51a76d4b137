/*
 * Checks the peqtext conversions between Hz, dB and Q values, their grid positions and their
 * display texts. It covers round trips over whole grids, snapping versus truncation, clamping of
 * out-of-range input and parsing of typed text. Frequency positions step by 1/30 octave from 1000
 * Hz at position 0, so position -1 is 1000 x 2^(-1/30) = 977.2 Hz.
 */
#include "controls/PeqValueText.h"
#include "model/ValueGrids.h"

#include <gtest/gtest.h>

using namespace peqtext;

TEST(PeqValueText, FrequencySnappingAndTexts)
{
    struct Case {
        double hz;
        int position;
        const char* text;
    };
    // The text is made from the snapped grid frequency, not the input. For example, 100 Hz snaps
    // to position -100 and prints as 99.2Hz, and 20000 Hz snaps to position 130, which is 20158.7
    // Hz and prints as 20.16KHz.
    for (const Case& c : {Case{1000, 0, "1.00KHz"}, Case{20, -169, "20.1Hz"}, Case{20000, 130, "20.16KHz"},
                          Case{100, -100, "99.2Hz"}, Case{3777, 57, "3.73KHz"}, Case{19.686, -170, "19.7Hz"},
                          Case{977.2, -1, "977.2Hz"}}) {
        const int p = SnapFrequencyPosition(c.hz);
        EXPECT_EQ(p, c.position) << c.hz;
        EXPECT_EQ(FrequencyText(FrequencyOfPosition(p)), QString::fromLatin1(c.text)) << c.hz;
    }
    EXPECT_NEAR(FrequencyOfPosition(130), 20158.7, 0.05);
    EXPECT_NEAR(FrequencyOfPosition(-170), 19.686, 0.0005);
    // Nonsense in, a grid end out (no undefined conversion).
    EXPECT_EQ(SnapFrequencyPosition(0.0), kFreqPosMin);
    EXPECT_EQ(SnapFrequencyPosition(-5.0), kFreqPosMin);
    EXPECT_EQ(SnapFrequencyPosition(1e300), kFreqPosMax);
}

TEST(PeqValueText, EveryGridFrequencySnapsToItself)
{
    for (int p = kFreqPosMin; p <= kFreqPosMax; ++p) {
        EXPECT_EQ(SnapFrequencyPosition(FrequencyOfPosition(p)), p);
        // Casting to float checks that single-precision rounding of a grid frequency does not move
        // it to a neighbouring position.
        EXPECT_EQ(SnapFrequencyPosition(static_cast<float>(FrequencyOfPosition(p))), p) << "single precision";
        EXPECT_EQ(SnapFrequencyPositionLegacy(FrequencyOfPosition(p)), p);
    }
}

TEST(PeqValueText, GainSnapping)
{
    struct Case {
        double db;
        int whole; // whole-band write
        int trunc; // single gain write
    };
    // Positions are tenths of a dB. SnapGainPosition rounds, so 0.26 gives 3, while
    // TruncGainPosition truncates toward zero, so 0.26 gives 2. Exactly 0.25 gives 2 in both.
    for (const Case& c : {Case{-2.9, -29, -29}, Case{2.9, 29, 29}, Case{0.26, 3, 2}, Case{-0.26, -3, -2},
                          Case{0.25, 2, 2}, Case{-0.25, -2, -2}, Case{0.29, 3, 2}, Case{-0.29, -3, -2}}) {
        EXPECT_EQ(SnapGainPosition(c.db), c.whole) << c.db;
        EXPECT_EQ(TruncGainPosition(c.db, 10.0), c.trunc) << c.db;
    }
    for (int k = -120; k <= 120; ++k) {
        // Gain index k + 120 maps to position k, so index 91 is -29, which matches the -2.9dB text
        // checked below.
        EXPECT_EQ(SnapGainPosition(grids::IndexToGain(k + 120)), k);
        EXPECT_EQ(TruncGainPosition(k * 0.1, 10.0), k);
    }
    EXPECT_EQ(GainText(-2.9), "-2.9dB");
    EXPECT_EQ(GainText(0.0), "0dB");
    // Negative zero prints without a sign.
    EXPECT_EQ(GainText(-0.0), "0dB");
    EXPECT_EQ(GainText(12), "12dB");
    EXPECT_EQ(GainText(grids::IndexToGain(91)), "-2.9dB");
}

TEST(PeqValueText, FrequencyToIndex)
{
    EXPECT_EQ(PeqFrequencyToIndex(1000, false), 170);
    // With true as the second argument, the result is 170 even for 1 Hz.
    EXPECT_EQ(PeqFrequencyToIndex(1, true), 170);
    EXPECT_EQ(PeqFrequencyToIndex(20000, false), 300);
    // Frequencies above 20000 Hz clamp to index 300, and frequencies below the grid clamp to 0.
    EXPECT_EQ(PeqFrequencyToIndex(30000, false), 300);
    EXPECT_EQ(PeqFrequencyToIndex(10, false), 0);
    EXPECT_EQ(PeqFrequencyToIndex(0, false), 0);
    // A position with a fraction of exactly one half is not rounded up:
    // 1000 x 2^(0.5/30) is 0.5 above index 170 (to rounding).
    const double half = 1000.0 * std::pow(2.0, 0.5 / 30.0);
    // Scaling by 0.999999 and 1.000001 puts the input just below and just above the half-step
    // boundary.
    EXPECT_EQ(PeqFrequencyToIndex(half * 0.999999, false), 170);
    EXPECT_EQ(PeqFrequencyToIndex(half * 1.000001, false), 171);
}

TEST(PeqValueText, QTexts)
{
    EXPECT_EQ(QText(0.4), "0.40");
    EXPECT_EQ(QText(1.26), "1.26");
    EXPECT_EQ(QText(10.1), "10.10");
    EXPECT_EQ(QText(static_cast<float>(10.1)), "10.10");
    EXPECT_EQ(QText(128), "128.00");
    // The fraction is truncated, results are clamped to 0..100, and NaN gives 0.
    EXPECT_EQ(QPositionOfIndex(20.7), 20);
    EXPECT_EQ(QPositionOfIndex(-3), 0);
    EXPECT_EQ(QPositionOfIndex(250), 100);
    EXPECT_EQ(QPositionOfIndex(std::nan("")), 0);
}

TEST(PeqValueText, LeadingNumber)
{
    // Only a leading number with a period decimal is read. A comma or a trailing minus ends the
    // parse, and text that starts with a comma gives 0.
    EXPECT_DOUBLE_EQ(LeadingNumber("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("3-"), 3.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(LeadingNumber(".5"), 0.5);
    EXPECT_DOUBLE_EQ(LeadingNumber(",5"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("12.41"), 12.41);
}
