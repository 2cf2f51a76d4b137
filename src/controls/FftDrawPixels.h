#pragma once

#include <cmath>

namespace fftdraw {

// A pixel position cut toward zero. Values beyond any image (or not finite,
// from degenerate limits) are held far outside instead of overflowing int.
inline int truncPx(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double kFar = 1.0e7;
    if (v > kFar)
        return int(kFar);
    if (v < -kFar)
        return -int(kFar);
    return int(v);
}

} // namespace fftdraw
