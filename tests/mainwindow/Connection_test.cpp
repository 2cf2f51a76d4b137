/*
 * Tests that drive the main window's link button against a scripted fake unit and a recording link
 * log, then check captions, labels, the scan dialog and the frames sent. Fixture fields such as
 * unit, ports, unopenable, shows and clock are set before Start(), because the window reads them
 * as it starts. After the click, replies, scans and timers arrive through the event loop, so each
 * later state is awaited with waitUntil rather than read at once. The log's sent list keeps each
 * frame's code, append flag and link kind in order, and made keeps the ports opened.
 */
#include "MainFixture.h"

#include "model/PresetTransfer.h"

#include "dialogs/FProcess.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using testsupport::waitUntil;

namespace {
// Appends one entry per name, in the order given, with "/dev/" prefixed for the path; "ttyUSB0"
// becomes {"ttyUSB0", "/dev/ttyUSB0"}. The scan does not follow this order, as
// SerialPortsAreTriedInOrder shows.
void Ports(QList<SerialPortEntry>& ports, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        ports.append({QLatin1String(name), QStringLiteral("/dev/") + QLatin1String(name)});
}
} // namespace

TEST_F(MainFixture, ComesOnlineOverTheNetworkAndStartsTheLoadingChain)
{
    Start();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // Online comes from the unit's reply, so it is awaited; the captions below are read only after
    // it.
    ASSERT_TRUE(waitUntil([&] { return Online(); }));
    EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Caption(), QStringLiteral("OnLine"));
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Down());
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbShowIp"))->text(), QStringLiteral("IP : 169.254.67.10"));
    EXPECT_EQ(window->Find<MenuItem>(QStringLiteral("Connect"))->Caption(), QStringLiteral("Disconnect"));
    // The loading chain keeps sending after Online, so five frames are awaited before their order
    // is compared.
    ASSERT_TRUE(waitUntil([&] { return log->sent.size() >= 5; }));
    EXPECT_EQ(Codes(), (std::vector<int>{0x10, 0x13, 0x2C, 0x22, 0x14}));
    EXPECT_TRUE(log->sent[0].append && log->sent[1].append && log->sent[2].append);
    EXPECT_FALSE(log->sent[3].append) << "the first request of the loading chain may coalesce";
    EXPECT_TRUE(log->sent[4].append);
    // The address box stays locked for as long as the link is up; it is enabled again once the
    // link is lost.
    EXPECT_FALSE(window->Find<QComboBox>(QStringLiteral("rzcIpAddress"))->isEnabled());
    // The network dialog hides only after the handshake, so this is awaited too.
    ASSERT_TRUE(waitUntil([&] { return !fmNetwork->isVisible(); }));
}

TEST_F(MainFixture, IdentityTable)
{
    struct Case {
        const char* identity;
        const char* message; // nullptr: online
    };
    // The accepted identity has extra bytes after "V013". A lower, short or missing version gives
    // the version error. Another type, or an empty identity, gives the type error.
    const Case cases[] = {
        {"ZOLKTOLVEN88 V013\x01\x02 build 7", nullptr},
        {"ZOLKTOLVEN88 V012", "Unit's Version Error !!"},
        {"ZOLKTOLVEN88", "Unit's Version Error !!"},
        {"ZOLKTOLVEN88 V01", "Unit's Version Error !!"},
        {"XOLKTOLVEN88 V013", "Unit's Type Error !!"},
        {"", "Unit's Type Error !!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity);
        // A fresh log, unit and dialog record for each case, so frames and dialogs from an earlier
        // window do not count here.
        log = std::make_shared<fakeunit::Log>();
        unit = std::make_shared<fakeunit::Unit>();
        unit->identity = c.identity;
        shows.clear();
        Start();
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        if (c.message == nullptr) {
            ASSERT_TRUE(waitUntil([&] { return Online(); }));
            // Resetting the window ends its link before the next case starts its own.
            window.reset();
            continue;
        }
        ASSERT_TRUE(waitUntil([&] {
            return std::any_of(shows.begin(), shows.end(), [](const ModalShow& s) { return s.dialog == "fmInformation"; });
        }));
        const auto info = std::find_if(shows.begin(), shows.end(), [](const ModalShow& s) { return s.dialog == "fmInformation"; });
        EXPECT_EQ(info->message, QLatin1String(c.message));
        // MCS_DISCONNECT left before the message was shown.
        ASSERT_GE(info->framesSentBefore, 3u);
        EXPECT_EQ(log->sent[info->framesSentBefore - 1].code(), 0x11);
        EXPECT_FALSE(fmNetwork->isVisible());
        EXPECT_FALSE(window->IsLinkUp());
        // The link is kept after the message and dropped later by a timer, which is why the drop
        // is awaited and then timed.
        EXPECT_TRUE(window->HasAnyLink()) << "the link stays until tmDisconnect";
        ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); }));
        // The link must last at least 280 ms after the message was shown.
        EXPECT_GE(clock.elapsed() - info->atMs, 280);
        EXPECT_FALSE(Online());
        EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Caption(), QStringLiteral("OffLine"));
        window.reset();
    }
}

TEST_F(MainFixture, ReplyFromAnotherUnitEndsSerialAndNetworkAttempts)
{
    // Replies carry id 2 while the window's unit id is 1, so each candidate ends at its first
    // reply.
    unit->replyId = 2;
    Ports(ports, {"ttyUSB0"});
    Start();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // Network first, then the serial port: both end at their first reply.
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->lblScan->text() == QStringLiteral("No Device found."); }));
    // Exactly one identity request per candidate: the network first, then the one serial port.
    EXPECT_EQ(Codes(), (std::vector<int>{0x10, 0x10}));
    EXPECT_EQ(log->sent[0].kind, TLinkPort::Kind::Net);
    EXPECT_EQ(log->sent[1].kind, TLinkPort::Kind::Serial);
    EXPECT_FALSE(window->HasAnyLink());
    // The foreign reply's id is not taken over.
    EXPECT_EQ(window->GetUnitId(), 1);
    EXPECT_TRUE(fmNetwork->btnOK->isEnabled());
}

TEST_F(MainFixture, UnitIdRangeAndLabel)
{
    Start();
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbShowIdNumber"))->text(), QStringLiteral("ID : 1"));
    window->Find<QLabel>(QStringLiteral("lbShowIdNumber"))->setText(QStringLiteral("untouched"));
    // Only 1 to 250 is accepted. None of these values rewrites the label, including 1, which is
    // already the id.
    for (int id : {0, 251, 1, -3}) {
        window->SetUnitId(id);
        EXPECT_EQ(window->GetUnitId(), 1);
    }
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbShowIdNumber"))->text(), QStringLiteral("untouched"));
    window->SetUnitId(250);
    EXPECT_EQ(window->GetUnitId(), 250);
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbShowIdNumber"))->text(), QStringLiteral("ID : 250"));
    // No link: commands are dropped without a word.
    window->SendCmd(LCmd(250, 0x12), true);
    EXPECT_TRUE(log->sent.empty());
}

TEST_F(MainFixture, ShortRepliesAreDropped)
{
    Start();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return Online(); }));
    // Waits for the chain's first frames, so the count taken next is a settled baseline for the
    // injected replies.
    ASSERT_TRUE(waitUntil([&] { return log->sent.size() >= 4; }));
    const std::size_t before = log->sent.size();
    // A lock-status reply without its sixth byte must not be read.
    window->WMLinkFrame(fakeunit::Reply(1, 0x2C, {0, 0, 0}));
    // A reply with too few data bytes and a raw three-byte frame are both ignored as well.
    window->WMLinkFrame(fakeunit::Reply(1, 0x2D, {0}));
    window->WMLinkFrame(ByteVector{0x10, 0x02, 0x01});
    EXPECT_EQ(log->sent.size(), before);
    // AckState stays 0, so the short lock-status reply set no state.
    EXPECT_EQ(window->Transfer().AckState(), 0);
}

TEST_F(MainFixture, LockedUnitWaitsForThePrompt)
{
    // A locked unit stops the chain after the 0x2C request and sets AckState 8, then waits on
    // tmLockPrompt instead of loading.
    unit->lock = 1;
    Start();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return window->Transfer().AckState() == 8; }));
    EXPECT_EQ(window->tmLockPrompt->interval(), 1200) << "network link";
    EXPECT_TRUE(window->tmLockPrompt->isActive());
    EXPECT_EQ(Codes(), (std::vector<int>{0x10, 0x13, 0x2C}));
}

TEST_F(MainFixture, LinkLossWhileOnlineGoesOfflineAndReopensTheScan)
{
    Start();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return Online() && !fmNetwork->isVisible(); }));
    // The process dialog is shown first so the test can see the link error close it.
    fmProcess->show();
    window->WMLinkError(0, 1);
    EXPECT_FALSE(window->HasAnyLink());
    EXPECT_FALSE(Online());
    EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Caption(), QStringLiteral("OffLine"));
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbShowIp"))->text(), QStringLiteral("Disconnected"));
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled());
    EXPECT_TRUE(window->Find<QComboBox>(QStringLiteral("rzcIpAddress"))->isEnabled());
    EXPECT_TRUE(fmNetwork->isVisible());
    EXPECT_FALSE(fmProcess->isVisible());
    // The scan restarts from an empty progress bar; "Link Broken" is shown only later, so that
    // text is awaited.
    EXPECT_EQ(fmNetwork->pbScan->value(), 0);
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->lblScan->text() == QStringLiteral("Link Broken"); }));
    EXPECT_TRUE(fmNetwork->btnOK->isEnabled());
}

TEST_F(MainFixture, ErrorDuringTheHandshakeTriesTheNextCandidate)
{
    // A silent unit keeps the network link in its handshake, so the error arrives mid-handshake.
    unit->silent = true;
    Ports(ports, {"ttyACM0"});
    Start();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return window->HasNetLink() && window->IsHandshaking(); }));
    window->WMLinkError(0, 1);
    EXPECT_FALSE(window->HasNetLink());
    EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Caption(), QStringLiteral("OffLine"));
    ASSERT_TRUE(waitUntil([&] { return window->HasCommLink(); }));
    EXPECT_EQ(fmNetwork->lblScan->text(), QStringLiteral("ScaningttyACM0 ......"));
    // "2/2" is the second of two candidates: the network address and the one serial port.
    EXPECT_EQ(fmNetwork->lblDeviceID->text(), QStringLiteral("2/2"));
}

TEST_F(MainFixture, NoUnitAnywhereThenDemo)
{
    Start();
    // A zero address and no ports leave no candidate, so "No Device found." is already shown when
    // the click returns.
    window->SetUnitIp({0, 0, 0, 0});
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    EXPECT_EQ(fmNetwork->lblScan->text(), QStringLiteral("No Device found."));
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->btnExit->isEnabled(); }));
    // The link button stays disabled until Exit closes the dialog.
    EXPECT_FALSE(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled());
    fmNetwork->btnExit->click();
    EXPECT_FALSE(fmNetwork->isVisible());
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled());
    EXPECT_TRUE(window->Find<MenuItem>(QStringLiteral("Connected"))->isEnabled());
    EXPECT_FALSE(Online());
    // No port was ever opened.
    EXPECT_TRUE(log->made.empty());
}

TEST_F(MainFixture, SerialPortsAreTriedInOrder)
{
    unit->silent = true;
    // Given unsorted. The scan tries ttyACM1 before the USB ports and ttyUSB3 before ttyUSB10, so
    // the numeric suffix is compared as a number.
    Ports(ports, {"ttyUSB10", "ttyUSB3", "ttyACM1", "ttyUSB4"});
    Start();
    // Each silent port is given up on after 4000 ms, which keeps the four-port scan short.
    ShortComWatchdog(4000);
    window->SetUnitIp({0, 0, 0, 0});
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    QStringList labels;
    QStringList counters;
    for (int i = 0; i < 4; ++i) {
        // Each new port opened marks the moment to sample the dialog's label and counter.
        ASSERT_TRUE(waitUntil([&] { return log->made.size() == static_cast<std::size_t>(i + 1); }));
        labels << fmNetwork->lblScan->text();
        counters << fmNetwork->lblDeviceID->text();
    }
    EXPECT_EQ(labels, QStringList({"ScaningttyACM1 ......", "ScaningttyUSB3 ......", "ScaningttyUSB4 ......",
                                   "ScaningttyUSB10 ......"}));
    EXPECT_EQ(counters, QStringList({"1/4", "2/4", "3/4", "4/4"}));
    EXPECT_EQ(log->made[1].second, QStringLiteral("/dev/ttyUSB3"));
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->lblScan->text() == QStringLiteral("No Device found."); }));
}

namespace {
// A scan of serial ports only, the first of which cannot be opened; no unit answers.
class SerialScan : public MainFixture
{
protected:
    // Ports and the unopenable path must be set before Start. clickedAt is taken just before the
    // click, so later timings are measured from the start of the scan.
    void ScanSerialOnly(std::initializer_list<const char*> names, const char* unopenablePath, int comWatchdogMs = 4000)
    {
        Ports(ports, names);
        unopenable << QLatin1String(unopenablePath);
        unit->silent = true;
        Start();
        ShortComWatchdog(comWatchdogMs);
        window->SetUnitIp({0, 0, 0, 0});
        clickedAt = clock.elapsed();
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    }

    qint64 clickedAt = 0; // the scan and its first watchdog start with the click
};
} // namespace

TEST_F(SerialScan, UnopenablePortWaitsForItsWatchdog)
{
    // A watchdog long enough that a loaded machine still sees the broken
    // link's text before the next port replaces it.
    constexpr int kWatchdogMs = 6000;
    ScanSerialOnly({"ttyS1", "ttyUSB0"}, "/dev/ttyS1", kWatchdogMs);
    const qint64 started = clickedAt;
    // The unopenable port shows "Link Broken" at once but does not move on.
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->lblScan->text() == QStringLiteral("Link Broken"); }));
    EXPECT_TRUE(fmNetwork->btnOK->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return log->made.size() == 2; }));
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(clock.elapsed() - started, kWatchdogMs * 95 / 100) << "the next port comes only with the watchdog";
    EXPECT_EQ(log->made[1].second, QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(SerialScan, RescanStopsTheTimersOfTheEarlierScan)
{
    ScanSerialOnly({"ttyS1", "ttyUSB0"}, "/dev/ttyS1");
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->btnOK->isEnabled(); }));
    // With the list empty, the second scan has no candidate and ends at once.
    ports.clear();
    fmNetwork->btnOK->click(); // a scan with no candidate at all
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->btnOK->isEnabled(); }));
    EXPECT_FALSE(fmNetwork->tmWatchDog->isActive());
    // The first scan's watchdog would have moved on to ttyUSB0 by now.
    ASSERT_TRUE(waitUntil([&] { return clock.elapsed() - clickedAt > 2 * 4000; }));
    EXPECT_EQ(log->made.size(), 1u);
    EXPECT_EQ(fmNetwork->lblScan->text(), QStringLiteral("No Device found."));
}

TEST_F(MainFixture, UserDisconnectGoesOffline)
{
    Start();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return Online() && !fmNetwork->isVisible(); }));
    // The chain disables the button while it loads; re-enabling it lets the second click reach the
    // window.
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->setEnabled(true); // the loading chain gives it back
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // The user's disconnect is the last frame and is appended; the link itself drops later, so
    // that is awaited.
    EXPECT_EQ(log->sent.back().code(), 0x11);
    EXPECT_TRUE(log->sent.back().append);
    ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); }));
    EXPECT_FALSE(Online());
    EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Caption(), QStringLiteral("OffLine"));
}

TEST_F(MainFixture, LevelPollAlternatesOutputAndInputLevels)
{
    Start();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // The scripted unit leaves 0x14 unanswered: the chain ends once it went.
    ASSERT_TRUE(waitUntil([&] { return Online() && !log->sent.empty() && log->sent.back().code() == 0x14; }));
    log->sent.clear();
    // A 5 ms interval lets three polls go out quickly; the timer is stopped before the frames are
    // read.
    window->tmInLevelDet->start(5);
    ASSERT_TRUE(waitUntil([&] { return log->sent.size() >= 3; }));
    window->tmInLevelDet->stop();
    EXPECT_EQ(log->sent[0].code(), 0x43);
    EXPECT_EQ(log->sent[1].code(), 0x42);
    EXPECT_EQ(log->sent[2].code(), 0x43);
    // Poll frames are not appended, unlike the frames of the connect sequence.
    EXPECT_FALSE(log->sent[0].append);
}
