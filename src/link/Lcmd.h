#pragma once

#include <cstdint>
#include <vector>

using ByteVector = std::vector<std::uint8_t>;

// One command to the unit or one reply from it: unit ID, command code, payload.
// Pack() frames it as 10 02 sender receiver L code payload 10 03 xor.
class LCmd
{
public:
    static constexpr std::uint8_t kFramed = 1;
    static constexpr int kMaxPayload = 254; // L is one byte and counts the code
    static constexpr int kFrameOverhead = 8;

    LCmd() = default;
    LCmd(std::uint8_t unitId, std::uint8_t command);
    // Parses received frame bytes. A string too short for its own length byte
    // yields an invalid LCmd; a wrong trailer still yields sender, code and payload.
    LCmd(const ByteVector& bytes, std::uint8_t mode);
    virtual ~LCmd() = default;

    LCmd(const LCmd&) = default;
    LCmd& operator=(const LCmd&) = default;
    LCmd(LCmd&&) = default;
    LCmd& operator=(LCmd&&) = default;

    ByteVector Pack(std::uint8_t mode = kFramed) const;

    const ByteVector& GetPayload() const { return m_payload; }
    std::uint8_t GetId() const { return m_unitId; }
    std::uint8_t GetCommand() const { return m_command; }
    bool IsValid() const { return m_valid; }
    // True when the trailer 10 03 stood where the length byte put it.
    bool HasTrailer() const { return m_trailerOk; }

    // What the send queue may collapse on: the code and the payload bytes that
    // name the target (channel, band, cross-point ...). By default the whole
    // payload, so unrelated frames never replace each other.
    ByteVector CoalesceKey() const;
    void SetTargetLength(int bytes) { m_targetLength = bytes; }

    void SetId(std::uint8_t id) { m_unitId = id; }
    void SetCommand(std::uint8_t code) { m_command = code; }
    void SetPayload(ByteVector payload) { m_payload = std::move(payload); }

protected:
    std::uint8_t m_unitId = 0;
    std::uint8_t m_command = 0;
    ByteVector m_payload;

private:
    bool m_valid = true;
    bool m_trailerOk = true;
    int m_targetLength = -1; // -1: the whole payload
};

// Length of the frame that starts at bytes[0] (byte 4 + 8), or 0 when fewer
// than five bytes are there.
int FrameLength(const std::uint8_t* bytes, int count);
