#pragma once

#include "link/Lcmd.h"

#include <vector>

// Turns a received byte stream back into frames. A frame is taken on its start
// bytes 10 02 and its length byte and is complete at byte 4 + 8 bytes. A length
// byte of 0, or a trailer 10 03 that is not where the length puts it, names no
// frame: the first held byte is dropped and the rest scanned again, so garbage
// never stalls the stream and the held bytes never exceed one largest frame.
class FrameAssembler
{
public:
    static constexpr int kMaxFrame = 255 + LCmd::kFrameOverhead;
    static constexpr int kRawChunk = 64;

    // Raw mode hands on every 64 bytes as they come; framed is the default.
    void SetFramed(bool framed) { m_framed = framed; }
    bool IsFramed() const { return m_framed; }

    // Takes one byte; appends each frame it completes to done.
    void Push(std::uint8_t byte, std::vector<ByteVector>& done);
    void Clear() { m_frame.clear(); }
    std::size_t Held() const { return m_frame.size(); }

private:
    // Returns false when the held bytes name no frame.
    bool Take(std::uint8_t byte, std::vector<ByteVector>& done);

    ByteVector m_frame;
    bool m_framed = true;
};
