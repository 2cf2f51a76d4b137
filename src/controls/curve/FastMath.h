#pragma once

// The logarithm of curve evaluation without calls or branches, so that a
// loop over a whole curve runs on vector registers.

#include <bit>
#include <cstdint>

namespace curve {

// Nonzero unless the biased exponent is 1-2046: a normal, positive, finite
// double. Shifts and adds only, as for the logarithm below.
inline std::uint64_t OutsideFastLog(std::uint64_t bits)
{
    const std::uint64_t biased = bits >> 52; // sign included
    return ((biased - 1u) | (biased + 1u)) >> 11;
}

// log10 x, accurate to about 1e-11 (relative to ln x), far below a hundredth
// of a dB. Valid only for normal positive finite x (OutsideFastLog zero);
// callers route anything else to std::log10.
// Integer adds, shifts and masks only, so that no compare, branch or
// trapping operation keeps the compiler from running a loop of these on
// vector registers.
inline double FastLog10Bits(std::uint64_t bits)
{
    constexpr std::uint64_t kSqrt2Mantissa = 0x0006a09e667f3bcdull; // mantissa bits of sqrt(2)
    constexpr std::uint64_t kMantissa = 0x000fffffffffffffull;
    constexpr std::uint64_t kOne = 0x3ff0000000000000ull;
    constexpr std::uint64_t kTwo52Bits = 0x4330000000000000ull; // 2^52
    constexpr double kTwo52 = 4503599627370496.0;
    constexpr double kLn2 = 0.69314718055994531;
    constexpr double kLog10E = 0.43429448190325182;

    const std::uint64_t mantissa = bits & kMantissa;
    // 1 when the mantissa is sqrt(2) or more: it is then halved and the
    // exponent raised, which centres it on 1 so the series converges fast.
    const std::uint64_t high = (mantissa + ((1ull << 52) - kSqrt2Mantissa)) >> 52;
    const double m = std::bit_cast<double>((mantissa | kOne) - (high << 52));
    // Biased exponent (plus the step) read as a double through the 2^52 trick.
    const double e = std::bit_cast<double>(((bits >> 52) + high) | kTwo52Bits) - kTwo52 - 1023.0;

    // ln m = 2 atanh(t), t = (m - 1) / (m + 1), |t| <= 0.1716
    const double t = (m - 1.0) / (m + 1.0);
    const double t2 = t * t;
    const double series =
        1.0 + t2 * (1.0 / 3 + t2 * (1.0 / 5 + t2 * (1.0 / 7 + t2 * (1.0 / 9 + t2 * (1.0 / 11 + t2 * (1.0 / 13))))));
    const double ln = e * kLn2 + 2.0 * t * series;
    return ln * kLog10E;
}

inline double FastLog10(double x)
{
    return FastLog10Bits(std::bit_cast<std::uint64_t>(x));
}

// atan x to within a few units in the last place, for every x: infinities
// give +-pi/2 and NaN stays NaN, as with std::atan. Each point computes every
// candidate and picks one with integer masks, with no compare of doubles,
// branch or call, so that a loop of these runs on vector registers. (The
// reduction and the rational function of the Cephes library.)
[[gnu::always_inline]] inline double FastAtan(double x)
{
    constexpr std::uint64_t kSign = 0x8000000000000000ull;
    constexpr double kTan3PiOver8 = 2.41421356237309504880;
    constexpr double kPiOver2 = 1.57079632679489661923;
    constexpr double kPiOver4 = 0.78539816339744830962;
    constexpr double kMoreBits = 6.123233995736765886130e-17; // pi/2 beyond its double
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t aBits = bits & ~kSign;
    const double a = std::bit_cast<double>(aBits);
    // Non-negative doubles order as their bits do, and those bits stay below
    // 2^63: the top bit of limit - bits says bits > limit, with no compare.
    // A NaN counts as big and stays NaN.
    const auto above = [aBits](double limit) {
        return 0 - ((std::bit_cast<std::uint64_t>(limit) - aBits) >> 63);
    };
    const std::uint64_t big = above(kTan3PiOver8);
    const std::uint64_t middle = ~big & above(0.66);
    const std::uint64_t small = ~big & ~middle;
    const auto pick = [&](double ifBig, double ifMiddle, double ifSmall) {
        return std::bit_cast<double>((std::bit_cast<std::uint64_t>(ifBig) & big) |
                                     (std::bit_cast<std::uint64_t>(ifMiddle) & middle) |
                                     (std::bit_cast<std::uint64_t>(ifSmall) & small));
    };
    // atan a = pi/2 + atan(-1/a) = pi/4 + atan((a-1)/(a+1)) = atan a
    const double z = pick(-1.0 / a, (a - 1.0) / (a + 1.0), a);
    const double base = pick(kPiOver2, kPiOver4, 0.0);
    const double extra = pick(kMoreBits, 0.5 * kMoreBits, 0.0);
    const double z2 = z * z;
    const double p = (((-8.750608600031904122785e-1 * z2 - 1.615753718733365076637e1) * z2 -
                       7.500855792314704667340e1) * z2 - 1.228866684490136173410e2) * z2 -
        6.485021904942025371773e1;
    const double q = ((((z2 + 2.485846490142306297962e1) * z2 + 1.650270098316988542046e2) * z2 +
                       4.328810604912902668951e2) * z2 + 4.853903996359136964868e2) * z2 +
        1.945506571482613964425e2;
    const double r = base + ((z * (z2 * p / q) + z) + extra);
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(r) | (bits & kSign));
}

} // namespace curve
