#pragma once

// High-pass and low-pass (cut) filters of a channel, chosen by a slope value,
// built from up to five first- and second-order sections in the working slots
// of the channel's curve calculator.

#include "controls/curve/Plot.h"
#include "controls/curve/PlotTable.h"

#include <array>

namespace curve {

// Slope values 0-20 (0 = bypass) and the design each selects: 0 flat,
// 1-8 Butterworth order 1-8, 9-16 Bessel order 1-8, 17-20 Linkwitz-Riley
// 12, 24, 36 and 48 dB per octave.
constexpr int kSlopeCount = 21;
constexpr std::array<int, kSlopeCount> SlopeToFilterType = {0, 1,  9, 2,  10, 17, 3,  11, 4,  12, 18,
                                                             5, 13, 6, 14, 19, 7, 15, 8,  16, 20};

// Entry 0: 1 when the design has a first-order section; entries 1-4: A of its
// sections s^2 + A s + 1 (0 where there is none). Rows for designs 1-8.
extern const std::array<std::array<float, 5>, 8> ButterworthSections;
// Pair 0: (A, 0) of a first-order section A s + 1; pairs 1-4: (A, B) of the
// sections B s^2 + A s + 1; (0, 0) where there is none. Rows for designs 9-16.
extern const std::array<std::array<std::array<float, 2>, 5>, 8> BesselSections;

// Slope values outside the table (from a dump or a file) are clamped to it.
int SlopeToDesign(int slope);

// The channel's filter slot (`slot` for a high-pass, slot + 1 for a low-pass)
// gets the filter's parameters and the sum of its sections, and its handle
// is placed on the 0 dB line. Slots slot + 3 to slot + 7 are the working
// sections. Returns false, touching nothing, when the slots do not fit.
bool SynthesizeCutCurve(Plot& plot, bool highPass, int slope, double frequencyHz, int slot);

// Works on the channel's entry of the table; false when there is none.
bool SynthesizeCutCurve(const PlotTable& plots, bool highPass, int slope, double frequencyHz, int slot,
                        int channel);

} // namespace curve
