/*
 * Checks the band response calculator against the analog prototypes taken through the bilinear
 * transform. The tests cover magnitude and phase curves for each plot type, values at the centre
 * and at both ends of the grid, neutral, unknown and degenerate settings, the mapping from EQ
 * types to plot types, the frequency grid, and the fast atan and log10 routines. Each band is
 * built by MakeBand and then read point by point against analog values at GridFrequency(i). The
 * tests pin GridFrequency at 1 Hz for point 0, at 1000.15 Hz for kCentre, and one grid step below
 * 48 kHz for the last point.
 */
#include "controls/curve/BandResponse.h"
#include "controls/curve/FastMath.h"

#include "AnalogPrototype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

using namespace curve;

namespace {

// The tolerance in dB for curve points compared with the analog prototype.
constexpr double kTolDb = 0.01;
// Grid point 2625 lies at 1000.15 Hz; a band tuned exactly there is
// evaluated right at its centre.
constexpr int kCentre = 2625;

// PhaseView is set before SetSectionParams because the tests read Curve straight after that call,
// so the curve must already be in the wanted view.
std::unique_ptr<LResponseBand> MakeBand(const analog::Filter& f, bool phase = false)
{
    auto band = std::make_unique<LResponseBand>();
    band->PhaseView = phase;
    // SetSectionParams takes the section coefficients as float, so the doubles of analog::Filter
    // are narrowed here.
    band->SetSectionParams(f.gain, f.f0, f.q, f.type, static_cast<float>(f.a), static_cast<float>(f.b));
    return band;
}

// First grid point at or above f.
int PointAt(double f)
{
    // The small offset keeps a frequency that lands on a grid point, up to rounding, on that
    // point. For example, if FrequencyToX returned 1750.0000000001 for a point's own frequency,
    // ceil alone would give 1751.
    return static_cast<int>(std::ceil(FrequencyToX(f) - 1e-9));
}

std::string Describe(const analog::Filter& f)
{
    return "type " + std::to_string(f.type) + " f0 " + std::to_string(f.f0) + " G " + std::to_string(f.gain) +
           " Q " + std::to_string(f.q) + " A " + std::to_string(f.a) + " B " + std::to_string(f.b);
}

// Every non-default case of analog::Prototype appears here at least once. The list mixes boost and
// cut, wide and very narrow Q, and corners from 40 Hz to 18 kHz. Each cut-filter section carries Q
// 0.05 together with its own a and b.
const analog::Filter kFilters[] = {
    {1, 1000.0, 6.0, 1.41},   {1, 1000.0, -6.0, 1.41},  {1, 63.0, 12.0, 4.0},     {1, 12000.0, -15.0, 0.4},
    {1, 500.0, 0.3, 128.0},   {2, 1000.0, 6.0, 0.71},   {2, 200.0, -9.0, 1.0},    {3, 1000.0, 6.0, 0.71},
    {3, 5000.0, -6.0, 0.71},  {3, 300.0, -12.0, 2.0},   {4, 1000.0, 0.0, 0.7071}, {4, 40.0, 0.0, 3.0},
    {5, 1000.0, 0.0, 0.7071}, {5, 18000.0, 0.0, 0.5},   {7, 800.0, 0.0, 1.0},     {8, 2000.0, 0.0, 1.0},
    {9, 2000.0, 0.0, 1.0},    {17, 1000.0, 0.0, 2.0},   {18, 1000.0, 0.0, 2.0},   {18, 150.0, 0.0, 0.4},
    {19, 1000.0, 0.0, 2.0},   {19, 7000.0, 0.0, 10.0},
    // cut-filter sections
    {11, 1000.0, 0.0, 0.05, 0.756}, {12, 1000.0, 0.0, 0.05, 0.7654}, {13, 250.0, 0.0, 0.05, 1.3617, 0.618},
    {14, 1000.0, 0.0, 0.05, 1.0},   {15, 90.0, 0.0, 0.05, 1.8478},   {16, 4000.0, 0.0, 0.05, 0.9996, 0.4772},
};

} // namespace

TEST(BandResponse, MagnitudeMatchesTheBilinearTransformOfTheAnalogPrototype)
{
    for (const analog::Filter& f : kFilters) {
        const auto band = MakeBand(f);
        int checked = 0;
        for (int i = 0; i < kCurvePoints; ++i) {
            const double expected = analog::MagnitudeDb(f, GridFrequency(i));
            if (expected < -150.0) // far down a cut filter's skirt only rounding is compared
                continue;
            ++checked;
            ASSERT_NEAR(band->Curve[static_cast<std::size_t>(i)], expected, kTolDb)
                << Describe(f) << " point " << i;
        }
        // Requiring more than 3000 compared points keeps a filter from passing only because most
        // of its points were skipped below -150 dB.
        EXPECT_GT(checked, 3000) << Describe(f);
    }
}

TEST(BandResponse, PeakReachesItsGainAtTheCentreAndIsFlatFarFromIt)
{
    struct Case
    {
        double gain, q;
    };
    for (const Case c : {Case{6.0, 1.41}, Case{-6.0, 1.41}, Case{15.0, 4.0}, Case{-15.0, 4.0}}) {
        const double gain = c.gain;
        // Tuning the peak to GridFrequency(kCentre) puts its centre exactly on a grid point. That
        // is why the gain there is held to 1e-9 and not to kTolDb.
        const auto band = MakeBand({1, GridFrequency(kCentre), gain, c.q});
        EXPECT_NEAR(band->Curve[kCentre], gain, 1e-9) << gain;
        // Below 20 Hz and above 30 kHz, even the Q 4 peak at 15 dB must have fallen back to within
        // kTolDb of 0 dB.
        for (int i = 0; i < PointAt(20.0); ++i)
            ASSERT_NEAR(band->Curve[static_cast<std::size_t>(i)], 0.0, kTolDb) << gain << " point " << i;
        for (int i = PointAt(30000.0); i < kCurvePoints; ++i)
            ASSERT_NEAR(band->Curve[static_cast<std::size_t>(i)], 0.0, kTolDb) << gain << " point " << i;
    }
}

TEST(BandResponse, ShelvesTendToZeroAndToTheirGain)
{
    for (double gain : {6.0, -6.0, 12.0}) {
        const auto low = MakeBand({2, 1000.0, gain, 0.71});
        // Curve.front() is the 1 Hz point and Curve.back() the point just below 48 kHz. Both lie
        // far enough from 1000 Hz that each shelf has reached its limit within kTolDb.
        EXPECT_NEAR(low->Curve.front(), gain, kTolDb);
        EXPECT_NEAR(low->Curve.back(), 0.0, kTolDb);
        const auto high = MakeBand({3, 1000.0, gain, 0.71});
        EXPECT_NEAR(high->Curve.front(), 0.0, kTolDb);
        EXPECT_NEAR(high->Curve.back(), gain, kTolDb);
    }
}

TEST(BandResponse, SecondOrderPassFiltersAreThreeDbDownAtTheCornerAndFallTwelveDbPerOctave)
{
    // 20 log10(0.7071)
    const double corner = 20.0 * std::log10(0.7071);
    const auto lowPass = MakeBand({5, GridFrequency(kCentre), 0.0, 0.7071});
    const auto highPass = MakeBand({4, GridFrequency(kCentre), 0.0, 0.7071});
    EXPECT_NEAR(corner, -3.01, 0.001);
    // At the corner the prewarped prototype is evaluated at s = j, where both second-order filters
    // have magnitude Q. With Q 0.7071 the result equals the corner value above to 1e-9.
    EXPECT_NEAR(lowPass->Curve[kCentre], corner, 1e-9);
    EXPECT_NEAR(highPass->Curve[kCentre], corner, 1e-9);

    // Far below the corner the high-pass falls 40 dB per decade of the
    // (prewarped) frequency, 12.04 dB per octave.
    const int a = PointAt(10.0), b = PointAt(20.0);
    // The f0 of WarpedOmega cancels in this ratio of two warped frequencies, so 1.0 gives the same
    // decades as the band's own corner would.
    const double decades = std::log10(analog::WarpedOmega(GridFrequency(b), 1.0) /
                                      analog::WarpedOmega(GridFrequency(a), 1.0));
    EXPECT_NEAR(highPass->Curve[static_cast<std::size_t>(b)] - highPass->Curve[static_cast<std::size_t>(a)],
                40.0 * decades, kTolDb);

    // And the low-pass far above it.
    const auto lowCorner = MakeBand({5, 2.0, 0.0, 0.7071});
    const int c = PointAt(300.0), d = PointAt(600.0);
    const double decadesUp = std::log10(analog::WarpedOmega(GridFrequency(d), 1.0) /
                                        analog::WarpedOmega(GridFrequency(c), 1.0));
    EXPECT_NEAR(lowCorner->Curve[static_cast<std::size_t>(d)] - lowCorner->Curve[static_cast<std::size_t>(c)],
                -40.0 * decadesUp, kTolDb);
}

TEST(BandResponse, BandPassReachesZeroAndBandStopDipsAtTheCentre)
{
    for (double q : {0.4, 2.0, 20.0}) {
        const auto bandPass = MakeBand({18, GridFrequency(kCentre), 0.0, q});
        // The band-pass prototype (s/Q)/(s²+s/Q+1) equals exactly 1 at s = j for every Q, so the
        // centre reads 0 dB and no point may rise above it.
        EXPECT_NEAR(bandPass->Curve[kCentre], 0.0, 1e-9) << q;
        for (double v : bandPass->Curve)
            ASSERT_LE(v, 1e-9) << q;
        // The band-stop is tuned to 1000 Hz, not to the grid point, so the centre point at 1000.15
        // Hz lies just beside the notch's zero. There the value is finite, and the test only asks
        // for it to lie below -40 dB.
        const auto bandStop = MakeBand({19, 1000.0, 0.0, q});
        EXPECT_LT(bandStop->Curve[kCentre], -40.0) << q;
    }
}

TEST(BandResponse, NeutralSettingsAreExactlyFlat)
{
    const analog::Filter neutral[] = {
        {1, 1000.0, 0.0, 1.41}, {3, 1000.0, 0.0, 0.4}, {2, 300.0, 0.0, 0.7}, {10, 1234.0, 9.0, 3.0, 2.0, 5.0}};
    for (const analog::Filter& f : neutral) {
        for (bool phase : {false, true}) {
            const auto band = MakeBand(f, phase);
            for (double v : band->Curve)
                ASSERT_EQ(v, 0.0) << Describe(f) << " phase " << phase;
        }
    }
}

TEST(BandResponse, CodesOutsideTheTableGiveAFlatCurveAndNoCoefficients)
{
    for (int type : {0, 6, 20, 99, -1}) {
        LResponseBand band;
        // A low-pass curve is set first, so a flat result proves that the unknown code cleared it
        // rather than leaving the old curve in place.
        band.SetBandParams(6.0, 1000.0, 1.0, 5); // leaves a low-pass behind
        band.SetBandParams(6.0, 1000.0, 1.0, type);
        for (double v : band.Curve)
            ASSERT_EQ(v, 0.0) << type;
        FilterCoefficients c;
        // b1 is seeded with 42 to show that a failed CalcBandCoefficients leaves the coefficients
        // as they were.
        c.b1 = 42.0;
        EXPECT_FALSE(CalcBandCoefficients(band, c));
        EXPECT_EQ(c.b1, 42.0);
    }
}

TEST(BandResponse, DegenerateParametersStayFinite)
{
    // A frequency of 0 puts an exact zero into a low-pass numerator, a Q of 0
    // divides by zero: neither may leave an infinity or a NaN in a curve.
    const analog::Filter degenerate[] = {{5, 0.0, 0.0, 0.7}, {1, 1000.0, 6.0, 0.0}, {11, 1000.0, 0.0, 0.05, 0.0}};
    for (const analog::Filter& f : degenerate) {
        for (bool phase : {false, true}) {
            const auto band = MakeBand(f, phase);
            for (double v : band->Curve)
                ASSERT_TRUE(std::isfinite(v)) << Describe(f) << " phase " << phase;
        }
    }
    // The zero in the low-pass numerator must come out as the curve's floor, -kCurveLimitDb, and
    // not as minus infinity.
    EXPECT_EQ(MakeBand({5, 0.0, 0.0, 0.7})->Curve[100], -kCurveLimitDb);
}

TEST(BandResponse, PhaseIsThePrototypesPhaseOnTheSideEachTypeShows)
{
    // Every phase curve agrees with the prototype's phase up to whole half
    // turns (18 units); where the filter's true phase is known to lie in one
    // half turn, the curve shows exactly that.
    for (const analog::Filter& f : kFilters) {
        const auto band = MakeBand(f, true);
        for (int i = 0; i < kCurvePoints; ++i) {
            const double value = band->Curve[static_cast<std::size_t>(i)];
            const double truePhase = analog::PhaseUnits(f, GridFrequency(i));
            // The distance from the prototype's phase is measured in half turns (18 units of 10
            // degrees). It must be a whole number, and the shown value must stay within -18..18.
            const double turns = (value - truePhase) / 18.0;
            ASSERT_NEAR(turns, std::round(turns), 1e-6) << Describe(f) << " point " << i;
            ASSERT_GE(value, -18.0 - 1e-9);
            ASSERT_LE(value, 18.0 + 1e-9);
        }
    }

    struct Case
    {
        analog::Filter f;
        double lo, hi; // where the shown phase must lie
    };
    const Case ranges[] = {
        {{4, 1000.0, 0.0, 0.7071}, 0.0, 18.0},          {{15, 500.0, 0.0, 0.05, 0.7654}, 0.0, 18.0},
        {{16, 500.0, 0.0, 0.05, 1.3617, 0.618}, 0.0, 18.0}, {{5, 1000.0, 0.0, 0.7071}, -18.0, 0.0},
        {{12, 500.0, 0.0, 0.05, 1.8478}, -18.0, 0.0},   {{13, 500.0, 0.0, 0.05, 0.9996, 0.4772}, -18.0, 0.0},
        {{7, 800.0, 0.0, 1.0}, -18.0, 0.0},
    };
    for (const Case& c : ranges) {
        const auto band = MakeBand(c.f, true);
        for (int i = 0; i < kCurvePoints; ++i) {
            const double v = band->Curve[static_cast<std::size_t>(i)];
            ASSERT_GE(v, c.lo) << Describe(c.f) << " point " << i;
            ASSERT_LE(v, c.hi) << Describe(c.f) << " point " << i;
            // Within its half turn the shown value is the true phase itself.
            double truePhase = analog::PhaseUnits(c.f, GridFrequency(i));
            // arg returns values in (-18, 18], so a high-pass phase just past +180 degrees comes
            // back near -18. Adding a full turn (36 units) moves it to the top of its 0..18 range.
            if (truePhase < c.lo - 1e-6)
                truePhase += 36.0;
            ASSERT_NEAR(v, truePhase, 1e-6) << Describe(c.f) << " point " << i;
        }
    }

    // The second-order all-pass turns through a full circle: below its centre
    // it shows 0..-18, above it the rest of the turn moved up by 36 units.
    const analog::Filter allPass{17, 1000.0, 0.0, 2.0};
    const auto band = MakeBand(allPass, true);
    for (int i = 0; i < kCurvePoints; ++i) {
        const double f = GridFrequency(i);
        double truePhase = analog::PhaseUnits(allPass, f);
        if (truePhase > 0.0)
            truePhase -= 36.0; // the prototype's phase runs from 0 to -360 degrees
        // Above the centre the shown value is the true phase plus a full turn. Just above 1000 Hz,
        // a true -18 shows as +18, and far above it a true -36 shows as 0.
        const double shown = f > 1000.0 ? truePhase + 36.0 : truePhase;
        ASSERT_NEAR(band->Curve[static_cast<std::size_t>(i)], shown, 1e-6) << "point " << i;
    }
}

TEST(BandResponse, EqTypesMapToPlotTypesAndOutOfRangeTypesAreClamped)
{
    // EQ type codes 0..kEqTypeCount-1 map to these plot types in order. The second argument set to
    // true turns every code into Flat.
    const int expected[] = {1, 2, 3, 5, 4, 7, 17, 18, 19};
    for (int t = 0; t < kEqTypeCount; ++t) {
        EXPECT_EQ(EqTypeToPlotType(t), expected[t]) << t;
        EXPECT_EQ(EqTypeToPlotType(t, true), plottype::Flat) << t;
    }
    // Codes above the range clamp to the last entry (BandStop), and negative codes clamp to the
    // first (Peak).
    EXPECT_EQ(EqTypeToPlotType(12), plottype::BandStop);
    EXPECT_EQ(EqTypeToPlotType(255), plottype::BandStop);
    EXPECT_EQ(EqTypeToPlotType(-3), plottype::Peak);
}

TEST(BandResponse, GridRunsFromOneHertzTowardsFortyEightKilohertz)
{
    EXPECT_DOUBLE_EQ(GridFrequency(0), 1.0);
    EXPECT_NEAR(GridFrequency(kCentre), 1000.15, 0.01);
    // The last point is one step below 48 kHz, which fits steps of a factor 48000^(1/4096)
    // starting at 1 Hz.
    EXPECT_NEAR(GridFrequency(kCurvePoints - 1), 48000.0 / std::pow(48000.0, 1.0 / 4096), 1e-6);
    // 1000 Hz falls between points 2624 and 2625, which is why kCentre, point 2625, lies at
    // 1000.15 Hz.
    EXPECT_NEAR(FrequencyToX(1000.0), 2624.945, 0.001);
    EXPECT_NEAR(FrequencyToX(GridFrequency(1750)), 1750.0, 1e-9);
}

TEST(BandResponse, FastAtanAgreesWithTheLibraryEverywhere)
{
    // Two units in the last place of the library's result: far below what
    // moves a phase curve by a pixel (a unit of 10 degrees is several pixels).
    const auto expectClose = [](double x) {
        const double exact = std::atan(x);
        ASSERT_NEAR(FastAtan(x), exact, 4.5e-16 * std::abs(exact)) << x;
    };
    // Besides the ends of the double range (the smallest subnormal and the largest finite value),
    // 0.66 and 2.41421356237309504880 are each tested together with the doubles directly beside
    // them.
    const double samples[] = {0.66, std::nextafter(0.66, 1.0), std::nextafter(0.66, 0.0), 2.41421356237309504880,
                              std::nextafter(2.41421356237309504880, 3.0), 1.0, 1e-300, 4.9e-324, 1.7976931348623157e308,
                              1e-8, 1e8};
    for (double x : samples) {
        expectClose(x);
        expectClose(-x);
    }
    // This geometric sweep, with steps of 0.11%, covers about 126000 magnitudes for each sign.
    for (double x = 1e-30; x < 1e30; x *= 1.0011) {
        expectClose(x);
        expectClose(-x);
    }
    // The bit patterns are compared because 0.0 == -0.0 holds, so only bit_cast shows that the
    // sign of zero is kept.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(FastAtan(0.0)), std::bit_cast<std::uint64_t>(0.0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(FastAtan(-0.0)), std::bit_cast<std::uint64_t>(-0.0));
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FastAtan(kInfinity), std::atan(kInfinity));
    EXPECT_EQ(FastAtan(-kInfinity), std::atan(-kInfinity));
    EXPECT_TRUE(std::isnan(FastAtan(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(FastAtan(-std::numeric_limits<double>::quiet_NaN())));
}

TEST(BandResponse, FastLogAgreesWithTheLibraryAcrossItsDomain)
{
    const double samples[] = {1.0, 1.4142135623730950, 1.4142135623730951, 1.4142135623730952, 0.7071067811865475,
                              2.0, 0.5, 3.0, 1e-300, 2.2250738585072014e-308, 1.7976931348623157e308, 123456.789,
                              1e-17, 0.999999999999, 1.000000000001};
    for (double x : samples) {
        // For every sample, OutsideFastLog must report 0, meaning FastLog10 handles the input
        // itself. The error bound is relative to the size of the result, but never tighter than
        // 1e-12.
        ASSERT_EQ(OutsideFastLog(std::bit_cast<std::uint64_t>(x)), 0u) << x;
        EXPECT_NEAR(FastLog10(x), std::log10(x), 1e-12 * std::max(1.0, std::abs(std::log10(x)))) << x;
    }
    for (double x = 1e-40; x < 1e40; x *= 1.0137)
        ASSERT_NEAR(FastLog10(x), std::log10(x), 1e-11) << x;
    EXPECT_EQ(FastLog10(1.0), 0.0);

    // Zeros, negatives, subnormals (4.9e-324 and 1e-310), infinities and NaN must all be reported
    // as outside the fast path.
    const double outside[] = {0.0, -0.0, -1.0, 4.9e-324, 1e-310, INFINITY, -INFINITY, NAN};
    for (double x : outside)
        EXPECT_NE(OutsideFastLog(std::bit_cast<std::uint64_t>(x)), 0u) << x;
}
