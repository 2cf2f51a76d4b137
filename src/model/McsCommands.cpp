/*
 * Builds the command objects sent to the unit. Each constructor hands the unit id and code to LCmd
 * and sets a target length, the number of leading payload bytes that name what the command sets.
 * It then appends its fields in wire order through Put8, Put16, Put32, PutWords and PutText.
 * CM_MCS_CMD looks its target length up by code in GenericTargetLength, while each structured
 * command fixes its own; the reserve argument only presizes the payload.
 */
#include "model/McsCommands.h"

#include <algorithm>

namespace mcs {

// Codes not listed give -1, the same value kWholePayload holds.
int GenericTargetLength(std::uint8_t code)
{
    switch (code) {
    // one setting of the whole unit: the newest value wins
    case MCS_CAMERA_DEFAULT:
    case MCS_EFFECT:
    case MCS_WORK_STATUS:
        return 0;
    // the first byte names the channel, input or parameter
    case MCS_EQ_BYPASS:
    case MCS_AUTOMIX_WEIGHT:
    case MCS_MIC_GAIN:
    case MCS_PHANTOM:
    case MCS_AEC:
    case MCS_FBQ:
        return 1;
    // write/read flag and register, or the DSP address
    case MCS_CODEC_REG:
    case MCS_DSP_WRITE:
        return 2;
    default:
        return -1;
    }
}

} // namespace mcs

namespace {
// Passed as the target length by the EEPROM read command; it equals the -1 that
// GenericTargetLength returns for unlisted codes.
constexpr int kWholePayload = -1;
}

LMcsCommand::LMcsCommand(std::uint8_t unitId, std::uint8_t code, int targetLength, std::size_t reserve)
    : LCmd(unitId, code)
{
    // The reserve sets capacity only; the payload starts empty and grows with each Put.
    m_payload.reserve(reserve);
    SetTargetLength(targetLength);
}

// Always appends exactly width bytes. Longer text is cut and shorter text is padded with NUL, so
// "Mic" at width 8 gives M, i, c and five zero bytes.
void LMcsCommand::PutText(std::string_view text, int width)
{
    const auto n = std::min<std::size_t>(text.size(), std::size_t(width));
    m_payload.insert(m_payload.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    m_payload.insert(m_payload.end(), std::size_t(width) - n, 0);
}

// --- generic ---

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code)
    : LCmd(unitId, code)
{
    // The byte constructors below delegate here and then replace the payload outright; nothing
    // checks the bytes against the code.
    SetTargetLength(mcs::GenericTargetLength(code));
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code, std::uint8_t b1)
    : CM_MCS_CMD(unitId, code)
{
    m_payload = {b1};
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code, std::uint8_t b1, std::uint8_t b2)
    : CM_MCS_CMD(unitId, code)
{
    m_payload = {b1, b2};
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
    : CM_MCS_CMD(unitId, code)
{
    m_payload = {b1, b2, b3};
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                       std::uint8_t b4)
    : CM_MCS_CMD(unitId, code)
{
    m_payload = {b1, b2, b3, b4};
}

// --- structured ---

CM_MCS_MCU_RESET::CM_MCS_MCU_RESET(std::uint8_t unitId)
    : LMcsCommand(unitId, mcs::MCS_MCU_RESET, 0, 0)
{
}

// Target length 0: one unit-wide value in a single byte.
CM_MCS_DELAYUNIT::CM_MCS_DELAYUNIT(std::uint8_t unitId, unsigned unit)
    : LMcsCommand(unitId, mcs::MCS_DELAYUNIT, 0, 1)
{
    Put8(unit);
}

// Three bytes: the 16-bit address, then the byte count.
CM_MCS_READ_EEPROM::CM_MCS_READ_EEPROM(std::uint8_t unitId, std::uint16_t address, std::uint8_t count)
    : LMcsCommand(unitId, mcs::MCS_READ_EEPROM, kWholePayload, 3)
{
    Put16(address);
    Put8(count);
}

// The payload is always 3 + count bytes. Data longer than count is cut and shorter data is padded
// with zeros, so count 8 with 5 data bytes adds 3 zeros. Address and count form the target.
CM_MCS_WRITE_EEPROM::CM_MCS_WRITE_EEPROM(std::uint8_t unitId, std::uint16_t address, std::uint8_t count,
                                         std::span<const std::uint8_t> data)
    : LMcsCommand(unitId, mcs::MCS_WRITE_EEPROM, 3, 3u + count)
{
    Put16(address);
    Put8(count);
    const auto n = std::min<std::size_t>(count, data.size());
    PutBytes(data.first(n));
    m_payload.insert(m_payload.end(), count - n, 0);
}

// The block index comes before the slot, and both form the target. Data is cut to kMaxBlockBytes
// but never padded.
CM_MCS_DOWNLOAD::CM_MCS_DOWNLOAD(std::uint8_t unitId, unsigned slot, unsigned block,
                                 std::span<const std::uint8_t> data)
    : LMcsCommand(unitId, mcs::MCS_DOWNLOAD, 2, 2 + kMaxBlockBytes)
{
    Put8(block);
    Put8(slot);
    PutBytes(data.first(std::min<std::size_t>(data.size(), kMaxBlockBytes)));
}

// The name always fills kPresetNameSize bytes, NUL-padded if short. A name read from the image is
// already full width, so it gains no NUL.
CM_MCS_PRESETNAME::CM_MCS_PRESETNAME(std::uint8_t unitId, std::string_view name14)
    : LMcsCommand(unitId, mcs::MCS_PRESETNAME, 0, img::kPresetNameSize)
{
    PutText(name14, img::kPresetNameSize);
}

// The kind byte names the target; the password takes exactly four bytes, cut or NUL-padded.
CM_MCS_PASS_SUBMIT::CM_MCS_PASS_SUBMIT(std::uint8_t unitId, unsigned kind, std::string_view password4)
    : LMcsCommand(unitId, mcs::MCS_PASS_SUBMIT, 1, 5)
{
    Put8(kind);
    PutText(password4, 4);
}

CM_MCS_SET_LOCK::CM_MCS_SET_LOCK(std::uint8_t unitId, std::string_view password4)
    : LMcsCommand(unitId, mcs::MCS_SET_LOCK, 0, 4)
{
    PutText(password4, 4);
}

// The channel byte, then the compressor record's words as PutWords lays them out.
CM_MCS_COMP::CM_MCS_COMP(std::uint8_t unitId, unsigned channel, const LCompRecord& comp)
    : LMcsCommand(unitId, mcs::MCS_COMP, 1, 9)
{
    Put8(channel);
    PutWords(comp.Words());
}

// Shared by both cut filters, which differ only in code: channel, 16-bit frequency and slope byte,
// four bytes in all.
void LMcsCommand::PutCutFilter(unsigned channel, std::uint16_t frequency, unsigned slope)
{
    Put8(channel);
    Put16(frequency);
    Put8(slope);
}

CM_MCS_LOW_PASS::CM_MCS_LOW_PASS(std::uint8_t unitId, unsigned channel, std::uint16_t frequency, unsigned slope)
    : LMcsCommand(unitId, mcs::MCS_LOW_PASS, 1, 4)
{
    PutCutFilter(channel, frequency, slope);
}

CM_MCS_HIGH_PASS::CM_MCS_HIGH_PASS(std::uint8_t unitId, unsigned channel, std::uint16_t frequency, unsigned slope)
    : LMcsCommand(unitId, mcs::MCS_HIGH_PASS, 1, 4)
{
    PutCutFilter(channel, frequency, slope);
}

// Channel and band form the target, so each band is a separate target. Bypass is sent as exactly 0
// or 1.
CM_MCS_PEQ::CM_MCS_PEQ(std::uint8_t unitId, unsigned channel, unsigned band, const LPeqBand& eq, bool bypass)
    : LMcsCommand(unitId, mcs::MCS_PEQ, 2, 9)
{
    Put8(channel);
    Put8(band);
    Put16(eq.gain);
    Put16(eq.frequency);
    Put8(eq.q);
    Put8(eq.type);
    Put8(bypass ? 1 : 0);
}

CM_MCS_GAIN::CM_MCS_GAIN(std::uint8_t unitId, unsigned channel, std::uint16_t level)
    : LMcsCommand(unitId, mcs::MCS_GAIN, 1, 3)
{
    Put8(channel);
    Put16(level);
}

CM_MCS_MUTE::CM_MCS_MUTE(std::uint8_t unitId, unsigned channel, unsigned mute)
    : LMcsCommand(unitId, mcs::MCS_MUTE, 1, 2)
{
    Put8(channel);
    Put8(mute);
}

// Any nonzero value is sent as 1.
CM_MCS_POLARITY::CM_MCS_POLARITY(std::uint8_t unitId, unsigned channel, unsigned value)
    : LMcsCommand(unitId, mcs::MCS_POLARITY, 1, 2)
{
    Put8(channel);
    Put8(value != 0 ? 1 : 0);
}

CM_MCS_DELAY::CM_MCS_DELAY(std::uint8_t unitId, unsigned channel, std::uint16_t samples)
    : LMcsCommand(unitId, mcs::MCS_DELAY, 1, 3)
{
    Put8(channel);
    Put16(samples);
}

// Target length 0: the kind and sine index set one unit-wide mode.
CM_MCS_WORK_MODE::CM_MCS_WORK_MODE(std::uint8_t unitId, unsigned kind, unsigned sineIndex)
    : LMcsCommand(unitId, mcs::MCS_WORK_MODE, 0, 2)
{
    Put8(kind);
    Put8(sineIndex);
}

CM_MCS_MATRIX::CM_MCS_MATRIX(std::uint8_t unitId, unsigned channel, std::uint32_t mask)
    : LMcsCommand(unitId, mcs::MCS_MATRIX, 1, 5)
{
    Put8(channel);
    Put32(mask);
}

// Same layout as the matrix command; the 16-bit link word from GetLinkWord is widened to 32 bits
// on the way in.
CM_MCS_LINK::CM_MCS_LINK(std::uint8_t unitId, unsigned channel, std::uint32_t mask)
    : LMcsCommand(unitId, mcs::MCS_LINK, 1, 5)
{
    Put8(channel);
    Put32(mask);
}

CM_MCS_CHANNEL_NAME::CM_MCS_CHANNEL_NAME(std::uint8_t unitId, unsigned channel, std::string_view name8)
    : LMcsCommand(unitId, mcs::MCS_CHANNEL_NAME, 1, 1 + img::kNameSize)
{
    Put8(channel);
    PutText(name8, img::kNameSize);
}

CM_MCS_GATE::CM_MCS_GATE(std::uint8_t unitId, unsigned channel, const LGateRecord& gate)
    : LMcsCommand(unitId, mcs::MCS_GATE, 1, 9)
{
    Put8(channel);
    PutWords(gate.Words());
}

CM_MCS_AUTO_MIX::CM_MCS_AUTO_MIX(std::uint8_t unitId, const LAutoMixBlock& block)
    : LMcsCommand(unitId, mcs::MCS_AUTO_MIX, 0, 10)
{
    PutWords(block.Words());
}

// The side byte names the target, followed by the volume and mute bytes and the 16-bit select
// word.
CM_MCS_DSP_SUB_CTRL::CM_MCS_DSP_SUB_CTRL(std::uint8_t unitId, unsigned side, const LSubCtrlRecord& sub)
    : LMcsCommand(unitId, mcs::MCS_DSP_SUB_CTRL, 1, 5)
{
    Put8(side);
    Put8(sub.volume);
    Put8(sub.mute);
    Put16(sub.select);
}

CM_MCS_RVB::CM_MCS_RVB(std::uint8_t unitId, const LReverbBlock& reverb)
    : LMcsCommand(unitId, mcs::MCS_RVB, 0, 8)
{
    PutWords(reverb.Words());
}

// Builds the block from the two words and delegates, so both overloads lay out the payload through
// Words().
CM_MCS_RVB::CM_MCS_RVB(std::uint8_t unitId, std::uint32_t word0, std::uint32_t word1)
    : CM_MCS_RVB(unitId, LReverbBlock::FromWords(word0, word1))
{
}

CM_MCS_ECHO::CM_MCS_ECHO(std::uint8_t unitId, const LEchoBlock& echo)
    : LMcsCommand(unitId, mcs::MCS_ECHO, 0, 8)
{
    PutWords(echo.Words());
}

CM_MCS_ECHO::CM_MCS_ECHO(std::uint8_t unitId, std::uint32_t word0, std::uint32_t word1)
    : CM_MCS_ECHO(unitId, LEchoBlock::FromWords(word0, word1))
{
}

CM_MCS_MIX_GATE::CM_MCS_MIX_GATE(std::uint8_t unitId, const LMixGateBlock& block)
    : LMcsCommand(unitId, mcs::MCS_MIX_GATE, 0, 10)
{
    PutWords(block.Words());
}

// Channel and source form the target, so each source of a mix is set separately.
CM_MCS_MIX::CM_MCS_MIX(std::uint8_t unitId, unsigned channel, unsigned source, std::uint16_t level)
    : LMcsCommand(unitId, mcs::MCS_MIX, 2, 4)
{
    Put8(channel);
    Put8(source);
    Put16(level);
}

// Seven bytes: group, volume and mute, then the two 16-bit member masks.
CM_MCS_GROUP_CTRL::CM_MCS_GROUP_CTRL(std::uint8_t unitId, unsigned group, const LGroupCtrlRecord& rec)
    : LMcsCommand(unitId, mcs::MCS_GROUP_CTRL, 1, 7)
{
    Put8(group);
    Put8(rec.volume);
    Put8(rec.mute);
    Put16(rec.members);
    Put16(rec.danteMembers);
}
