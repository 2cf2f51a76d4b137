#pragma once

#include "link/FrameAssembler.h"

#include <cstdint>
#include <vector>

// What the network delivers, cut into whole frames for the network link. The
// TCP connection is a byte stream: a reply may be cut anywhere and one read
// may hold several, so its bytes are joined across reads until a frame is
// complete. A datagram stands on its own and may carry several frames. The
// link then gets whole frames only, so a datagram arriving between two parts
// of a TCP frame cannot tear it.
class NetFrameReader
{
public:
    // The bytes of one TCP read; returns the frames they complete, in order.
    std::vector<ByteVector> TakeStream(const std::uint8_t* bytes, int length);
    // A new connection starts a new stream.
    void ResetStream() { m_stream.Clear(); }
    std::size_t HeldStreamBytes() const { return m_stream.Held(); }

    // The frames of one datagram; bytes that make no frame are dropped.
    static std::vector<ByteVector> SplitDatagram(const std::uint8_t* bytes, int length);

private:
    FrameAssembler m_stream;
};
