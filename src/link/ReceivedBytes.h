#pragma once

#include <cstdint>

// Bytes of one USB input report that belong to its frame: the length its
// byte 4 names, cut to the report; 0 when the report is too short to name one.
// Kept apart from the window so that hostile reports can be tried on it alone.
int UsbReportFrameBytes(const std::uint8_t* data, int size);
