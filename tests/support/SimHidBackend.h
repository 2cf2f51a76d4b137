/*
 * Serves HID enumeration and opening from a list of devices that a test plugs in under a path. One
 * mutex guards the list, so the test and the controller's threads can use it together. Enumerate
 * lists the path and IDs taken from each device when it was plugged. Open hands back that same
 * shared device, counting each success for Opened; with two devices under one path, the first one
 * plugged wins. Unplug only removes the entry, so a device pointer already returned stays valid
 * for its holders.
 */
#pragma once

#include "platform/HidController.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace testsupport {

// HID devices for the editor's HID controller: whatever a test plugs in (the
// simulated unit's Hid(), a device of another product) until it pulls it out.
class SimHidBackend final : public HidBackend
{
public:
    void Plug(const std::string& path, std::shared_ptr<HidDevice> device)
    {
        std::lock_guard lock(m_mutex);
        m_devices.emplace_back(HidDeviceInfo{path, device->VendorId(), device->ProductId()}, std::move(device));
    }
    void Unplug(const std::string& path)
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_devices, [&](const auto& d) { return d.first.path == path; });
    }
    int Opened() const
    {
        std::lock_guard lock(m_mutex);
        return m_opened;
    }

    std::vector<HidDeviceInfo> Enumerate() override
    {
        std::lock_guard lock(m_mutex);
        std::vector<HidDeviceInfo> list;
        for (const auto& d : m_devices)
            list.push_back(d.first);
        return list;
    }
    std::shared_ptr<HidDevice> Open(const HidDeviceInfo& info) override
    {
        std::lock_guard lock(m_mutex);
        for (const auto& d : m_devices) {
            if (d.first.path == info.path) {
                ++m_opened;
                return d.second;
            }
        }
        return nullptr;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<HidDeviceInfo, std::shared_ptr<HidDevice>>> m_devices;
    int m_opened = 0;
};

} // namespace testsupport
