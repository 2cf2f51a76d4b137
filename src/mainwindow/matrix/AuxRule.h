#pragma once

#include <array>
#include <cstdint>

// The Aux rule: an output never takes the Aux bus and one of its members
// directly at once. Masks only; the page applies the result to its cells.
namespace matrix {

struct CellState {
    bool on = false;
    bool enabled = true;
};
using ColumnCells = std::array<CellState, 26>;

// What one column shows for its source mask and the Aux bus's members. A
// member bit standing beside the Aux (from the unit or a preset file) is
// shown off and disabled. The Eff cell is never disabled.
ColumnCells ColumnView(std::uint32_t columnMask, std::uint16_t auxMembers);

// The column's mask after the user switched a source on or off. Switching
// the Aux either way drops the member bits of that column, so the unit never
// routes a member directly while its button shows off.
std::uint32_t SwitchCrossPoint(std::uint32_t columnMask, std::uint16_t auxMembers, int source, bool on);

// The column's mask once the Aux bus has these members: a column that takes
// the Aux drops its direct routes from them; any other column keeps its mask.
std::uint32_t DropAuxMembers(std::uint32_t columnMask, std::uint16_t auxMembers);

} // namespace matrix
