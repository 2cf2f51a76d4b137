#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>

class ControlRegistry;
class Label;
class LProgressBar;
class MetersHost;
class QTimer;

// The level meters, limiter lamps and DSP load of the main window: the
// 200 ms poll of the unit's levels and the replies 0x41, 0x42, 0x43 and 0x5F.
// Every bar is reached by name through the registry on every reply; a name
// that is not there ends the handler, leaving the rest of the reply unshown.
class MainMeters
{
public:
    // tmMipsFlash: the window's timer of the DSP alarm (its timeout is
    // connected to tmMipsFlashTimer by the window).
    MainMeters(const ControlRegistry& registry, MetersHost& host, QTimer& tmMipsFlash);

    // The poll: output levels first, then input levels, in turn.
    void tmInLevelDetTimer();

    // Hands a level reply to its handler; false for any other code.
    bool OnReply(std::uint8_t code, std::span<const std::uint8_t> payload);
    // A reply shorter than its fields changes nothing.
    void OnInputLevels(std::span<const std::uint8_t> payload);
    void OnOutputLevels(std::span<const std::uint8_t> payload);
    void OnGateLevels(std::span<const std::uint8_t> payload);
    void OnAecReadReply(std::span<const std::uint8_t> payload);

    void tmMipsFlashTimer();
    // Darkens every meter and lamp; the DSP load reads 0.0%.
    void ResetMeters();
    // The alarm's flashing stops and the load text is steady white.
    void StopMipsFlash();
    // The link went down: the alarm is off and the next output reply tells
    // again whether the unit has Dante.
    void GoOffline();

    int MeterToggle() const { return FMeterToggle; }
    std::int32_t FreeMips() const { return FFreeMips; }
    int MipsOverCount() const { return FMipsOverCount; }
    int MipsHoldCount() const { return FMipsHoldCount; }
    bool DanteCheckPending() const { return FDanteCheckPending; }

private:
    struct Names;

    bool SetBar(const QString& name, int position) const;
    bool ShowOutputs(std::span<const std::uint8_t> payload, std::uint32_t limiterMask) const;
    bool ShowDanteOutputs(std::span<const std::uint8_t> payload, std::uint32_t limiterMask) const;
    void ShowDspLoad(Label& label);
    void SetAlarmFont(Label& label, std::uint32_t colour, int pointSize) const;
    Label* DspLabel() const;

    const ControlRegistry& m_registry;
    MetersHost& m_host;
    QTimer& tmMipsFlash;
    const Names& m_names;

    std::int32_t FMeterToggle = 0;
    std::int32_t FFreeMips = 8266;
    int FMipsOverCount = 0;
    int FMipsHoldCount = 0;
    // Evaluated on the first output reply of every connection, the first of
    // the run included.
    bool FDanteCheckPending = true;
};
