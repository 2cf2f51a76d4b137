// The editor against the simulated unit over its real links: loopback TCP, a
// pty and the in-process USB device.
#include "LoadingChain.h"
#include "MainFixture.h"

#include "model/PresetTransfer.h"

#include "dialogs/FHidData.h"
#include "dialogs/FProcess.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FNetworkSetup.h"
#include "model/Lunitcontrol.h"
#include "controls/LProgressBar.h"
#include "platform/widgets/Label.h"
#include "platform/Clock.h"
#include "support/SimUnit.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

using testsupport::SimUnit;
using testsupport::waitUntil;

class OnlineTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        // Every test's unit answers with its default identity unless a test calls AnswerAsTolven88
        // again with other arguments.
        sim.AnswerAsTolven88();
    }

    TMainOptions RealLinks()
    {
        TMainOptions options = Options();
        // With no link factory and a 50 ms USB poll, the window opens real connections.
        options.linkFactory = nullptr;
        options.hidPollMs = 50;
        return options;
    }

    // The unit listens on its default address when this namespace has it.
    void ListenOnTheNetwork(TMainOptions& options)
    {
        if (sim.ListenTcp(0, "169.254.67.10")) {
            unitAddress = "169.254.67.10";
        } else {
            ASSERT_TRUE(sim.ListenTcp(0));
            unitAddress = "127.0.0.1";
        }
        options.net.tcpPort = sim.TcpPort();
    }

    void AimAtTheUnit()
    {
        const QHostAddress address(QString::fromStdString(unitAddress));
        const quint32 v = address.toIPv4Address();
        window->SetUnitIp({std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
    }

    // The serial tests call this before the link click.
    void NoNetworkCandidate() { window->SetUnitIp({0, 0, 0, 0}); }

    void ExpectOnline(const QString& linkName)
    {
        ASSERT_TRUE(waitUntil([&] { return Online(); }));
        EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Caption(), QStringLiteral("OnLine"));
        EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbShowIp"))->text(), linkName);
        // The link must ask for code 0x2C exactly once, and the scan dialog must close.
        ASSERT_TRUE(waitUntil([&] { return sim.RequestCount(0x2C) == 1; }));
        EXPECT_TRUE(waitUntil([&] { return !fmNetwork->isVisible(); }));
    }

    // The loading chain ended: the link button works again.
    void WaitForLoadingChain()
    {
        // Online alone is not enough: the link button stays disabled until the chain ends.
        ASSERT_TRUE(waitUntil([&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); }));
    }

    // Codes of the first requests the unit got (all by default).
    std::vector<int> SimCodes(std::size_t first = SIZE_MAX) const
    {
        // frame[5] is the request code, as the filter on 0xB8 and 0xBB in
        // SetUpFramesGoOutByteForByteOverUsb shows. The default SIZE_MAX takes every request.
        std::vector<int> codes;
        const auto requests = sim.Requests();
        for (std::size_t i = 0; i < requests.size() && i < first; ++i)
            codes.push_back(requests[i].frame[5]);
        return codes;
    }

    SimUnit sim;
    std::string unitAddress;
};

TEST_F(OnlineTest, OverLoopbackTcp)
{
    TMainOptions options = RealLinks();
    options.linkClock = &standingClock;
    ListenOnTheNetwork(options);
    Start(std::move(options));
    AimAtTheUnit();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ExpectOnline(QStringLiteral("IP : ") + QString::fromStdString(unitAddress));
    WaitForLoadingChain();
    ASSERT_TRUE(waitUntil([&] { return loadingchain::DumpReadAndAtRest(sim); }));
    // The first five codes the unit got, in order.
    EXPECT_EQ(SimCodes(5), (std::vector<int>{0x10, 0x13, 0x2C, 0x22, 0x14}));
    // Every preset name, then every dump block, each read once and in order.
    using namespace loadingchain;
    std::vector<Indexed> chain = EachOnce(kPresetName, kNames);
    const std::vector<Indexed> blocks = EachOnce(kDumpBlock, kBlocks);
    chain.insert(chain.end(), blocks.begin(), blocks.end());
    EXPECT_EQ(IndexedRequests(sim, {kPresetName, kDumpBlock}), chain);
    // Code 0x6C is requested once per connection.
    EXPECT_EQ(sim.RequestCount(0x6C), 1);
    EXPECT_EQ(sim.RequestCount(0xB0), 0) << "the address is asked over USB only";
    EXPECT_FALSE(fmProcess->isVisible());
}

TEST_F(OnlineTest, MetersFollowTheUnitsLevelsOverTcp)
{
    // A unit without its Dante card, In3 at -45 dB, Out2 at -4 dB, 45.3% load.
    SimUnit::State state = sim.GetState();
    // The negative dB value is stored as its two's-complement byte.
    state.inputLevels[2] = static_cast<std::uint8_t>(-45);
    state.outputLevels[1] = static_cast<std::uint8_t>(-4);
    state.outputLevels[26] = 0x20;
    // 4521 is split little-endian, low byte at index 28 and high byte at 29.
    state.outputLevels[28] = 4521 & 0xFF;
    state.outputLevels[29] = 4521 >> 8;
    sim.SetState(state);
    TMainOptions options = RealLinks();
    ListenOnTheNetwork(options);
    Start(std::move(options));
    AimAtTheUnit();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ExpectOnline(QStringLiteral("IP : ") + QString::fromStdString(unitAddress));
    WaitForLoadingChain();

    auto position = [&](const char* bar) { return window->Find<LProgressBar>(QLatin1String(bar))->Position(); };
    auto* dsp = window->Find<Label>(QStringLiteral("lbDspMips"));
    // Worked values: -45 dB puts the meter at position 2 and -4 dB at 7.
    ASSERT_TRUE(waitUntil([&] { return position("pbLevelBackupInC") == 2 && position("pbLevelBackupOutB") == 7; }));
    EXPECT_EQ(position("pbLevelGateInC"), 2);
    EXPECT_EQ(position("pbLevelBackupInA"), 0);
    EXPECT_EQ(dsp->text(), QStringLiteral("DSP:45.3%"));
    EXPECT_EQ(window->DanteEnabled(), 0) << "the first connection of the run learns the card is missing";

    // The unit's levels move: the meters follow on the next polls.
    state.inputLevels[2] = static_cast<std::uint8_t>(-128);
    state.inputLevels[0] = 0;
    state.outputLevels[1] = static_cast<std::uint8_t>(-128);
    sim.SetState(state);
    // Further values: 0 dB gives position 9 and -128 gives 0.
    ASSERT_TRUE(waitUntil([&] { return position("pbLevelBackupInA") == 9 && position("pbLevelBackupOutB") == 0; }));
    EXPECT_EQ(position("pbLevelBackupInC"), 0);
    EXPECT_GE(sim.RequestCount(0x42), 1);
    // Several 0x43 requests show the levels are polled repeatedly, not read once.
    EXPECT_GE(sim.RequestCount(0x43), 2);
}

TEST_F(OnlineTest, OverAPtySerialPort)
{
    const std::string pty = sim.OpenPty();
    ASSERT_FALSE(pty.empty());
    // The port list pairs the name ttySIM0 with the pty's path. The link label then shows the
    // name.
    ports.append({QStringLiteral("ttySIM0"), QString::fromStdString(pty)});
    Start(RealLinks());
    NoNetworkCandidate();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ExpectOnline(QStringLiteral("ttySIM0"));
}

TEST_F(OnlineTest, OverTheUsbDeviceWhichGivesItsId)
{
    // The device is plugged before Start, so the status reads "Detect HID" at once.
    hid->Plug("sim-hid", sim.Hid());
    sim.SetUnitId(7);
    Start(RealLinks());
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbStatus"))->text(), QStringLiteral("Detect HID"));
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ExpectOnline(QStringLiteral("USB"));
    EXPECT_EQ(window->GetUnitId(), 7);
    // The last request's frame[3] holds 7.
    EXPECT_EQ(sim.Requests().back().frame[3], 7) << "later requests go to the unit's ID";
}

TEST_F(OnlineTest, AnotherUnitIdEndsASerialAttempt)
{
    const std::string pty = sim.OpenPty();
    ports.append({QStringLiteral("ttySIM0"), QString::fromStdString(pty)});
    SimUnit::Faults faults;
    faults.otherId = 2;
    sim.SetFaults(faults);
    Start(RealLinks());
    NoNetworkCandidate();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->lblScan->text() == QStringLiteral("No Device found."); }));
    // Only the first request (0x10) goes out before the attempt ends.
    EXPECT_EQ(SimCodes(), (std::vector<int>{0x10}));
    EXPECT_FALSE(Online());
    EXPECT_FALSE(window->HasAnyLink());
}

TEST_F(OnlineTest, VersionErrorDisconnectsBeforeTheMessage)
{
    sim.AnswerAsTolven88("ZOLKTOLVEN88 V012 DSP");
    TMainOptions options = RealLinks();
    ListenOnTheNetwork(options);
    Start(std::move(options));
    AimAtTheUnit();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return !shows.empty() && shows.back().dialog == QStringLiteral("fmInformation"); }));
    EXPECT_EQ(shows.back().message, QStringLiteral("Unit's Version Error !!"));
    ASSERT_TRUE(waitUntil([&] { return sim.RequestCount(0x11) == 1; }));
    // Exactly three requests, with 0x11 last, and then the link is closed.
    EXPECT_EQ(SimCodes(), (std::vector<int>{0x10, 0x13, 0x11}));
    ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); }));
    // When the link is gone, the fixture clock stands at least 280 ms past the time the message
    // was shown.
    EXPECT_GE(clock.elapsed() - shows.back().atMs, 280);
}

TEST_F(OnlineTest, LinkLossWhileOnlineOffersTheScanAgain)
{
    // Each pass builds its own clock, unit and window.
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "unit goes silent" : "unit drops the connection");
        ManualClock linkClock;
        TMainOptions options = RealLinks();
        options.linkClock = &linkClock;
        options.keepAliveMs = 50;
        SimUnit unitHere;
        unitHere.AnswerAsTolven88();
        ASSERT_TRUE(unitHere.ListenTcp(0));
        options.net.tcpPort = unitHere.TcpPort();
        Start(std::move(options));
        window->SetUnitIp({127, 0, 0, 1});
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        WaitForLoadingChain();
        // An edit made before the loss stays in the image.
        window->SetUpdatingControls(true);
        window->UnitControl().SetGain(LChannel(3), 333);
        window->SetUpdatingControls(false);
        const LUnitImage before = window->UnitControl().Image();
        ASSERT_FALSE(before == DefaultUnitImage());

        if (silent) {
            SimUnit::Faults faults;
            faults.silent = true;
            unitHere.SetFaults(faults);
        } else {
            unitHere.DropConnections();
        }
        // Time-outs and retries pass as the link's clock is moved on.
        ASSERT_TRUE(waitUntil([&] {
            linkClock.AdvanceToNextDeadline();
            return !Online();
        }));
        EXPECT_FALSE(window->HasAnyLink());
        EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Caption(), QStringLiteral("OffLine"));
        EXPECT_TRUE(fmNetwork->isVisible());
        ASSERT_TRUE(waitUntil([&] { return fmNetwork->lblScan->text() == QStringLiteral("Link Broken"); }));
        EXPECT_TRUE(window->UnitControl().Image() == before);
        // The window is destroyed inside the loop, before unitHere and linkClock (whose address it
        // holds) leave scope.
        window.reset();
    }
}

TEST_F(OnlineTest, SetUpFramesGoOutByteForByteOverUsb)
{
    hid->Plug("sim-hid", sim.Hid());
    Start(RealLinks());
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ExpectOnline(QStringLiteral("USB"));
    WaitForLoadingChain();
    EXPECT_EQ(sim.RequestCount(0xB0), 1) << "over USB the unit tells its address";
    // The level timer is stopped and the requests cleared, so only the setup frames remain.
    window->tmInLevelDet->stop();
    sim.ClearRequests();
    // Left open, the dialog can be filled and its Set button pressed.
    answerWith = modal::kLeaveOpen;
    window->NetworkSetupClick();
    FillNetworkSetup(QStringLiteral("7"), {"192", "168", "1", "50"});
    fmNetworkSetup->bnSet->click();
    ASSERT_TRUE(waitUntil([&] { return sim.RequestCount(0xB8) == 1; }));
    std::vector<ByteVector> requests;
    for (const auto& r : sim.Requests())
        if (r.frame[5] == 0xBB || r.frame[5] == 0xB8)
            requests.push_back(r.frame);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], (ByteVector{0x10, 0x02, 0x00, 0x07, 0x02, 0xBB, 0x07, 0x10, 0x03, 0xB8}));
    EXPECT_EQ(requests[1],
              (ByteVector{0x10, 0x02, 0x00, 0xFD, 0x05, 0xB8, 0xC0, 0xA8, 0x01, 0x32, 0x10, 0x03, 0x1A}));
    EXPECT_EQ(sim.UnitId(), 7);
}

TEST_F(OnlineTest, UnpluggingTheUnitGoesOffline)
{
    hid->Plug("sim-hid", sim.Hid());
    Start(RealLinks());
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ExpectOnline(QStringLiteral("USB"));
    hid->Unplug("sim-hid");
    ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); }));
    EXPECT_FALSE(window->Usb().HasHidDevice());
    EXPECT_FALSE(Online());
    EXPECT_TRUE(messages.empty()) << "an unplugged unit is no read error";
}

TEST_F(OnlineTest, ALockedUnitAsksForItsPasswordBeforeTheLoadingChain)
{
    sim.AnswerAsTolven88(SimUnit::kIdentity, 1);
    const std::string pty = sim.OpenPty();
    ports.append({QStringLiteral("ttySIM0"), QString::fromStdString(pty)});
    Start(RealLinks());
    NoNetworkCandidate();
    // The answer records each shown dialog. For the lock password dialog it types 1234 and presses
    // OK, and kLeaveOpen leaves the closing to the dialog.
    modal::SetDialogAnswer([this](QDialog* dialog) {
        shows.push_back({dialog->objectName(), QString(), 0, clock.elapsed()});
        if (dialog == window->Dialogs().fmLockPassWord) {
            window->Dialogs().fmLockPassWord->edName->setText(QStringLiteral("1234"));
            window->Dialogs().fmLockPassWord->btnOK->click();
        }
        return modal::kLeaveOpen;
    });
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    WaitForLoadingChain();
    // 0x2D comes right after 0x2C and before 0x22, which starts the rest of the chain.
    EXPECT_EQ(SimCodes(6), (std::vector<int>{0x10, 0x13, 0x2C, 0x2D, 0x22, 0x14}));
    EXPECT_FALSE(window->Dialogs().fmLockPassWord->isVisible());
}
