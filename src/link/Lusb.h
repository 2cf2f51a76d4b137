#pragma once

#include "link/LinkProc.h"
#include "link/Llink.h"

#include <cstdint>
#include <memory>

class HidDevice;

// The USB link: frames go out as one HID output report each (report ID 0, the
// frame, zero filler up to the device's output report length); the owner's
// HID data event hands received bytes to Receive(). After the retry limit it
// waits four more silent time-outs before error 0.
class LUsb : public LLink
{
public:
    static constexpr int kTransmitSize = 128;
    static constexpr int kSilentTimeouts = 4;
    // The unit's HID attributes; no other device is used. The udev rule in
    // udev/ names the same pair so the user at the seat may open the unit.
    static constexpr std::uint16_t kVendorId = 0x0168;
    static constexpr std::uint16_t kProductId = 0x0821;

    LUsb(LinkOwner& owner, std::shared_ptr<HidDevice> device);
    ~LUsb() override;

    bool Open();
    using LLink::Receive;

protected:
    int SilentTimeouts() const override { return kSilentTimeouts; }
    bool ReceivesThroughOwnerThread() const override { return true; }
    // HidWrite: one output report, then the "USB W" traffic line. A frame
    // longer than the report allows is not written; its time-out recovers.
    void WriteTransmit(const std::uint8_t* bytes, int length) override;

private:
    std::shared_ptr<HidDevice> m_device;
    std::vector<std::uint8_t> m_report;
};

extern template class LinkProc<LUsb>;

class LUsbProc final : public LinkProc<LUsb>
{
public:
    using LinkProc<LUsb>::LinkProc;
};
