#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One opened HID device: output reports out, input reports in. WriteReport
// and ReadReport may be called from two different threads at once (the link
// worker writes, a reader delivers input).
class HidDevice
{
public:
    virtual ~HidDevice() = default;

    virtual std::uint16_t VendorId() const = 0;
    virtual std::uint16_t ProductId() const = 0;
    // Length of an output report including its report ID byte.
    virtual int OutputReportLength() const = 0;
    // Writes one output report; report[0] is the report ID. Returns the number
    // of bytes written or -1.
    virtual int WriteReport(const std::uint8_t* report, int length) = 0;
    // Reads one input report, waiting at most timeoutMs (-1: no limit). For a
    // device without numbered reports the data starts at buffer[0]. Returns its
    // length, 0 when none came, -1 when the device failed or is gone.
    virtual int ReadReport(std::uint8_t* buffer, int capacity, int timeoutMs) = 0;
    // Text of the last failure, for messages.
    virtual std::string ErrorText() const { return {}; }
};

struct HidDeviceInfo
{
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// A HID device through hidapi (hidraw).
class HidApiDevice final : public HidDevice
{
public:
    // hidapi cannot tell the report length; the unit's reports are 64 bytes.
    static constexpr int kDefaultOutputReportLength = 65;

    // Plugged-in devices with these IDs (0 matches any).
    static std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId);
    static std::unique_ptr<HidApiDevice> Open(const HidDeviceInfo& info);

    ~HidApiDevice() override;

    std::uint16_t VendorId() const override { return m_info.vendorId; }
    std::uint16_t ProductId() const override { return m_info.productId; }
    int OutputReportLength() const override { return kDefaultOutputReportLength; }
    int WriteReport(const std::uint8_t* report, int length) override;
    int ReadReport(std::uint8_t* buffer, int capacity, int timeoutMs) override;
    std::string ErrorText() const override;

private:
    HidApiDevice(void* handle, HidDeviceInfo info);

    void* m_handle; // hid_device*
    HidDeviceInfo m_info;
    mutable std::mutex m_errorMutex;
    std::string m_error;
};
