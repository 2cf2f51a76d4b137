/*
 * Creates the HID controller and routes its callbacks to the methods here, which keep the hub's
 * checked-out unit device and its enumeration index up to date. Enumeration checks out a device
 * whose vendor and product IDs match the unit's. Unplugging such a device drops it, checks it back
 * in, and starts the disconnect timer when a USB link exists. Incoming reports are cut to their
 * frame length, logged as a traffic line and passed to the USB link. Create must run first,
 * because every other method except HasHidDevice dereferences HidCtl.
 */
#include "mainwindow/MainUsb.h"

#include "mainwindow/FMain.h"

#include "link/Lusb.h"
#include "link/ReceivedBytes.h"
#include "platform/HidController.h"
#include "platform/widgets/ModalSeam.h"

#include <QLabel>
#include <QTimer>

namespace {
bool IsUnit(const HidDeviceInfo& device)
{
    return device.vendorId == LUsb::kVendorId && device.productId == LUsb::kProductId;
}
} // namespace

void MainUsb::Create()
{
    // The backend from the options is used when one is set; otherwise a HidApiBackend is made.
    std::shared_ptr<HidBackend> backend = m_hub.FOptions.hid;
    if (!backend)
        backend = std::make_shared<HidApiBackend>();
    m_hub.HidCtl = new THidController(std::move(backend), &m_hub);
    m_hub.HidCtl->setObjectName(QStringLiteral("HidCtl"));
    // A poll interval of zero or less leaves the controller's own interval in place.
    if (m_hub.FOptions.hidPollMs > 0)
        m_hub.HidCtl->SetPollInterval(m_hub.FOptions.hidPollMs);
    m_hub.HidCtl->OnEnumerate = [this](const HidDeviceInfo& device, int index) { return HidCtlEnumerate(device, index); };
    m_hub.HidCtl->OnDeviceData = [this](std::uint8_t reportId, const std::vector<std::uint8_t>& data) {
        HidCtlDeviceData(reportId, data);
    };
    m_hub.HidCtl->OnDeviceDataError = [this](const QString& text) { HidCtlDeviceDataError(text); };
    m_hub.HidCtl->OnDeviceUnplug = [this](const HidDeviceInfo& device) { HidCtlDeviceUnplug(device); };
    m_hub.HidCtl->OnDeviceChange = [this] { HidEnumerate(); };
    // The first enumeration runs at once, so a unit that is already plugged in is found without
    // waiting for a device-change event.
    HidEnumerate();
}

bool MainUsb::HasHidDevice() const
{
    return m_hub.FHidDevice != nullptr;
}

void MainUsb::HidEnumerate()
{
    m_hub.HidCtl->Enumerate();
}

// Returns true for every device; a device that is not the unit is passed over.
bool MainUsb::HidCtlEnumerate(const HidDeviceInfo& device, int index)
{
    if (!IsUnit(device))
        return true;
    // If the check-out yields null, the hub's device, its index and the status text are all left
    // as they were.
    if (std::shared_ptr<HidDevice> unit = m_hub.HidCtl->CheckOutByIndex(index)) {
        m_hub.FHidDevice = std::move(unit);
        m_hub.FHidDeviceIndex = index;
        if (auto* status = m_hub.Find<QLabel>(QStringLiteral("lbStatus")))
            status->setText(QStringLiteral("Detect HID"));
    }
    return true;
}

void MainUsb::ReleaseHidDevices()
{
    m_hub.FHidDevice.reset();
    m_hub.HidCtl->DestroyComponents();
}

void MainUsb::ReopenHidDevice()
{
    // With no device checked out there is nothing to reopen. Otherwise the controller's devices
    // are checked in and the device at the index recorded during enumeration is checked out again.
    if (!m_hub.FHidDevice)
        return;
    m_hub.HidCtl->CheckIn();
    m_hub.FHidDevice = m_hub.HidCtl->CheckOutByIndex(m_hub.FHidDeviceIndex);
}

void MainUsb::HidCtlDeviceData(std::uint8_t reportId, const std::vector<std::uint8_t>& data)
{
    if (!m_hub.FUsbLink)
        return;
    // UsbReportFrameBytes gives the number of frame bytes at the start of the report, and only
    // those bytes are logged and handed to the link.
    const int count = UsbReportFrameBytes(data.data(), static_cast<int>(data.size()));
    if (count == 0)
        return; // too short to name its length
    // The report ID is written as two uppercase hex digits; report 10, for example, gives "USB R
    // 0A  ".
    const QString prefix = QStringLiteral("USB R %1  ").arg(reportId, 2, 16, QLatin1Char('0')).toUpper();
    m_hub.AddTrafficLine(TrafficLine(prefix.toLatin1().constData(), data.data(), count));
    m_hub.FUsbLink->Receive(data.data(), count);
}

// One box at a time: a failing device reports every read.
void MainUsb::HidCtlDeviceDataError(const QString& text)
{
    // The flag is set only while the box is open. Errors that arrive during that time are dropped,
    // and the first error after the box closes shows a new one.
    if (m_readErrorShown)
        return;
    m_readErrorShown = true;
    modal::ShowMessage(&m_hub, m_hub.windowTitle(), QStringLiteral("READ ERROR: ") + text);
    m_readErrorShown = false;
}

void MainUsb::HidCtlDeviceUnplug(const HidDeviceInfo& device)
{
    // Only an unplug of a device with the unit's vendor and product IDs counts; any other device
    // is ignored.
    if (!IsUnit(device))
        return;
    m_hub.FHidDevice.reset();
    m_hub.HidCtl->CheckIn();
    auto* status = m_hub.Find<QLabel>(QStringLiteral("lbStatus"));
    // The text changes only when it still reads "Detect HID" from enumeration and the window is
    // visible; any other status is kept.
    if (status && m_hub.isVisible() && status->text() == QLatin1String("Detect HID"))
        status->setText(QStringLiteral("OffLine"));
    // An open USB link is not torn down here; the disconnect timer takes care of it.
    if (m_hub.FUsbLink)
        m_hub.tmDisconnect->start();
}
