/*
 * Wraps hidapi. Enumerate turns hidapi's linked list into HidDeviceInfo values. Open opens a
 * device by its path. Reads and writes record hid_error's text whenever they fail. The text is
 * kept under m_errorMutex, so another thread can read it with ErrorText while the reader thread
 * runs.
 */
#include "platform/HidDevice.h"

#include <hidapi/hidapi.h>

#include <QString>

namespace {

hid_device* Handle(void* p)
{
    return static_cast<hid_device*>(p);
}

std::string ErrorOf(hid_device* device)
{
    const wchar_t* text = hid_error(device);
    // When hidapi has no error text, the result is an empty string.
    return text ? QString::fromWCharArray(text).toStdString() : std::string();
}

} // namespace

std::vector<HidDeviceInfo> HidApiDevice::Enumerate(std::uint16_t vendorId, std::uint16_t productId)
{
    std::vector<HidDeviceInfo> found;
    // An initialization failure gives an empty list, the same as when no device is plugged in.
    if (hid_init() != 0)
        return found;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (hid_device_info* d = list; d; d = d->next)
        found.push_back({d->path ? d->path : "", d->vendor_id, d->product_id});
    // The info is copied out first, because freeing the enumeration frees its strings.
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<HidApiDevice> HidApiDevice::Open(const HidDeviceInfo& info)
{
    if (hid_init() != 0)
        return nullptr;
    hid_device* handle = hid_open_path(info.path.c_str());
    if (!handle)
        return nullptr;
    return std::unique_ptr<HidApiDevice>(new HidApiDevice(handle, info));
}

HidApiDevice::HidApiDevice(void* handle, HidDeviceInfo info)
    : m_handle(handle)
    , m_info(std::move(info))
{
}

HidApiDevice::~HidApiDevice()
{
    // The object owns the handle and closes it when destroyed.
    hid_close(Handle(m_handle));
}

int HidApiDevice::WriteReport(const std::uint8_t* report, int length)
{
    const int n = hid_write(Handle(m_handle), report, std::size_t(length));
    // Only a failure replaces m_error, so the last error text survives later successful calls.
    if (n < 0) {
        std::lock_guard lock(m_errorMutex);
        m_error = ErrorOf(Handle(m_handle));
    }
    return n;
}

int HidApiDevice::ReadReport(std::uint8_t* buffer, int capacity, int timeoutMs)
{
    // hid_read_timeout returns 0 when no report arrives within timeoutMs, and a negative value on
    // failure.
    const int n = hid_read_timeout(Handle(m_handle), buffer, std::size_t(capacity), timeoutMs);
    if (n < 0) {
        std::lock_guard lock(m_errorMutex);
        m_error = ErrorOf(Handle(m_handle));
    }
    return n;
}

std::string HidApiDevice::ErrorText() const
{
    std::lock_guard lock(m_errorMutex);
    return m_error;
}
