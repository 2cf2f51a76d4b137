/*
 * Sends the USB link's frames as HID output reports. Open starts the worker only if a device was
 * given. Each write puts the frame after a zero first byte, pads the rest with zeros up to the
 * report length, and then posts a traffic line.
 */
#include "link/Lusb.h"

#include "platform/HidDevice.h"

#include <algorithm>
#include <cstring>

LUsb::LUsb(LinkOwner& owner, std::shared_ptr<HidDevice> device)
    : LLink(owner, kTransmitSize)
    , m_device(std::move(device))
{
}

LUsb::~LUsb()
{
    Close();
}

bool LUsb::Open()
{
    return m_device != nullptr && StartWorker();
}

void LUsb::WriteTransmit(const std::uint8_t* bytes, int length)
{
    const int reportLength = m_device->OutputReportLength();
    // The frame must fit after the first byte, so a 64-byte report holds at most 63 frame bytes.
    if (length + 1 > reportLength)
        return;
    m_report.assign(std::size_t(reportLength), 0);
    std::memcpy(m_report.data() + 1, bytes, std::size_t(length));
    m_device->WriteReport(m_report.data(), reportLength);
    PostTrafficLine(Owner(), "USB W 00  ", bytes, length);
}
