#pragma once

#include "mainwindow/layout/ResizeRule.h"

// The window's size rules and its arrangement for the Dante card, as tables.
namespace layout {

// Run when the window is at least 728 high, on X = Height - 728: the body and
// page panels, the level meters, the delay rows, the block diagram.
std::span<const ResizeRule> HeightRules();
// Run when the window is at least 1125 wide, on DX = Width - 1125: the bars,
// page panels, Delay, Comp, Gate and Dante pages, the block diagram.
std::span<const ResizeRule> WidthRules();
// The page buttons on the menu strip, by D alone.
std::span<const ResizeRule> MenuStripRules();
// The Matrix page by D: the output rows of the diagram (which read X too),
// the column-page buttons and the cross-point rows of columns A-H.
std::span<const ResizeRule> MatrixArrangeRules();

// What the arrangement shows only while the unit has its Dante card.
struct DanteOnly {
    const char* base;
    const char* letters = nullptr;
    const char* columns = nullptr;
};
std::span<const DanteOnly> DanteOnlyControls();

} // namespace layout
