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

} // namespace curve
