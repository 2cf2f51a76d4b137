/*
 * Tests the window's USB side against a fake HID layer. The tests cover which plugged device gets
 * opened, how an input report is cut down to its frame, logged and listed in the HID data window,
 * and how read errors are shown one box at a time. They also cover what unplugging and replugging
 * change, and check that a frame queued just before the devices are released still reaches the
 * simulated unit. Devices are plugged into the fixture's hid, and the controller is driven through
 * window->Usb().
 */
#include "MainFixture.h"

#include "dialogs/FHidData.h"
#include "platform/HidController.h"
#include "support/SimUnit.h"

#include <QListWidget>

using testsupport::waitUntil;

namespace {
// A HID device of the unit's vendor that is not the unit.
class OtherProduct final : public HidDevice
{
public:
    std::uint16_t VendorId() const override { return 0x0168; }
    std::uint16_t ProductId() const override { return 0x0822; }
    int OutputReportLength() const override { return 65; }
    int WriteReport(const std::uint8_t*, int length) override { return length; }
    // Sleeps at most 5 ms and returns 0 bytes, so a polling reader gets no data without blocking
    // for long.
    int ReadReport(std::uint8_t*, int, int timeoutMs) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeoutMs, 5)));
        return 0;
    }
};

// Pads the frame into a 64-byte report filled with 0xEE. The frame must be at most 64 bytes long,
// since it is copied over the report's start.
std::vector<std::uint8_t> Report(const ByteVector& frame)
{
    std::vector<std::uint8_t> report(64, 0xEE);
    std::copy(frame.begin(), frame.end(), report.begin());
    return report;
}
} // namespace

using UsbTest = MainFixture;

TEST_F(UsbTest, OnlyTheUnitsProductIsCheckedOut)
{
    hid->Plug("other", std::make_shared<OtherProduct>());
    Start();
    // The other product is never opened, and the status never reads Detect HID.
    EXPECT_FALSE(window->Usb().HasHidDevice());
    EXPECT_EQ(hid->Opened(), 0);
    EXPECT_NE(window->Find<QLabel>(QStringLiteral("lbStatus"))->text(), QStringLiteral("Detect HID"));
}

TEST_F(UsbTest, InputReportsHandOverTheFrameOnly)
{
    Start();
    const ByteVector ack = fakeunit::Reply(1, 0x01);
    fmHidData->show();
    // Before a USB link exists, the report is dropped: nothing is logged and no line is added,
    // even though the window is shown.
    window->Usb().HidCtlDeviceData(0, Report(ack));
    EXPECT_TRUE(log->received.empty()) << "no USB link: neither handed over nor logged";
    EXPECT_EQ(fmHidData->hbHidData->count(), 0);

    fmNetwork->show();
    unit->silent = true;
    window->ConnectUsb();
    ASSERT_TRUE(window->HasUsbLink());
    window->Usb().HidCtlDeviceData(0, Report(ack));
    // Three bytes are too few to carry a length, so this report is dropped and the received count
    // stays at 1.
    window->Usb().HidCtlDeviceData(0, {0x10, 0x02, 0x01}); // too short to name its length
    ASSERT_EQ(log->received.size(), 1u);
    EXPECT_EQ(log->received[0], ack);
    ASSERT_EQ(fmHidData->hbHidData->count(), 1);
    // The expected text is built by TrafficLine from the prefix and the first 9 bytes of ack.
    EXPECT_EQ(fmHidData->hbHidData->item(0)->text(), TrafficLine("USB R 00  ", ack.data(), 9));

    fmHidData->hide();
    // While the window is hidden, frames are still handed over and logged; only the list line is
    // left out.
    window->Usb().HidCtlDeviceData(0, Report(ack));
    EXPECT_EQ(log->received.size(), 2u);
    EXPECT_EQ(fmHidData->hbHidData->count(), 1) << "a hidden window collects no USB lines";
}

TEST_F(UsbTest, ReadErrorsShowOneMessageAtATime)
{
    Start();
    modal::SetMessageAnswer([this](const QString&, const QString& text) {
        messages.push_back(text);
        // More errors while the box is open add no box.
        window->Usb().HidCtlDeviceDataError(QStringLiteral("again"));
    });
    window->Usb().HidCtlDeviceDataError(QStringLiteral("broken pipe"));
    window->Usb().HidCtlDeviceDataError(QStringLiteral("broken pipe"));
    // Only the two outer texts are expected; the inner "again" calls made while a box is open add
    // none.
    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("READ ERROR: broken pipe"), QStringLiteral("READ ERROR: broken pipe")}));
}

TEST_F(UsbTest, UnplugWhileOfflineOnlyChangesTheStatus)
{
    testsupport::SimUnit sim;
    hid->Plug("sim-hid", sim.Hid());
    TMainOptions options = Options();
    // A 20 ms poll lets the unplug and the replug be noticed quickly.
    options.hidPollMs = 20;
    Start(std::move(options));
    window->show();
    ASSERT_EQ(window->Find<QLabel>(QStringLiteral("lbStatus"))->text(), QStringLiteral("Detect HID"));
    ASSERT_TRUE(window->Usb().HasHidDevice());
    hid->Unplug("sim-hid");
    ASSERT_TRUE(waitUntil([&] { return !window->Usb().HasHidDevice(); }));
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbStatus"))->text(), QStringLiteral("OffLine"));
    // The disconnect timer stays stopped, since there was no link to drop.
    EXPECT_FALSE(window->tmDisconnect->isActive());

    // Plugged in again, the controller finds it by itself.
    hid->Plug("sim-hid-2", sim.Hid());
    ASSERT_TRUE(waitUntil([&] { return window->Usb().HasHidDevice(); }));
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbStatus"))->text(), QStringLiteral("Detect HID"));
}

TEST_F(UsbTest, AFrameQueuedBeforeTheDevicesAreReleasedIsStillWritten)
{
    testsupport::SimUnit sim;
    sim.AnswerAsTolven88();
    hid->Plug("sim-hid", sim.Hid());
    TMainOptions options = Options();
    options.linkFactory = nullptr;
    options.keepAliveMs = 60000; // no poll in flight when the restart frame is queued
    Start(std::move(options));
    fmHidData->show();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // Idle: the loading chain is over, the level poll stopped and its last
    // request answered.
    ASSERT_TRUE(waitUntil([&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); }));
    // The level poll is stopped, so no new requests start while the test waits for quiet.
    window->tmInLevelDet->stop();
    const auto lines = [&](const char* prefix) {
        return fmHidData->hbHidData->findItems(QLatin1String(prefix), Qt::MatchStartsWith).size();
    };
    // Every USB W line must be matched by a USB R line. The check runs again after a 100 ms pause
    // to catch a request still in flight.
    ASSERT_TRUE(waitUntil([&] { return lines("USB W") == lines("USB R"); }));
    // The condition is always false, so this only processes events for 100 ms.
    waitUntil([] { return false; }, 100); // a request still on its way shows by now
    ASSERT_TRUE(waitUntil([&] { return lines("USB W") == lines("USB R"); }));
    // As the factory reset's acknowledgement does: the restart frame, then the
    // devices go, before the worker has written it.
    window->SendCmd(LCmd(1, 0x04), true);
    window->Usb().ReleaseHidDevices();
    EXPECT_FALSE(window->Usb().HasHidDevice());
    ASSERT_TRUE(waitUntil([&] { return sim.RequestCount(0x04) == 1; }));
}
