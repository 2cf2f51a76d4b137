#pragma once

#include "platform/HidDevice.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Where the controller finds and opens HID devices (hidapi, or a test's fake).
class HidBackend
{
public:
    virtual ~HidBackend() = default;
    // Every plugged-in HID device.
    virtual std::vector<HidDeviceInfo> Enumerate() = 0;
    virtual std::shared_ptr<HidDevice> Open(const HidDeviceInfo& info) = 0;
};

class HidApiBackend final : public HidBackend
{
public:
    std::vector<HidDeviceInfo> Enumerate() override;
    std::shared_ptr<HidDevice> Open(const HidDeviceInfo& info) override;
};

// The HID device controller: lists the plugged-in devices, checks one out,
// reads its input reports on a thread of its own and delivers them, read
// errors, plugging and unplugging as events on the GUI thread. Plugging is
// noticed by listing the devices again every PollInterval.
class THidController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 1000;
    static constexpr int kReportCapacity = 256;

    explicit THidController(std::shared_ptr<HidBackend> backend, QObject* parent = nullptr);
    ~THidController() override;

    // Called once per plugged-in device during Enumerate, with its index in
    // this listing; returning false ends the listing.
    std::function<bool(const HidDeviceInfo& device, int index)> OnEnumerate;
    // An input report of the checked-out device: its report ID and its data.
    std::function<void(std::uint8_t reportId, const std::vector<std::uint8_t>& data)> OnDeviceData;
    std::function<void(const QString& errorText)> OnDeviceDataError;
    // The checked-out device was unplugged; it has been checked in.
    std::function<void(const HidDeviceInfo& device)> OnDeviceUnplug;
    // A device was plugged in or removed.
    std::function<void()> OnDeviceChange;

    void Enumerate();
    // Opens the device of the last listing's index and starts reading it; the
    // device already checked out when it is the same one.
    std::shared_ptr<HidDevice> CheckOutByIndex(int index);
    // Stops reading and lets the device go (a link may still hold it).
    void CheckIn();
    // Checks in and forgets the listing.
    void DestroyComponents();
    void DeviceChange();
    void SetPollInterval(int ms);

    const std::shared_ptr<HidDevice>& CheckedOut() const { return m_device; }

private:
    void Poll();
    void StartReader();
    void StopReader();
    void ReaderMain(std::shared_ptr<HidDevice> device, std::uint64_t generation);
    void ReadFailed(const QString& text);
    bool IsPlugged(const std::string& path);

    std::shared_ptr<HidBackend> m_backend;
    std::vector<HidDeviceInfo> m_listing;
    std::vector<std::string> m_known; // paths of the last poll
    std::shared_ptr<HidDevice> m_device;
    HidDeviceInfo m_deviceInfo;
    QTimer m_poll;

    std::uint64_t m_generation = 0; // of the checked-out device; stale reports are dropped
    std::thread m_reader;
    std::mutex m_stopMutex;
    std::condition_variable m_stopCv;
    bool m_stop = false;
};
