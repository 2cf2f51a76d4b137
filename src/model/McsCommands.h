/*
 * Defines the unit's one-byte command codes and the classes that build the payloads of commands
 * with structured data. LMcsCommand gives its subclasses writers that append 8-, 16- and 32-bit
 * values, word and byte spans, cut-filter fields and fixed-width text to the payload it inherits
 * from LCmd. Each subclass constructor passes the unit id, its code and its target length to that
 * base, then appends its fields in wire order. CM_MCS_CMD covers the commands that carry at most
 * four plain bytes.
 */
#pragma once

// Command codes of the unit and one class per command with a structured
// payload. Each constructor lays out the payload in the unit's byte order
// (little-endian words) and marks how many leading payload bytes name the
// target, so the send queue only lets frames for the same target replace
// each other.

#include "link/Lcmd.h"
#include "model/UnitImage.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace mcs {
constexpr std::uint8_t MCS_ACK = 0x01;
constexpr std::uint8_t MCS_MCU_RESET = 0x04;
constexpr std::uint8_t MCS_LOAD_END = 0x0F;
constexpr std::uint8_t MCS_CONNECT = 0x10;
constexpr std::uint8_t MCS_DISCONNECT = 0x11;
constexpr std::uint8_t MCS_POLL = 0x12;
constexpr std::uint8_t MCS_GET_IDENTITY = 0x13;
constexpr std::uint8_t MCS_GET_PRESET_NUMBER = 0x14;
constexpr std::uint8_t MCS_DELAYUNIT = 0x15;
constexpr std::uint8_t MCS_DISCOVER = 0x16;
constexpr std::uint8_t MCS_READ_EEPROM = 0x19;
constexpr std::uint8_t MCS_WRITE_EEPROM = 0x1A;
constexpr std::uint8_t MCS_RECALL_PRESET = 0x20;
constexpr std::uint8_t MCS_STORE_PRESET = 0x21;
constexpr std::uint8_t MCS_GET_PRESET_SLOTS = 0x22;
constexpr std::uint8_t MCS_FACTORY_RESET = 0x23;
// This is the same byte as MCS_PARAM_BLOCK, so one value serves as both the dump request and the
// reply block that carries dump data. Code that reads this byte has to know whether it is sending
// or receiving.
constexpr std::uint8_t MCS_GET_PRESET_DUMP = 0x24; // as a request
constexpr std::uint8_t MCS_PARAM_BLOCK = 0x24;     // as a reply
constexpr std::uint8_t MCS_DOWNLOAD = 0x25;
constexpr std::uint8_t MCS_PRESETNAME = 0x26;
constexpr std::uint8_t MCS_GET_PARAM_BLOCK = 0x27;
constexpr std::uint8_t MCS_GET_PRESET_BLOCK = 0x28;
constexpr std::uint8_t MCS_GET_PRESET_NAME = 0x29;
constexpr std::uint8_t MCS_COPY_CHANNEL = 0x2A;
constexpr std::uint8_t MCS_GET_LOCK_STATUS = 0x2C;
constexpr std::uint8_t MCS_PASS_SUBMIT = 0x2D;
constexpr std::uint8_t MCS_SET_LOCK = 0x2F;
constexpr std::uint8_t MCS_COMP = 0x30;
constexpr std::uint8_t MCS_LOW_PASS = 0x31;
constexpr std::uint8_t MCS_HIGH_PASS = 0x32;
constexpr std::uint8_t MCS_PEQ = 0x33;
constexpr std::uint8_t MCS_GAIN = 0x34;
constexpr std::uint8_t MCS_MUTE = 0x35;
constexpr std::uint8_t MCS_POLARITY = 0x36;
constexpr std::uint8_t MCS_DELAY = 0x38;
constexpr std::uint8_t MCS_WORK_MODE = 0x39;
constexpr std::uint8_t MCS_MATRIX = 0x3A;
constexpr std::uint8_t MCS_LINK = 0x3B;
constexpr std::uint8_t MCS_EQ_BYPASS = 0x3C;
constexpr std::uint8_t MCS_CHANNEL_NAME = 0x3D;
constexpr std::uint8_t MCS_GATE = 0x3E;
constexpr std::uint8_t MCS_GATE_LEVELS = 0x41;
constexpr std::uint8_t MCS_GET_IN_LEVELS = 0x42;
constexpr std::uint8_t MCS_GET_OUT_LEVELS = 0x43;
constexpr std::uint8_t MCS_AUTOMIX_WEIGHT = 0x47;
constexpr std::uint8_t MCS_CODEC_REG = 0x54;
constexpr std::uint8_t MCS_MIC_GAIN = 0x55;
constexpr std::uint8_t MCS_PHANTOM = 0x56;
constexpr std::uint8_t MCS_CAMERA_DEFAULT = 0x57;
constexpr std::uint8_t MCS_AUTO_MIX = 0x5A;
constexpr std::uint8_t MCS_DSP_SUB_CTRL = 0x5B;
constexpr std::uint8_t MCS_AEC = 0x5C;
constexpr std::uint8_t MCS_LOAD_BEGIN = 0x5D;
constexpr std::uint8_t MCS_DSP_WRITE = 0x5E;
constexpr std::uint8_t MCS_DSP_READ = 0x5F;
constexpr std::uint8_t MCS_RVB = 0x60;
constexpr std::uint8_t MCS_FBQ = 0x61;
constexpr std::uint8_t MCS_ECHO = 0x62;
constexpr std::uint8_t MCS_EFFECT = 0x63;
constexpr std::uint8_t MCS_MIX_GATE = 0x64;
constexpr std::uint8_t MCS_MIX = 0x65;
constexpr std::uint8_t MCS_LOAD_STREAM = 0x68;
constexpr std::uint8_t MCS_WORK_STATUS = 0x6A;
constexpr std::uint8_t MCS_GROUP_CTRL = 0x6B;
constexpr std::uint8_t MCS_GET_GROUP_CTRL = 0x6C;
constexpr std::uint8_t MCS_GET_UNIT_IP = 0xB0;
constexpr std::uint8_t MCS_SET_UNIT_IP = 0xB8;
constexpr std::uint8_t MCS_SET_UNIT_ID = 0xBB;

// Leading payload bytes that name the target of a generic command: the
// channel, input or register that a setting addresses; the whole payload
// for requests, so distinct requests never replace each other.
int GenericTargetLength(std::uint8_t code);
} // namespace mcs

// Base of the structured commands: byte helpers for the constructors.
class LMcsCommand : public LCmd
{
protected:
    // A subclass passes its code and the number of leading payload bytes that name its target,
    // then calls the Put helpers in the order the unit expects the fields.
    LMcsCommand(std::uint8_t unitId, std::uint8_t code, int targetLength, std::size_t reserve);
    // Only the low 8 bits of v are kept: Put8(0x1FF) appends 0xFF.
    void Put8(unsigned v) { m_payload.push_back(std::uint8_t(v)); }
    // The low byte goes first: Put16(0x1234) appends 0x34 and then 0x12. Bits above 15 are
    // dropped.
    void Put16(unsigned v)
    {
        m_payload.push_back(std::uint8_t(v));
        m_payload.push_back(std::uint8_t(v >> 8));
    }
    // The low word goes first and each word is written low byte first, so 0x11223344 goes out as
    // 44 33 22 11.
    void Put32(std::uint32_t v)
    {
        Put16(v & 0xFFFF);
        Put16(v >> 16);
    }
    // The words go out in span order, each little-endian. An empty span appends nothing.
    void PutWords(std::span<const std::uint16_t> words)
    {
        for (std::uint16_t w : words)
            Put16(w);
    }
    // The bytes are copied unchanged, with no length prefix, so the receiver must know the count
    // from the command itself.
    void PutBytes(std::span<const std::uint8_t> bytes) { m_payload.insert(m_payload.end(), bytes.begin(), bytes.end()); }
    // channel, frequency index (u16), slope: both cut filters
    void PutCutFilter(unsigned channel, std::uint16_t frequency, unsigned slope);
    // Exactly width bytes of text: cut, or padded with NUL.
    void PutText(std::string_view text, int width);
};

// Generic command with 0-4 payload bytes.
class CM_MCS_CMD : public LCmd
{
public:
    // This form has no payload: the frame carries only the code, as for polls and plain requests.
    CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code);
    // Extra bytes are appended in argument order. For an indexed request b1 is the block or slot
    // index; for MCS_COPY_CHANNEL, b1 is the source channel and b2 the target.
    CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code, std::uint8_t b1);
    CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code, std::uint8_t b1, std::uint8_t b2);
    CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);
    CM_MCS_CMD(std::uint8_t unitId, std::uint8_t code, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
               std::uint8_t b4);
};

// Restarts the unit's controller. PresetTransfer sends it after an acknowledged factory reset and
// at the end of a unit-file download, and in both cases starts a disconnect right after.
class CM_MCS_MCU_RESET : public LMcsCommand
{
public:
    explicit CM_MCS_MCU_RESET(std::uint8_t unitId);
};

class CM_MCS_DELAYUNIT : public LMcsCommand
{
public:
    CM_MCS_DELAYUNIT(std::uint8_t unitId, unsigned unit);
};

class CM_MCS_READ_EEPROM : public LMcsCommand
{
public:
    // The upload reads the device information this way, using address 0 and
    // LUnitControl::kDeviceInfoSize as the count.
    CM_MCS_READ_EEPROM(std::uint8_t unitId, std::uint16_t address, std::uint8_t count);
};

// After the factory reset, the download uses this command to write 18 bytes of the file's device
// information at address 1.
class CM_MCS_WRITE_EEPROM : public LMcsCommand
{
public:
    // Sends count bytes of data; data shorter than count is padded with 0.
    CM_MCS_WRITE_EEPROM(std::uint8_t unitId, std::uint16_t address, std::uint8_t count,
                        std::span<const std::uint8_t> data);
};

class CM_MCS_DOWNLOAD : public LMcsCommand
{
public:
    // Payload: block, slot, the data (at most 50 bytes per block).
    CM_MCS_DOWNLOAD(std::uint8_t unitId, unsigned slot, unsigned block, std::span<const std::uint8_t> data);
    // This is the upper bound on a block's data. SendDownloadBlock cuts each record into pieces of
    // this size, with block n starting at record byte 1 + 50n.
    static constexpr int kMaxBlockBytes = 50;
};

class CM_MCS_PRESETNAME : public LMcsCommand
{
public:
    // StorePreset sends this command first and sends the store command only after this one is
    // acknowledged, so the name is in place before the slot is stored.
    CM_MCS_PRESETNAME(std::uint8_t unitId, std::string_view name14);
};

class CM_MCS_PASS_SUBMIT : public LMcsCommand
{
public:
    CM_MCS_PASS_SUBMIT(std::uint8_t unitId, unsigned kind, std::string_view password4);
};

class CM_MCS_SET_LOCK : public LMcsCommand
{
public:
    CM_MCS_SET_LOCK(std::uint8_t unitId, std::string_view password4);
};

class CM_MCS_COMP : public LMcsCommand
{
public:
    CM_MCS_COMP(std::uint8_t unitId, unsigned channel, const LCompRecord& comp);
};

// This shares the cut-filter layout with CM_MCS_HIGH_PASS; only the code differs.
class CM_MCS_LOW_PASS : public LMcsCommand
{
public:
    CM_MCS_LOW_PASS(std::uint8_t unitId, unsigned channel, std::uint16_t frequency, unsigned slope);
};

class CM_MCS_HIGH_PASS : public LMcsCommand
{
public:
    CM_MCS_HIGH_PASS(std::uint8_t unitId, unsigned channel, std::uint16_t frequency, unsigned slope);
};

class CM_MCS_PEQ : public LMcsCommand
{
public:
    CM_MCS_PEQ(std::uint8_t unitId, unsigned channel, unsigned band, const LPeqBand& eq, bool bypass);
};

class CM_MCS_GAIN : public LMcsCommand
{
public:
    CM_MCS_GAIN(std::uint8_t unitId, unsigned channel, std::uint16_t level);
};

class CM_MCS_MUTE : public LMcsCommand
{
public:
    CM_MCS_MUTE(std::uint8_t unitId, unsigned channel, unsigned mute);
};

class CM_MCS_POLARITY : public LMcsCommand
{
public:
    CM_MCS_POLARITY(std::uint8_t unitId, unsigned channel, unsigned value);
};

class CM_MCS_DELAY : public LMcsCommand
{
public:
    CM_MCS_DELAY(std::uint8_t unitId, unsigned channel, std::uint16_t samples);
};

class CM_MCS_WORK_MODE : public LMcsCommand
{
public:
    CM_MCS_WORK_MODE(std::uint8_t unitId, unsigned kind, unsigned sineIndex);
};

class CM_MCS_MATRIX : public LMcsCommand
{
public:
    CM_MCS_MATRIX(std::uint8_t unitId, unsigned channel, std::uint32_t mask);
};

class CM_MCS_LINK : public LMcsCommand
{
public:
    CM_MCS_LINK(std::uint8_t unitId, unsigned channel, std::uint32_t mask);
};

class CM_MCS_CHANNEL_NAME : public LMcsCommand
{
public:
    CM_MCS_CHANNEL_NAME(std::uint8_t unitId, unsigned channel, std::string_view name8);
};

class CM_MCS_GATE : public LMcsCommand
{
public:
    CM_MCS_GATE(std::uint8_t unitId, unsigned channel, const LGateRecord& gate);
};

class CM_MCS_AUTO_MIX : public LMcsCommand
{
public:
    CM_MCS_AUTO_MIX(std::uint8_t unitId, const LAutoMixBlock& block);
};

class CM_MCS_DSP_SUB_CTRL : public LMcsCommand
{
public:
    CM_MCS_DSP_SUB_CTRL(std::uint8_t unitId, unsigned side, const LSubCtrlRecord& sub);
};

class CM_MCS_RVB : public LMcsCommand
{
public:
    CM_MCS_RVB(std::uint8_t unitId, const LReverbBlock& reverb);
    // This form takes two raw 32-bit words in place of the fields of an LReverbBlock.
    CM_MCS_RVB(std::uint8_t unitId, std::uint32_t word0, std::uint32_t word1);
};

class CM_MCS_ECHO : public LMcsCommand
{
public:
    CM_MCS_ECHO(std::uint8_t unitId, const LEchoBlock& echo);
    // This form takes two raw 32-bit words in place of the fields of an LEchoBlock.
    CM_MCS_ECHO(std::uint8_t unitId, std::uint32_t word0, std::uint32_t word1);
};

class CM_MCS_MIX_GATE : public LMcsCommand
{
public:
    CM_MCS_MIX_GATE(std::uint8_t unitId, const LMixGateBlock& block);
};

class CM_MCS_MIX : public LMcsCommand
{
public:
    CM_MCS_MIX(std::uint8_t unitId, unsigned channel, unsigned source, std::uint16_t level);
};

class CM_MCS_GROUP_CTRL : public LMcsCommand
{
public:
    CM_MCS_GROUP_CTRL(std::uint8_t unitId, unsigned group, const LGroupCtrlRecord& rec);
};
