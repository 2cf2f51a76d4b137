#pragma once

// Reference responses for the curve tests, derived independently of the
// calculator's coefficient formulas: each filter as its analog prototype in
// the normalised Laplace variable s, taken through the bilinear transform at
// 96 kHz with the corner prewarped. Such a digital filter answers at f exactly
// what its prototype answers at s = j tan(pi f / 96000) / tan(pi f0 / 96000).

#include <cmath>
#include <complex>
#include <numbers>

namespace analog {

using cplx = std::complex<double>;

inline double WarpedOmega(double f, double f0)
{
    return std::tan(std::numbers::pi * f / 96000.0) / std::tan(std::numbers::pi * f0 / 96000.0);
}

struct Filter
{
    int type = 10;
    double f0 = 1000.0;
    double gain = 0.0;
    double q = 0.7071;
    double a = 0.0;
    double b = 0.0;
};

// Cut versions of the peak and the shelves mirror the boost (1 / H of the
// boost by |G|).
inline cplx Prototype(const Filter& p, cplx s)
{
    const double V = std::pow(10.0, std::abs(p.gain) / 20.0);
    const double Q = p.q;
    const auto mirrored = [&](cplx boost) { return p.gain >= 0.0 ? boost : 1.0 / boost; };
    switch (p.type) {
    case 1:
        return mirrored((s * s + s * V / Q + 1.0) / (s * s + s / Q + 1.0));
    case 2:
        return mirrored((s * s + s * std::sqrt(V) / Q + V) / (s * s + s / Q + 1.0));
    case 3:
        return mirrored((V * s * s + s * std::sqrt(V) / Q + 1.0) / (s * s + s / Q + 1.0));
    case 4:
        return s * s / (s * s + s / Q + 1.0);
    case 5:
        return 1.0 / (s * s + s / Q + 1.0);
    case 7:
        return (1.0 - s) / (1.0 + s);
    case 8:
        return 1.0 / (s + 1.0);
    case 9:
        return -s / (s + 1.0);
    case 11:
        return 1.0 / (p.a * s + 1.0);
    case 12:
        return 1.0 / (s * s + p.a * s + 1.0);
    case 13:
        return 1.0 / (p.b * s * s + p.a * s + 1.0);
    case 14:
        return s / (s + p.a);
    case 15:
        return s * s / (s * s + p.a * s + 1.0);
    case 16:
        return s * s / (s * s + p.a * s + p.b);
    case 17:
        return (s * s - s / Q + 1.0) / (s * s + s / Q + 1.0);
    case 18:
        return (s / Q) / (s * s + s / Q + 1.0);
    case 19:
        return (s * s + 1.0) / (s * s + s / Q + 1.0);
    default:
        return 1.0;
    }
}

inline cplx Response(const Filter& p, double f)
{
    return Prototype(p, cplx(0.0, WarpedOmega(f, p.f0)));
}

inline double MagnitudeDb(const Filter& p, double f)
{
    return 20.0 * std::log10(std::abs(Response(p, f)));
}

// Phase in units of 10 degrees, in (-18, 18].
inline double PhaseUnits(const Filter& p, double f)
{
    return std::arg(Response(p, f)) * 18.0 / std::numbers::pi;
}

} // namespace analog
