// USB side of the main window: the HID controller's events.
#include "mainwindow/FMain.h"

#include "link/ReceivedBytes.h"
#include "platform/HidController.h"
#include "platform/widgets/ModalSeam.h"

#include <QLabel>
#include <QTimer>

namespace {
// The pair IsUnit compares against; only a device matching both is treated as the unit.
constexpr std::uint16_t kUnitVendorId = 0x0168;
constexpr std::uint16_t kUnitProductId = 0x0821;

bool IsUnit(const HidDeviceInfo& device)
{
    return device.vendorId == kUnitVendorId && device.productId == kUnitProductId;
}
} // namespace

void TfmMain::CreateUsb()
{
    // The backend from the options is used if given; otherwise the system HID backend is made.
    std::shared_ptr<HidBackend> backend = FOptions.hid;
    if (!backend)
        backend = std::make_shared<HidApiBackend>();
    HidCtl = new THidController(std::move(backend), this);
    HidCtl->setObjectName(QStringLiteral("HidCtl"));
    // A non-positive interval keeps the controller's own polling rate.
    if (FOptions.hidPollMs > 0)
        HidCtl->SetPollInterval(FOptions.hidPollMs);
    // Every callback is set before the first HidEnumerate, so the devices already present are
    // reported to this window.
    HidCtl->OnEnumerate = [this](const HidDeviceInfo& device, int index) { return HidCtlEnumerate(device, index); };
    HidCtl->OnDeviceData = [this](std::uint8_t reportId, const std::vector<std::uint8_t>& data) {
        HidCtlDeviceData(reportId, data);
    };
    HidCtl->OnDeviceDataError = [this](const QString& text) { HidCtlDeviceDataError(text); };
    HidCtl->OnDeviceUnplug = [this](const HidDeviceInfo& device) { HidCtlDeviceUnplug(device); };
    // Any device change re-runs the whole enumeration.
    HidCtl->OnDeviceChange = [this] { HidEnumerate(); };
    HidEnumerate();
}

bool TfmMain::HasHidDevice() const
{
    return FHidDevice != nullptr;
}

void TfmMain::HidEnumerate()
{
    HidCtl->Enumerate();
}

// Returns true for every device, matched or not. Only a matching device is checked out, and its
// index is kept for ReopenHidDevice; a failed check-out leaves the earlier device in place.
bool TfmMain::HidCtlEnumerate(const HidDeviceInfo& device, int index)
{
    if (!IsUnit(device))
        return true;
    if (std::shared_ptr<HidDevice> unit = HidCtl->CheckOutByIndex(index)) {
        FHidDevice = std::move(unit);
        FHidDeviceIndex = index;
        lbStatus->setText(QStringLiteral("Detect HID"));
    }
    return true;
}

void TfmMain::ReleaseHidDevices()
{
    // The window's reference is dropped before the controller's components are destroyed.
    FHidDevice.reset();
    HidCtl->DestroyComponents();
}

// Runs only while a device is held. It checks the device in and out again at the saved index, and
// FHidDevice becomes null if that check-out fails.
void TfmMain::ReopenHidDevice()
{
    if (!FHidDevice)
        return;
    HidCtl->CheckIn();
    FHidDevice = HidCtl->CheckOutByIndex(FHidDeviceIndex);
}

// Reports are ignored while no USB link exists. Only the first count bytes, as UsbReportFrameBytes
// gives them, are listed and received. Report 0x0a gets the prefix "USB R 0A  ".
void TfmMain::HidCtlDeviceData(std::uint8_t reportId, const std::vector<std::uint8_t>& data)
{
    if (!FUsbLink)
        return;
    const int count = UsbReportFrameBytes(data.data(), static_cast<int>(data.size()));
    if (count == 0)
        return; // too short to name its length
    const QString prefix = QStringLiteral("USB R %1  ").arg(reportId, 2, 16, QLatin1Char('0')).toUpper();
    AddTrafficLine(TrafficLine(prefix.toLatin1().constData(), data.data(), count));
    FUsbLink->Receive(data.data(), count);
}

// One box at a time: a failing device reports every read.
void TfmMain::HidCtlDeviceDataError(const QString& text)
{
    // The flag is up only during the ShowMessage call, so an error reported from inside that call
    // is dropped. The next error after the call returns shows a box again.
    if (FReadErrorShown)
        return;
    FReadErrorShown = true;
    modal::ShowMessage(this, windowTitle(), QStringLiteral("READ ERROR: ") + text);
    FReadErrorShown = false;
}

void TfmMain::HidCtlDeviceUnplug(const HidDeviceInfo& device)
{
    // Unplugs of other devices are ignored.
    if (!IsUnit(device))
        return;
    FHidDevice.reset();
    HidCtl->CheckIn();
    // The status becomes "OffLine" only if the window is visible and the status still reads
    // "Detect HID". A disconnect is started only when a USB link exists.
    if (isVisible() && lbStatus->text() == QLatin1String("Detect HID"))
        lbStatus->setText(QStringLiteral("OffLine"));
    if (FUsbLink)
        tmDisconnect->start();
}
