/*
 * Keeps an output column from routing the Aux bus and one of its members directly, one bit per
 * source in the column mask. ColumnView derives each cell's state from the mask, and
 * SwitchCrossPoint and DropAuxMembers return new masks; DropAuxMembers reuses SwitchCrossPoint's
 * Aux case.
 */
#include "mainwindow/matrix/AuxRule.h"

#include "mainwindow/matrix/MatrixCells.h"

namespace matrix {

namespace {
constexpr std::uint32_t Bit(int source) { return std::uint32_t{1} << unsigned(source); }
}

ColumnCells ColumnView(std::uint32_t columnMask, std::uint16_t auxMembers)
{
    ColumnCells cells{};
    const bool aux = (columnMask & Bit(kAux)) != 0;
    for (int source = 0; source < kAux; ++source) {
        // Only the 16 sources below index 16 can be Aux members, as auxMembers has 16 bits.
        const bool member = source < 16 && (auxMembers & Bit(source)) != 0;
        if (aux && member)
            cells[std::size_t(source)] = {false, false};
        else
            cells[std::size_t(source)] = {(columnMask & Bit(source)) != 0, true};
    }
    // With the Aux off, its cell is disabled while any member is routed directly. Example: members
    // 0b11 and mask 0b10 give an Aux cell that is off and disabled.
    cells[kAux] = aux ? CellState{true, true} : CellState{false, (auxMembers & columnMask) == 0};
    cells[kEff] = {(columnMask & Bit(kEff)) != 0, true};
    return cells;
}

std::uint32_t SwitchCrossPoint(std::uint32_t columnMask, std::uint16_t auxMembers, int source, bool on)
{
    if (source < 0 || source >= kSources)
        return columnMask;
    std::uint32_t mask = on ? columnMask | Bit(source) : columnMask & ~Bit(source);
    // Clearing the member bits on either switch of the Aux keeps the mask free of members beside
    // it.
    if (source == kAux)
        mask &= ~std::uint32_t{auxMembers};
    return mask;
}

std::uint32_t DropAuxMembers(std::uint32_t columnMask, std::uint16_t auxMembers)
{
    return (columnMask & Bit(kAux)) != 0 ? SwitchCrossPoint(columnMask, auxMembers, kAux, true) : columnMask;
}

} // namespace matrix
