#pragma once

#include "model/Lunitcontrol.h"
#include "model/UnitImage.h"

#include <bit>

// The group word of a channel, the model's own lookup that its setters and
// the channel copy walk: every mirror, the EQ bypass and the page master read
// groups through here, so that what is shown, drawn and edited agree. Inputs and outputs only (it
// always holds the channel's own bit); other channels have no word (0).
inline std::uint16_t GetLinkGroupMask(const LUnitControl& unit, int channel)
{
    return unit.GetLinkMask(channel);
}

// The master of a channel's link group: the lowest channel of its group. A
// channel without link words is its own master.
inline int LinkMaster(const LUnitControl& unit, int channel)
{
    int first = 0;
    if (ch::IsInput(channel))
        first = ch::kInputFirst;
    else if (ch::IsOutput(channel))
        first = ch::kOutputFirst;
    else
        return channel;
    const std::uint16_t mask = GetLinkGroupMask(unit, channel);
    return mask == 0 ? channel : first + std::countr_zero(unsigned(mask));
}
