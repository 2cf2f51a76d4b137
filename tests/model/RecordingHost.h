/*
 * Implements UnitControlHost with plain fields: tests set unitId and updating to steer what the
 * model reads back, then inspect sent and dirty to see what it did.
 */
#pragma once

// Stands in for the main window: records every command the model hands over.

#include "link/Lcmd.h"
#include "model/UnitControlHost.h"

#include <vector>

struct SentCommand
{
    std::uint8_t unitId = 0;
    std::uint8_t code = 0;
    ByteVector payload;
    bool append = false;
    ByteVector key;
    ByteVector frame;
};

class RecordingHost : public UnitControlHost
{
public:
    // Each entry keeps the command's id, code and payload, the append flag, its coalesce key and
    // its packed frame, so a test can check any of them.
    void SendCmd(const LCmd& cmd, bool append) override
    {
        sent.push_back({cmd.GetId(), cmd.GetCommand(), cmd.GetPayload(), append, cmd.CoalesceKey(), cmd.Pack()});
    }
    std::uint8_t GetUnitId() const override { return unitId; }
    bool IsUpdatingControls() const override { return updating; }
    void MarkOverviewCurveDirty(int channel) override { dirty.push_back(channel); }

    std::uint8_t unitId = 1;
    bool updating = false;
    std::vector<SentCommand> sent;
    std::vector<int> dirty;
};
