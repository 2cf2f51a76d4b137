#pragma once

#include <cstdint>

// The last curve edit a handler made, applied by a one-shot curve timer after
// the event that wrote it has returned; edits made before the timer fires
// are applied once, with the values written last.
struct TPendingCurveEdit {
    // tmEqCurve: 0 frequency, 1 Q, 2 gain; the cut-filter timers: 1 high-pass
    // (low cut), 0 low-pass (high cut). Not read by tmMouseEqCurve.
    std::int32_t Kind = 0;
    std::int32_t Channel = 0;
    double Gain = 0.0;       // band gain in dB
    float Q = 0.0f;          // Q index from the Q fader, Q value from a handle drag
    float Frequency = 0.0f;  // Hz
    std::uint32_t Bypass = 0; // handle drag only
    std::int32_t EqType = 0;  // editor band type 0-8, handle drag only
    std::int32_t Band = 0;    // 0-4, handle drag only
    std::uint32_t Slope = 0;  // cut-filter slope value 0-10, 0 = bypassed
};
