#include "link/ReceivedBytes.h"

#include "link/Lcmd.h"

#include <gtest/gtest.h>

TEST(ReceivedBytes, UsbReportIsCutToItsFrame)
{
    const ByteVector report{0x10, 0x02, 0x01, 0x00, 0x01, 0x01, 0x10, 0x03, 0x01, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(UsbReportFrameBytes(report.data(), int(report.size())), 9);
    EXPECT_EQ(UsbReportFrameBytes(report.data(), 7), 7); // the rest comes in the next report
    EXPECT_EQ(UsbReportFrameBytes(report.data(), 4), 0); // names no length
}
