#pragma once

// The main window's table of curve calculators by channel number.

#include "controls/curve/Plot.h"

#include <array>

namespace curve {

// 0-15 inputs, 24 Aux, 25 Eff, 26-41 outputs and Dante outputs, 42 and 43 the
// Gain page's input and output overview plots; 16-23 stay empty.
constexpr int kPlotTableSize = 44;
using PlotTable = std::array<Plot*, kPlotTableSize>;

constexpr bool IsPlotChannel(int channel)
{
    return (channel >= 0 && channel < 16) || (channel >= 24 && channel < kPlotTableSize);
}

} // namespace curve
