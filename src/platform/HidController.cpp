/*
 * Watches the HID device list and reads one checked-out device. A QTimer runs Poll, which compares
 * the sorted device paths with the last poll's paths to detect plugging and unplugging.
 * CheckOutByIndex opens a device from the last Enumerate listing and starts a reader thread. That
 * thread posts reports and errors back to this object's thread with queued invokeMethod calls.
 * Each checkout gets a new generation number, and events carrying an older generation are dropped.
 * m_stop, guarded by m_stopMutex and signalled through m_stopCv, ends the reader.
 */
#include "platform/HidController.h"

#include "platform/SlotGuard.h"

#include <algorithm>
#include <chrono>

namespace {
constexpr int kReadWaitMs = 50;
constexpr int kErrorPauseMs = 500;
}

std::vector<HidDeviceInfo> HidApiBackend::Enumerate()
{
    return HidApiDevice::Enumerate(0, 0);
}

std::shared_ptr<HidDevice> HidApiBackend::Open(const HidDeviceInfo& info)
{
    return HidApiDevice::Open(info);
}

THidController::THidController(std::shared_ptr<HidBackend> backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    m_poll.setInterval(kPollIntervalMs);
    connect(&m_poll, &QTimer::timeout, this, GuardedSlot(this, &THidController::Poll));
    // The devices already present are recorded up front, so the first poll does not report them as
    // a change.
    for (const HidDeviceInfo& info : m_backend->Enumerate())
        m_known.push_back(info.path);
    m_poll.start();
}

THidController::~THidController()
{
    StopReader();
}

void THidController::SetPollInterval(int ms)
{
    m_poll.setInterval(ms);
}

void THidController::Enumerate()
{
    m_listing = m_backend->Enumerate();
    // The loop runs over a copy, so a callback that enumerates again or clears the listing does
    // not disturb it. Without OnEnumerate, the loop stops before the first device.
    const std::vector<HidDeviceInfo> listing = m_listing;
    for (int i = 0; i < static_cast<int>(listing.size()); ++i) {
        if (!OnEnumerate || !OnEnumerate(listing[std::size_t(i)], i))
            break;
    }
}

void THidController::DeviceChange()
{
    Enumerate();
}

std::shared_ptr<HidDevice> THidController::CheckOutByIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(m_listing.size()))
        return nullptr;
    const HidDeviceInfo& info = m_listing[std::size_t(index)];
    // When the same path is already checked out, the open device and its reader are returned
    // unchanged.
    if (m_device && m_deviceInfo.path == info.path)
        return m_device;
    // The previous device is checked in before the open. If the open fails, nothing is checked
    // out.
    CheckIn();
    m_device = m_backend->Open(info);
    if (!m_device)
        return nullptr;
    m_deviceInfo = info;
    StartReader();
    return m_device;
}

void THidController::CheckIn()
{
    StopReader();
    m_device.reset();
    m_deviceInfo = HidDeviceInfo{};
}

void THidController::DestroyComponents()
{
    CheckIn();
    m_listing.clear();
}

bool THidController::IsPlugged(const std::string& path)
{
    const auto devices = m_backend->Enumerate();
    return std::any_of(devices.begin(), devices.end(), [&](const HidDeviceInfo& d) { return d.path == path; });
}

void THidController::Poll()
{
    std::vector<std::string> paths;
    for (const HidDeviceInfo& info : m_backend->Enumerate())
        paths.push_back(info.path);
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> known = m_known;
    std::sort(known.begin(), known.end());
    // Both lists are sorted, so enumeration order alone never counts as a change.
    if (paths == known)
        return;
    m_known = paths;
    // binary_search relies on paths being sorted.
    if (m_device && !std::binary_search(paths.begin(), paths.end(), m_deviceInfo.path)) {
        // The info is copied first, because CheckIn resets m_deviceInfo.
        const HidDeviceInfo gone = m_deviceInfo;
        CheckIn();
        if (OnDeviceUnplug)
            OnDeviceUnplug(gone);
    }
    if (OnDeviceChange)
        OnDeviceChange();
}

void THidController::StartReader()
{
    // Any running reader is joined first; assigning to a joinable std::thread would terminate the
    // program.
    StopReader();
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop = false;
    }
    // The reader holds its own shared_ptr to the device, so the device stays alive after CheckIn
    // resets m_device, until the thread is joined.
    m_reader = std::thread(&THidController::ReaderMain, this, m_device, ++m_generation);
}

void THidController::StopReader()
{
    if (!m_reader.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop = true;
    }
    m_stopCv.notify_all();
    m_reader.join();
}

void THidController::ReaderMain(std::shared_ptr<HidDevice> device, std::uint64_t generation)
{
    std::vector<std::uint8_t> buffer(kReportCapacity);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_stopMutex);
            if (m_stop)
                return;
        }
        // Each read waits at most 50 ms, so the stop flag is checked at least that often. A result
        // of 0 just loops.
        const int n = device->ReadReport(buffer.data(), kReportCapacity, kReadWaitMs);
        if (n > 0) {
            std::vector<std::uint8_t> data(buffer.begin(), buffer.begin() + n);
            QMetaObject::invokeMethod(
                this,
                GuardedSlot([this, data, generation] {
                    // Reports that arrive after a check-in (m_device is null) or from an earlier
                    // checkout's reader are dropped. The report ID is always passed as 0.
                    if (OnDeviceData && m_device && generation == m_generation)
                        OnDeviceData(0, data);
                }),
                Qt::QueuedConnection);
            continue;
        }
        if (n < 0) {
            const QString text = QString::fromStdString(device->ErrorText());
            QMetaObject::invokeMethod(
                this,
                GuardedSlot([this, text, generation] {
                    if (generation == m_generation)
                        ReadFailed(text);
                }),
                Qt::QueuedConnection);
            // A failing device would otherwise fail again at once.
            std::unique_lock<std::mutex> lock(m_stopMutex);
            // The pause ends early once StopReader sets m_stop.
            m_stopCv.wait_for(lock, std::chrono::milliseconds(kErrorPauseMs), [this] { return m_stop; });
        }
    }
}

// A device that was pulled out fails its reads first; that is an unplug, not
// a read error.
void THidController::ReadFailed(const QString& text)
{
    if (!m_device)
        return;
    // If the device is no longer listed, Poll handles it as an unplug: it checks the device in and
    // calls OnDeviceUnplug instead of reporting a read error.
    if (!IsPlugged(m_deviceInfo.path)) {
        Poll();
        return;
    }
    if (OnDeviceDataError)
        OnDeviceDataError(text);
}
