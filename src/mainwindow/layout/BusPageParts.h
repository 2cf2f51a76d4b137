#pragma once

#include "mainwindow/layout/ControlFamily.h"

// Places shared by the Aux and Effect pages, whose graph regions and left
// columns match.
namespace layout::bus {

// The response plot and the row of view and EQ buttons above it.
inline constexpr GeometryRule kPlot{12, 22, 1070, 255};
inline constexpr GeometryRule kTitle{52, 2, 60, 18};
inline constexpr GeometryRule kMag{1015, 2, 40, 18};
inline constexpr GeometryRule kPhase{1055, 2, 54, 18};
inline constexpr GeometryRule kParamKey{116, 3, 276, 16};
inline constexpr GeometryRule kEqBypass{776, 1, 76, 20};
inline constexpr GeometryRule kEqReset{857, 1, 74, 20};
inline constexpr GeometryRule kEqShowAll{934, 1, 81, 20};

// The gain column and the 16 input buttons (two columns of eight).
inline constexpr GeometryRule kGainPanel{4, 6, 96, 270};
inline constexpr GeometryRule kGainTitle{4, 4, 88, 16};
inline constexpr GeometryRule kGainFader{16, 24, 36, 170};
inline constexpr GeometryRule kGainLevel{64, 30, 14, 160};
inline constexpr GeometryRule kGainBox{6, 198, 84, 20};
inline constexpr GeometryRule kGainMute{6, 223, 84, 24};
inline constexpr GeometryRule kSelectPanel{104, 6, 124, 270};
inline constexpr GeometryRule kSelectTitle{4, 4, 116, 16};

inline QRect SelectButton(int i, int)
{
    return QRect(8 + 56 * (i / 8), 26 + 30 * (i % 8), 52, 24);
}

} // namespace layout::bus
