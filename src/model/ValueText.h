#pragma once

// Value texts shown in the editor's boxes. Numbers always use the point as
// decimal separator, whatever the locale.

#include <string>

namespace grids {

// printf's "%[+]W.Pf" of an extended-precision value, in the C locale.
std::string FormatFixed(long double value, int precision, bool plusSign = false, int width = 0);

// A gain fader position (-280 .. 120; the matrix passes -280 .. 0):
// "+12.0dB", "-0.1dB", "-20.5dB", "-60.0dB".
std::string GainText(int position);
// The same for a VolumeCode (position + 280).
std::string VolumeCodeText(int code);

// Samples at 48 kHz in the delay unit: "%4.3f ms", "%4.3f m", "%4.3f ft".
std::string DelayText(int samples, int unit);

// Dynamics boxes: threshold position p as "%+1.1f" of p x 0.5; attack,
// release and hold position p as "%dms" of p + 1; ratio index as "1:" and
// its label, or "Limit" (an index outside the table is held to it).
std::string ThresholdText(int position);
std::string TimeText(int position);
std::string RatioText(int index);

} // namespace grids
