#pragma once

#include <cstdint>
#include <span>

class TfmMain;

// The small operations through which the dialogs change unit functions in
// the parameter model. The guarded ones do nothing while the main window
// fills its controls. Blocks travel as the unit's little-endian words.
class MainForwarders
{
public:
    explicit MainForwarders(TfmMain& hub) : m_hub(hub) {}

    // Camera block: attack | release << 16, threshold | input mask << 16, on/off.
    void ChangeMixGate(std::uint32_t word0, std::uint32_t word1, std::uint16_t onOff);
    // Automix block: time | ratio << 16, third word | input mask << 16, on/off.
    void ChangeAutoMix(std::uint32_t word0, std::uint32_t word1, std::uint16_t onOff);
    // One input's automix weight (0-15).
    void ChangeAutoMixOption(int input, std::uint16_t weight);
    // Echo-cancellation byte 0-5 (a higher index is sent and not stored).
    void ChangeAec(std::uint16_t index, std::uint16_t value);
    // Side 0 inputs, 1 outputs: volume | mute << 8 | select << 16.
    void ChangeSubCtrl(int side, std::uint32_t record);
    // Group 0-7: volume | mute << 8 | members << 16, and the Dante members.
    void ChangeGroupCtrl(int group, std::uint32_t head, std::uint16_t danteMembers);
    // Effect volume 0-100 with the effect's on/off as it is; not guarded.
    void ChangeEffectVolume(int volume);
    // A channel's link word; not guarded.
    void ChangeLink(int channel, std::uint16_t mask);
    // The 8 name bytes of a channel 0-41 (NUL-padded, no terminator when
    // full); empty for any other channel.
    std::span<const std::uint8_t> GetChannelNamePtr(int channel) const;

private:
    TfmMain& m_hub;
};
