#include "controls/curve/BandResponse.h"

#include "controls/curve/FastMath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace curve {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSampleRate = 96000.0;
constexpr double kNyquist = kSampleRate / 2.0;
constexpr double kPhaseUnitsPerRadian = 18.0 / kPi;

// e^(-jw) and e^(-j2w) of every grid point, and the point's frequency as the
// phase correction of the second-order all-pass compares it. The grid never
// changes, so it is computed once instead of on every curve.
struct GridTables
{
    alignas(64) double c1[kCurvePoints];
    alignas(64) double s1[kCurvePoints];
    alignas(64) double c2[kCurvePoints];
    alignas(64) double s2[kCurvePoints];
    alignas(64) double hz[kCurvePoints];

    GridTables()
    {
        for (int i = 0; i < kCurvePoints; ++i) {
            const double w = kPi * GridFrequency(i) / kNyquist;
            c1[i] = std::cos(-w);
            s1[i] = std::sin(-w);
            c2[i] = std::cos(-2.0 * w);
            s2[i] = std::sin(-2.0 * w);
            hz[i] = w * kNyquist / kPi;
        }
    }
};

const GridTables& Grid()
{
    static const GridTables tables;
    return tables;
}

// An exact zero of N or D gives an infinity (or 0/0 a NaN); curves carry a
// finite stand-in so that sums and the plot's pixel mapping stay defined.
double Finite(double v)
{
    if (std::isfinite(v))
        return v;
    if (std::isnan(v))
        return 0.0;
    return v > 0.0 ? kCurveLimitDb : -kCurveLimitDb;
}

// Calls body(i, N, D) with N and D of the transfer function at every grid
// point. The coefficients and tables go in as plain locals: the vectoriser
// gives up on the same sums written with the members of the shared tables.
// Always inlined, so that each build of its caller has its loop in it.
template <typename Body>
[[gnu::always_inline]] inline void ForEachPoint(const FilterCoefficients& c, Body body)
{
    const GridTables& g = Grid();
    const double b0 = c.b0, b1 = c.b1, b2 = c.b2, a0 = c.a0, a1 = c.a1, a2 = c.a2;
    const double* __restrict c1 = g.c1;
    const double* __restrict s1 = g.s1;
    const double* __restrict c2 = g.c2;
    const double* __restrict s2 = g.s2;
    for (int i = 0; i < kCurvePoints; ++i) {
        const double nRe = b0 + b1 * c1[i] + b2 * c2[i];
        const double nIm = b1 * s1[i] + b2 * s2[i];
        const double dRe = a0 + a1 * c1[i] + a2 * c2[i];
        const double dIm = a1 * s1[i] + a2 * s2[i];
        body(i, nRe, nIm, dRe, dIm);
    }
}

// |N|^2 / |D|^2 into out.
void PowerRatios(const FilterCoefficients& c, double* __restrict out)
{
    ForEachPoint(c, [out](int i, double nRe, double nIm, double dRe, double dIm) {
        out[i] = (nRe * nRe + nIm * nIm) / (dRe * dRe + dIm * dIm);
    });
}

// Magnitude in dB of N/D over the whole grid: 20 log10(|N| / |D|) =
// 10 log10(|N|^2 / |D|^2). The loops stay free of calls and branches so that
// the compiler can run them on vector registers; the rare curve that reaches
// an exact zero or an overflow takes the library's log10 instead.
// Built twice where the compiler can: for processors with AVX2 (four points
// a register instead of two), picked at load time, and for any other. Every
// point takes the same operations in the same order either way (no fused
// multiply-add), so both give the same bits.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void MagnitudeCurve(const FilterCoefficients& c, double* __restrict out)
{
    PowerRatios(c, out);
    std::uint64_t outsideFastLog = 0;
    for (int i = 0; i < kCurvePoints; ++i)
        outsideFastLog |= OutsideFastLog(std::bit_cast<std::uint64_t>(out[i]));
    if (outsideFastLog == 0) {
        for (int i = 0; i < kCurvePoints; ++i)
            out[i] = 10.0 * FastLog10(out[i]);
    } else {
        for (int i = 0; i < kCurvePoints; ++i)
            out[i] = Finite(10.0 * std::log10(out[i]));
    }
}

// Phase of N/D folded into -9..+9 units by the arctangent of q/p. Built for
// AVX2 as well, as the magnitude is.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void PhaseCurve(const FilterCoefficients& c, double* __restrict out)
{
    ForEachPoint(c, [out](int i, double nRe, double nIm, double dRe, double dIm) {
        const double p = nRe * dRe + nIm * dIm;
        const double q = nIm * dRe - nRe * dIm;
        out[i] = kPhaseUnitsPerRadian * FastAtan(q / p);
    });
}

// Brings the arctangent's half-turn range onto the side where each filter's
// phase really lies.
void CorrectPhase(const LResponseBand& band, double* curve)
{
    const GridTables& g = Grid();
    const double gain = band.Gain;
    switch (band.Type) {
    case plottype::HighPass2:
    case plottype::HighPassSection2:
    case plottype::HighPassSectionB:
        for (int i = 0; i < kCurvePoints; ++i)
            if (curve[i] < 0.0)
                curve[i] += 18.0;
        break;
    case plottype::LowPass2:
    case plottype::LowPassSection2:
    case plottype::LowPassSectionB:
    case plottype::AllPass1:
        for (int i = 0; i < kCurvePoints; ++i)
            if (curve[i] > 0.0)
                curve[i] -= 18.0;
        break;
    case plottype::AllPass2:
        for (int i = 0; i < kCurvePoints; ++i) {
            if (curve[i] > 0.0)
                curve[i] -= 18.0;
            if (g.hz[i] > band.Frequency)
                curve[i] += 18.0;
        }
        break;
    case plottype::LowShelf:
        for (int i = 0; i < kCurvePoints; ++i) {
            if (gain > 0.0 && curve[i] > 0.0)
                curve[i] -= 18.0;
            if (gain < 0.0 && curve[i] < 0.0)
                curve[i] += 18.0;
        }
        break;
    case plottype::HighShelf:
        for (int i = 0; i < kCurvePoints; ++i) {
            if (gain > 0.0 && curve[i] < 0.0)
                curve[i] += 18.0;
            if (gain < 0.0 && curve[i] > 0.0)
                curve[i] -= 18.0;
        }
        break;
    default:
        break;
    }
}

} // namespace

namespace {
void ComputeBandResponse(LResponseBand& band);
} // namespace

double GridFrequency(int i)
{
    return std::pow(10.0, i * std::log10(48000.0) / kCurvePoints);
}

double FrequencyToX(double frequencyHz)
{
    return kCurvePoints * std::log10(frequencyHz) / std::log10(48000.0);
}

int EqTypeToPlotType(int eqType, bool bypassed)
{
    if (bypassed)
        return plottype::Flat;
    const int index = std::clamp(eqType, 0, kEqTypeCount - 1);
    return EqTypeToPlotTypeTable[static_cast<std::size_t>(index)];
}

void LResponseBand::SetBandParams(double gain, double frequencyHz, double q, int type)
{
    Gain = gain;
    Frequency = frequencyHz;
    Q = q;
    Type = type;
    CalcBandResponse(*this);
}

void LResponseBand::StoreSectionParams(double gain, double frequencyHz, double q, int type, float sectionA,
                                       float sectionB)
{
    Gain = gain;
    Frequency = frequencyHz;
    Q = q;
    Type = type;
    SectionA = sectionA;
    SectionB = sectionB;
}

void LResponseBand::SetSectionParams(double gain, double frequencyHz, double q, int type, float sectionA,
                                     float sectionB)
{
    StoreSectionParams(gain, frequencyHz, q, type, sectionA, sectionB);
    CalcBandResponse(*this);
}

bool CalcBandCoefficients(const LResponseBand& band, FilterCoefficients& out)
{
    const double K = std::tan(kPi * band.Frequency / kSampleRate);
    const double KK = K * K;
    const double G = band.Gain;
    const double V = G >= 0.0 ? std::pow(10.0, G / 20.0) : std::pow(10.0, -G / 20.0);
    const double sqrtV = std::sqrt(V);
    const double Q = band.Q;
    const double A = band.SectionA;
    const double B = band.SectionB;

    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double d = 1.0;

    switch (band.Type) {
    case plottype::Peak:
        if (G >= 0.0) {
            d = 1 + K / Q + KK;
            b0 = (1 + V * K / Q + KK) / d;
            b1 = 2 * (KK - 1) / d;
            b2 = (1 - V * K / Q + KK) / d;
            a1 = b1;
            a2 = (1 - K / Q + KK) / d;
        } else {
            d = 1 + V * K / Q + KK;
            b0 = (1 + K / Q + KK) / d;
            b1 = 2 * (KK - 1) / d;
            b2 = (1 - K / Q + KK) / d;
            a1 = b1;
            a2 = (1 - V * K / Q + KK) / d;
        }
        break;
    case plottype::LowShelf:
        if (G >= 0.0) {
            d = 1 + K / Q + KK;
            b0 = (1 + sqrtV * K / Q + V * KK) / d;
            b1 = 2 * (V * KK - 1) / d;
            b2 = (1 - sqrtV * K / Q + V * KK) / d;
            a1 = 2 * (KK - 1) / d;
            a2 = (1 - K / Q + KK) / d;
        } else {
            d = 1 + sqrtV * K / Q + V * KK;
            b0 = (1 + K / Q + KK) / d;
            b1 = 2 * (KK - 1) / d;
            b2 = (1 - K / Q + KK) / d;
            a1 = 2 * (V * KK - 1) / d;
            a2 = (1 - sqrtV * K / Q + V * KK) / d;
        }
        break;
    case plottype::HighShelf:
        if (G >= 0.0) {
            d = 1 + K / Q + KK;
            b0 = (V + sqrtV * K / Q + KK) / d;
            b1 = 2 * (KK - V) / d;
            b2 = (V - sqrtV * K / Q + KK) / d;
            a1 = 2 * (KK - 1) / d;
            a2 = (1 - K / Q + KK) / d;
        } else {
            // Numerator and denominator have their own normalising terms.
            const double d1 = V + sqrtV * K / Q + KK;
            const double d2 = 1 + K / (sqrtV * Q) + KK / V;
            b0 = (1 + K / Q + KK) / d1;
            b1 = 2 * (KK - 1) / d1;
            b2 = (1 - K / Q + KK) / d1;
            a1 = 2 * (KK / V - 1) / d2;
            a2 = (1 - K / (sqrtV * Q) + KK / V) / d2;
        }
        break;
    case plottype::HighPass2:
        d = 1 + K / Q + KK;
        b0 = 1 / d;
        b1 = -2 / d;
        b2 = 1 / d;
        a1 = 2 * (KK - 1) / d;
        a2 = (1 - K / Q + KK) / d;
        break;
    case plottype::LowPass2:
        d = 1 + K / Q + KK;
        b0 = KK / d;
        b1 = 2 * KK / d;
        b2 = KK / d;
        a1 = 2 * (KK - 1) / d;
        a2 = (1 - K / Q + KK) / d;
        break;
    case plottype::AllPass1: {
        const double c = (K - 1) / (K + 1);
        b0 = c;
        b1 = 1;
        a1 = c;
        break;
    }
    case plottype::LowPass1:
        d = 1 + K;
        b0 = K / d;
        b1 = K / d;
        a1 = (K - 1) / d;
        break;
    case plottype::HighPass1:
        d = 1 + K;
        b0 = -1 / d;
        b1 = 1 / d;
        a1 = (K - 1) / d;
        break;
    case plottype::Flat:
        b0 = 1;
        break;
    case plottype::LowPassSection1: {
        const double k = K / A;
        d = 1 + k;
        b0 = k / d;
        b1 = k / d;
        a1 = (k - 1) / d;
        break;
    }
    case plottype::LowPassSection2:
        d = 1 + A * K + KK;
        b0 = KK / d;
        b1 = 2 * KK / d;
        b2 = KK / d;
        a1 = 2 * (KK - 1) / d;
        a2 = (1 - A * K + KK) / d;
        break;
    case plottype::LowPassSectionB: {
        const double m = KK / B;
        const double n = (A / B) * K;
        d = 1 + n + m;
        b0 = m / d;
        b1 = 2 * m / d;
        b2 = m / d;
        a1 = 2 * (m - 1) / d;
        a2 = (1 - n + m) / d;
        break;
    }
    case plottype::HighPassSection1:
        d = 1 + A * K;
        b0 = 1 / d;
        b1 = -1 / d;
        a1 = (A * K - 1) / d;
        break;
    case plottype::HighPassSection2:
        d = 1 + A * K + KK;
        b0 = 1 / d;
        b1 = -2 / d;
        b2 = 1 / d;
        a1 = 2 * (KK - 1) / d;
        a2 = (1 - A * K + KK) / d;
        break;
    case plottype::HighPassSectionB:
        d = 1 + A * K + B * KK;
        b0 = 1 / d;
        b1 = -2 / d;
        b2 = 1 / d;
        a1 = 2 * (B * KK - 1) / d;
        a2 = (1 - A * K + B * KK) / d;
        break;
    case plottype::AllPass2:
        d = 1 + K / Q + KK;
        b0 = (1 - K / Q + KK) / d;
        b1 = 2 * (KK - 1) / d;
        b2 = 1;
        a1 = b1;
        a2 = (1 - K / Q + KK) / d;
        break;
    case plottype::BandPass:
        d = Q + K + Q * KK;
        b0 = K / d;
        b1 = 0;
        b2 = -K / d;
        a1 = 2 * Q * (KK - 1) / d;
        a2 = (Q - K + Q * KK) / d;
        break;
    case plottype::BandStop:
        d = Q + K + Q * KK;
        b0 = Q * (1 + KK) / d;
        b1 = 2 * Q * (KK - 1) / d;
        b2 = b0;
        a1 = b1;
        a2 = (Q - K + Q * KK) / d;
        break;
    default:
        return false;
    }

    out.b0 = b0;
    out.b1 = b1;
    out.b2 = b2;
    out.a0 = 1.0;
    out.a1 = a1;
    out.a2 = a2;
    return true;
}

namespace {
CurveKey KeyOf(const LResponseBand& band)
{
    return {band.Type,     band.Frequency, band.Gain,      band.Q,
            band.SectionA, band.SectionB,  band.PhaseView, band.Curve.Version()};
}
} // namespace

bool CurveIsCurrent(const LResponseBand& band)
{
    return band.ComputedFrom == KeyOf(band);
}

void MarkCurveCurrent(LResponseBand& band)
{
    band.ComputedFrom = KeyOf(band);
}

void CalcBandResponse(LResponseBand& band)
{
    if (CurveIsCurrent(band))
        return;
    ComputeBandResponse(band);
    MarkCurveCurrent(band);
}

namespace {

void ComputeBandResponse(LResponseBand& band)
{
    FilterCoefficients c;
    // A flat band needs no evaluation; an unknown code is drawn flat rather
    // than with whatever another band computed last.
    if (band.Type == plottype::Flat || !CalcBandCoefficients(band, c)) {
        band.Curve.SetZero();
        return;
    }
    double* curve = band.Curve.Overwrite();

    if (!band.PhaseView) {
        MagnitudeCurve(c, curve);
    } else {
        PhaseCurve(c, curve);
        for (int i = 0; i < kCurvePoints; ++i)
            curve[i] = Finite(curve[i]);
        CorrectPhase(band, curve);
    }
    // Bands at 0 dB come out exactly flat; most slots stay so.
    band.Curve.ShareIfZero();
}

} // namespace

} // namespace curve
