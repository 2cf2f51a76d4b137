/*
 * Turns received bytes into frames one byte at a time. In raw mode every 64 bytes are handed on.
 * In framed mode Take holds bytes from a 10 02 start and checks the length byte and the 10 03
 * trailer; when it fails, Push drops the first held byte and scans the rest again.
 */
#include "link/FrameAssembler.h"

void FrameAssembler::Push(std::uint8_t byte, std::vector<ByteVector>& done)
{
    if (!m_framed) {
        m_frame.push_back(byte);
        if (m_frame.size() == kRawChunk) {
            done.push_back(std::move(m_frame));
            m_frame.clear();
        }
        return;
    }
    if (Take(byte, done))
        return;
    // Resynchronise: drop the first held byte and scan the rest again, which
    // may itself fail and drop again.
    ByteVector pending(m_frame.begin() + 1, m_frame.end());
    m_frame.clear();
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!Take(pending[i], done)) {
            pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(i) + 1);
            pending.insert(pending.begin(), m_frame.begin() + 1, m_frame.end());
            m_frame.clear();
            // This wraps to zero at the loop's increment, so the rescan starts at the front of the
            // new pending bytes.
            i = std::size_t(-1);
        }
    }
}

bool FrameAssembler::Take(std::uint8_t byte, std::vector<ByteVector>& done)
{
    if (m_frame.empty() && byte != 0x10)
        return true; // not a start: dropped
    if (m_frame.size() == 1 && byte != 0x02)
        return true; // the held 0x10 stays
    m_frame.push_back(byte);
    const std::size_t n = m_frame.size();
    if (n < 5)
        return true;
    const std::size_t length = m_frame[4];
    if (length == 0)
        return false;
    // A frame is length + 8 bytes: a length of 3 gives 11 bytes, with the trailer at 8 and 9 and
    // the last byte, 10, taken without a check.
    if (n < length + LCmd::kFrameOverhead)
        return true;
    if (m_frame[length + 5] != 0x10 || m_frame[length + 6] != 0x03)
        return false;
    done.push_back(std::move(m_frame));
    m_frame.clear();
    return true;
}
