/*
 * Builds command frames and parses received ones. Pack writes 10 02, a zero byte, the unit ID, the
 * length byte L (payload plus code), the code, the payload, 10 03, and an XOR of every byte before
 * it. The parsing constructor takes the sender from byte 2, the code from byte 5, and L - 1
 * payload bytes from byte 6.
 */
#include "link/Lcmd.h"

#include <algorithm>

LCmd::LCmd(std::uint8_t unitId, std::uint8_t command)
    : m_unitId(unitId)
    , m_command(command)
{
}

LCmd::LCmd(const ByteVector& bytes, std::uint8_t /*mode*/)
{
    const int n = static_cast<int>(bytes.size());
    const int frameLength = FrameLength(bytes.data(), n);
    if (n < 6 || bytes[0] != 0x10 || bytes[1] != 0x02 || frameLength == 0 || n < frameLength) {
        m_valid = false;
        m_trailerOk = false;
        return;
    }
    // The trailer is checked on the third and second last bytes of the given string.
    m_trailerOk = bytes[n - 3] == 0x10 && bytes[n - 2] == 0x03;
    m_unitId = bytes[2];
    m_command = bytes[5];
    // With L = 3 the payload is two bytes, at 6 and 7, in an 11-byte frame.
    const int payloadLength = std::max(0, bytes[4] - 1);
    m_payload.assign(bytes.begin() + 6, bytes.begin() + 6 + payloadLength);
}

ByteVector LCmd::Pack(std::uint8_t /*mode*/) const
{
    ByteVector frame;
    frame.reserve(m_payload.size() + 1 + kFrameOverhead);
    frame.push_back(0x10);
    frame.push_back(0x02);
    frame.push_back(0x00);
    frame.push_back(m_unitId);
    frame.push_back(static_cast<std::uint8_t>(m_payload.size() + 1));
    frame.push_back(m_command);
    frame.insert(frame.end(), m_payload.begin(), m_payload.end());
    frame.push_back(0x10);
    frame.push_back(0x03);
    std::uint8_t check = 0;
    for (std::uint8_t b : frame)
        check ^= b;
    frame.push_back(check);
    return frame;
}

ByteVector LCmd::CoalesceKey() const
{
    // SetTargetLength(1) with payload {5, 40} gives the key {code, 5}, so frames that differ only
    // in later bytes share a key.
    const auto target = m_targetLength < 0 ? m_payload.size()
                                           : std::min<std::size_t>(m_payload.size(), std::size_t(m_targetLength));
    ByteVector key;
    key.reserve(target + 1);
    key.push_back(m_command);
    key.insert(key.end(), m_payload.begin(), m_payload.begin() + static_cast<std::ptrdiff_t>(target));
    return key;
}

int FrameLength(const std::uint8_t* bytes, int count)
{
    if (count < 5)
        return 0;
    return bytes[4] + LCmd::kFrameOverhead;
}
