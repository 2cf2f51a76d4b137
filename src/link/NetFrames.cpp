/*
 * Cuts network bytes into frames. TCP reads share the member assembler, so a frame split across
 * reads completes on a later read. Each datagram gets a fresh assembler, and its unfinished bytes
 * are dropped on return.
 */
#include "link/NetFrames.h"

std::vector<ByteVector> NetFrameReader::TakeStream(const std::uint8_t* bytes, int length)
{
    std::vector<ByteVector> frames;
    for (int i = 0; i < length; ++i)
        m_stream.Push(bytes[i], frames);
    return frames;
}

std::vector<ByteVector> NetFrameReader::SplitDatagram(const std::uint8_t* bytes, int length)
{
    FrameAssembler assembler;
    std::vector<ByteVector> frames;
    for (int i = 0; i < length; ++i)
        assembler.Push(bytes[i], frames);
    return frames;
}
