#pragma once

#include <array>
#include <cstdint>

class QObject;
class TfmMain;

// The Effect page: the inputs that feed the effect bus (channel 25), its gain,
// mute and on/off, and the echo and reverb faders. The two parameter blocks
// follow their faders and go to the unit whole.
class EffectBus
{
public:
    explicit EffectBus(TfmMain& hub) : m_hub(hub) {}

    // Hooks the page's handlers to its controls.
    void Connect();

    void rzbAMatrixEffClick(QObject* sender);
    void isGainEffChange(QObject* sender);
    void rzbMuteEffClick(QObject* sender);
    void rzbOnOffEffClick(QObject* sender);
    void isEchoGainChange(QObject* sender);
    void isRvbGainChange(QObject* sender);
    void rzbEffectSetEffClick(QObject* sender);

    // The two words of a block into the image; nothing is sent.
    void StoreEchoParams(std::uint32_t word0, std::uint32_t word1);
    void StoreReverbParams(std::uint32_t word0, std::uint32_t word1);

    // The eight faders, their texts and both blocks from the image; sends
    // nothing. Every image shown ends here, and so does the effect dialog
    // when it closes, so no block keeps a word the image no longer holds.
    void RefreshEffectPage();

    // Pre-delay, delay, repeat, gain; pre-delay, reflect, time, gain.
    const std::array<std::uint16_t, 4>& EchoParams() const { return FEchoParams; }
    const std::array<std::uint16_t, 4>& ReverbParams() const { return FReverbParams; }

private:
    TfmMain& m_hub;
    std::array<std::uint16_t, 4> FEchoParams{};
    std::array<std::uint16_t, 4> FReverbParams{};
};
