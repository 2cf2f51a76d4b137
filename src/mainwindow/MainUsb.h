#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TfmMain;
struct HidDeviceInfo;

// USB side of the main window: the HID controller's events and the unit's
// device checked out of it. The device in use is the hub's state.
class MainUsb
{
public:
    explicit MainUsb(TfmMain& hub) : m_hub(hub) {}

    // Makes the HID controller and looks for the unit.
    void Create();

    bool HasHidDevice() const;
    void HidEnumerate();
    void HidCtlDeviceData(std::uint8_t reportId, const std::vector<std::uint8_t>& data);
    void HidCtlDeviceDataError(const QString& text);
    // Lets the HID controller's devices go (before the unit restarts). An open
    // USB link keeps its device until it is closed, so a frame it still has
    // queued is written first.
    void ReleaseHidDevices();
    void ReopenHidDevice();

private:
    bool HidCtlEnumerate(const HidDeviceInfo& device, int index);
    void HidCtlDeviceUnplug(const HidDeviceInfo& device);

    TfmMain& m_hub;
    bool m_readErrorShown = false;
};
