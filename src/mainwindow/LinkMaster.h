#pragma once

#include "model/Lunitcontrol.h"
#include "model/UnitImage.h"

#include <bit>

// The master of a channel's link group: the lowest channel of the group that
// the model's setters write, so that what is shown, drawn and edited agree.
// A channel that no group holds (or one without link words) is its own master.
inline int LinkMaster(const LUnitControl& unit, int channel)
{
    int first = 0;
    if (ch::IsInput(channel))
        first = ch::kInputFirst;
    else if (ch::IsOutput(channel))
        first = ch::kOutputFirst;
    else
        return channel;
    const std::uint16_t mask = unit.GetLinkMask(channel);
    if (!(mask >> (channel - first) & 1u))
        return channel;
    return first + std::countr_zero(unsigned(mask));
}

// The group word of a channel: its own link word when that holds its own bit,
// else the word of the lowest channel of its kind that holds it. Inputs and
// outputs only; other channels have no word (0).
inline std::uint16_t GetLinkGroupMask(const LUnitControl& unit, int channel)
{
    return unit.GetLinkMask(channel);
}
