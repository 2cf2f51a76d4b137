/*
 * Cuts the length FrameLength reads to the report size: 40 named in a 32-byte report gives 32.
 */
#include "link/ReceivedBytes.h"

#include "link/Lcmd.h"

#include <algorithm>

int UsbReportFrameBytes(const std::uint8_t* data, int size)
{
    const int frameLength = FrameLength(data, size);
    return frameLength == 0 ? 0 : std::min(frameLength, size);
}
