/*
 * Lets the dialogs change unit functions in the parameter model. Each change is one call into
 * LUnitControl, so nothing is held here. The guarded calls return at once while the main window is
 * filling its controls, so showing a value does not send it back to the unit. Packed 32-bit words
 * are split into the 16-bit or 8-bit fields of the model's records.
 */
#include "mainwindow/MainForwarders.h"

#include "mainwindow/FMain.h"
#include "model/Lunitcontrol.h"

namespace {
// Low half of a packed word: 0x00640032 gives 0x0032.
constexpr std::uint16_t Lo(std::uint32_t word)
{
    return std::uint16_t(word);
}
// High half of a packed word: 0x00640032 gives 0x0064.
constexpr std::uint16_t Hi(std::uint32_t word)
{
    return std::uint16_t(word >> 16);
}
constexpr std::size_t kNameSize = 8;
} // namespace

// word0 and word1 each become two 16-bit fields, so the block holds five fields in the order they
// are listed in the header.
void MainForwarders::ChangeMixGate(std::uint32_t word0, std::uint32_t word1, std::uint16_t onOff)
{
    if (m_hub.IsUpdatingControls())
        return;
    m_hub.UnitControl().SetMixGate({Lo(word0), Hi(word0), Lo(word1), Hi(word1), onOff});
}

void MainForwarders::ChangeAutoMix(std::uint32_t word0, std::uint32_t word1, std::uint16_t onOff)
{
    if (m_hub.IsUpdatingControls())
        return;
    m_hub.UnitControl().SetAutoMix({Lo(word0), Hi(word0), Lo(word1), Hi(word1), onOff});
}

void MainForwarders::ChangeAutoMixOption(int input, std::uint16_t weight)
{
    if (m_hub.IsUpdatingControls())
        return;
    m_hub.UnitControl().SetAutoMixWeight(input, weight);
}

void MainForwarders::ChangeAec(std::uint16_t index, std::uint16_t value)
{
    if (m_hub.IsUpdatingControls())
        return;
    // Only the low byte of value is stored: 0x0105 becomes 0x05.
    m_hub.UnitControl().SetAecParam(index, std::uint8_t(value));
}

void MainForwarders::ChangeSubCtrl(int side, std::uint32_t record)
{
    if (m_hub.IsUpdatingControls())
        return;
    // 0x00020150 splits into volume 0x50, mute 0x01 and select 0x0002.
    m_hub.UnitControl().SetSubCtrl(side, {std::uint8_t(record), std::uint8_t(record >> 8), Hi(record)});
}

void MainForwarders::ChangeGroupCtrl(int group, std::uint32_t head, std::uint16_t danteMembers)
{
    if (m_hub.IsUpdatingControls())
        return;
    // Split the same way as the sub control record. danteMembers is passed through as it came.
    m_hub.UnitControl().SetGroupCtrl(group, {std::uint8_t(head), std::uint8_t(head >> 8), Hi(head), danteMembers});
}

void MainForwarders::ChangeEffectVolume(int volume)
{
    LUnitControl& unit = m_hub.UnitControl();
    // Reads the current on/off first, so a volume change never switches the effect on or off.
    unit.SetEffect(unit.GetEffectOn(), std::uint16_t(volume));
}

void MainForwarders::ChangeLink(int channel, std::uint16_t mask)
{
    m_hub.UnitControl().SetLink(channel, mask);
}

std::span<const std::uint8_t> MainForwarders::GetChannelNamePtr(int channel) const
{
    // A record shorter than kNameSize gives an empty span rather than a partial name.
    const std::span<const std::uint8_t> record = m_hub.UnitControl().GetChannelRecord(channel);
    return record.size() < kNameSize ? std::span<const std::uint8_t>() : record.first(kNameSize);
}
