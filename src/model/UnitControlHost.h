#pragma once

// What the parameter model needs of the main window: sending a command, the
// unit ID every command carries, whether controls are being filled (then
// setters only store) and the redraw mark of a channel's overview curve.

#include <cstdint>

class LCmd;

class UnitControlHost
{
public:
    virtual ~UnitControlHost() = default;

    // Hands the command to the open link; with none the frame is dropped.
    // append: always queued; otherwise it may replace a waiting frame for the
    // same target.
    virtual void SendCmd(const LCmd& cmd, bool append) = 0;
    virtual std::uint8_t GetUnitId() const = 0;
    virtual bool IsUpdatingControls() const = 0;
    // Inputs 0-15 and outputs 26-33 matter; other channels are ignored.
    virtual void MarkOverviewCurveDirty(int channel) = 0;
};
