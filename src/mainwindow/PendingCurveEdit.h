#pragma once

#include <cstdint>

// The curve edit a handler leaves for one of the 1 ms one-shot curve timers,
// so the curve is recomputed after the event has returned and once for a run
// of changes (the timer applies whatever was written last).
struct TPendingCurveEdit {
    // tmEqCurve: 0 frequency, 1 Q, 2 gain; the cut-filter timers: 1 high-pass
    // (low cut), 0 low-pass (high cut).
    std::int32_t Kind = 0;
    std::int32_t Channel = 0;
    double Gain = 0;        // band gain in dB
    float Q = 0;            // Q index from the Q fader, Q value from a handle drag
    float Frequency = 0;    // Hz
    std::uint32_t Bypass = 0;
    std::int32_t EqType = 0;
    std::int32_t Band = 0;
    std::uint32_t Slope = 0; // cut-filter slope value 0-10, 0 = bypassed
};
