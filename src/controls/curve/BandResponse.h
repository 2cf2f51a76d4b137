#pragma once

// Response of one band slot: a digital biquad (bilinear transform at 96 kHz,
// corner prewarped) evaluated on the fixed 4096-point logarithmic grid.

#include "controls/curve/CurveBuffer.h"

#include <array>
#include <cstdint>
#include <optional>

namespace curve {

// Every curve point i stands for 48000^(i/4096) Hz.
double GridFrequency(int i);
// X position on the 4096-point axis of a frequency.
double FrequencyToX(double frequencyHz);

// Plot type codes of a band slot.
namespace plottype {
constexpr int Peak = 1;
constexpr int LowShelf = 2;
constexpr int HighShelf = 3;
constexpr int HighPass2 = 4;
constexpr int LowPass2 = 5;
constexpr int AllPass1 = 7;
constexpr int LowPass1 = 8;
constexpr int HighPass1 = 9;
constexpr int Flat = 10;
constexpr int LowPassSection1 = 11;  // 1 / (A s + 1)
constexpr int LowPassSection2 = 12;  // 1 / (s^2 + A s + 1)
constexpr int LowPassSectionB = 13;  // 1 / (B s^2 + A s + 1)
constexpr int HighPassSection1 = 14; // s / (s + A)
constexpr int HighPassSection2 = 15; // s^2 / (s^2 + A s + 1)
constexpr int HighPassSectionB = 16; // s^2 / (s^2 + A s + B)
constexpr int AllPass2 = 17;
constexpr int BandPass = 18;
constexpr int BandStop = 19;
} // namespace plottype

// The band editor's EQ types 0-8 (peak, low shelf, high shelf, low-pass,
// high-pass, all-pass 1 and 2, band-pass, band-stop) as plot type codes.
constexpr int kEqTypeCount = 9;
constexpr std::array<int, kEqTypeCount> EqTypeToPlotTypeTable = {1, 2, 3, 5, 4, 7, 17, 18, 19};

// EQ types outside 0-8 (from a dump or a file) are clamped to the table; a
// bypassed band is drawn flat.
int EqTypeToPlotType(int eqType, bool bypassed = false);

// The parameters a band's curve was computed from, with the curve's version
// right after: while both still hold, computing it again would give the same points.
struct CurveKey
{
    int Type = 0;
    double Frequency = 0.0, Gain = 0.0, Q = 0.0;
    float SectionA = 0.0f, SectionB = 0.0f;
    bool PhaseView = false;
    std::uint64_t Version = 0;
    bool operator==(const CurveKey&) const = default;
};

// One band slot of the curve calculator.
struct LResponseBand
{
    float SectionA = 0.0f; // section coefficient of the cut-filter types 11-16
    float SectionB = 0.0f; // second coefficient of the types 13 and 16
    bool PhaseView = false;
    int Type = plottype::HighShelf;
    double Frequency = 1000.0; // Hz
    double Gain = 0.0;         // dB
    double Q = 0.4;            // the Q value itself, not its grid index
    // dB in the magnitude view; units of 10 degrees in the phase view.
    CurveBuffer Curve;
    // Set by CalcBandResponse; a load shows most bands as they were.
    std::optional<CurveKey> ComputedFrom;

    void SetBandParams(double gain, double frequencyHz, double q, int type);
    void SetSectionParams(double gain, double frequencyHz, double q, int type, float sectionA, float sectionB);
    // Stores the parameters without recomputing Curve; for a caller that
    // writes the curve itself straight after.
    void StoreSectionParams(double gain, double frequencyHz, double q, int type, float sectionA, float sectionB);
};

// b0 b1 b2 / a0 a1 a2, already divided by the normalising term (a0 = 1).
struct FilterCoefficients
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0;
    double a0 = 1.0, a1 = 0.0, a2 = 0.0;
};

// Fills `out` for the band's type and returns true; for a code outside the
// table returns false and leaves `out` alone.
bool CalcBandCoefficients(const LResponseBand& band, FilterCoefficients& out);

// Recomputes band.Curve from its parameters. A code outside the table gives
// a flat curve.
void CalcBandResponse(LResponseBand& band);
// Whether band.Curve is what CalcBandResponse would give for its parameters
// as they stand, as far as the band knows.
bool CurveIsCurrent(const LResponseBand& band);
// For a caller that gave band.Curve the points of another band with the same
// parameters: CalcBandResponse then keeps them.
void MarkCurveCurrent(LResponseBand& band);

// What stands in a curve where the response has no finite value (an exact
// zero of the numerator or denominator), so sums and pixel mapping stay finite.
constexpr double kCurveLimitDb = 1000.0;

} // namespace curve
