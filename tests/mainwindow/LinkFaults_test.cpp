// The editor against a simulated unit that misbehaves as units on installers'
// networks do: replies answered twice, datagram copies answered too, replies
// cut or joined by the TCP stream, and boxes shown while the link must go on.
#include "SimUnitFixture.h"

#include "dialogs/FProcess.h"
#include "model/Lunitcontrol.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QProgressBar>

using testsupport::waitUntil;

using simlink::Carries;

namespace {

constexpr std::uint8_t kPoll = 0x12;

// Warnings Qt writes while a test runs.
QStringList g_warnings;
void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << text;
}

} // namespace

class LinkFaultsTest : public SimUnitFixture
{
protected:
    void SetUp() override
    {
        SimUnitFixture::SetUp();
        state = SimUnit::SampleState(5);
    }

    // The requests of connecting and loading, as the unit should get them.
    std::vector<ByteVector> ExpectedChain(Transport transport) const
    {
        std::vector<ByteVector> frames;
        auto add = [&](std::uint8_t code, ByteVector payload = {}) {
            LCmd cmd(1, code);
            cmd.SetPayload(std::move(payload));
            frames.push_back(cmd.Pack(LCmd::kFramed));
        };
        for (const std::uint8_t code : {0x10, 0x13, 0x2C, 0x22, 0x14})
            add(code);
        if (transport == Transport::Usb)
            add(0xB0);
        for (std::uint8_t i = 0; i < 20; ++i)
            add(0x29, {i});
        add(0x6C, {0});
        for (std::uint8_t n = 0; n <= 60; ++n)
            add(0x27, {n});
        add(kPoll);
        return frames;
    }

    // What the unit got over the link itself (no datagram copies), up to and
    // including the closing poll.
    std::vector<ByteVector> ChainRequests(Transport transport) const
    {
        std::vector<ByteVector> frames;
        for (const auto& r : sim->Requests()) {
            if (!Carries(r, transport))
                continue;
            frames.push_back(r.frame);
            if (r.frame[5] == kPoll)
                break;
        }
        return frames;
    }

    // When each request around the index came and when its answer left, in
    // milliseconds from the first: tells a resend from a request asked twice.
    std::string TimesAround(Transport transport, std::ptrdiff_t index) const
    {
        std::vector<SimUnit::Request> requests;
        for (const auto& r : sim->Requests())
            if (Carries(r, transport))
                requests.push_back(r);
        std::string text;
        if (requests.empty())
            return text;
        const std::int64_t startUs = requests.front().atUs;
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, index - 3);
             i < std::min<std::ptrdiff_t>(std::ptrdiff_t(requests.size()), index + 3); ++i) {
            const auto& r = requests[std::size_t(i)];
            text += "\n  " + std::to_string(i) + ": code " + std::to_string(r.frame.size() > 6 ? r.frame[5] : -1) +
                " index " + std::to_string(r.frame.size() > 7 ? r.frame[6] : -1) + " at " +
                std::to_string((r.atUs - startUs) / 1000) + " ms, answered at " +
                std::to_string(r.repliedUs > 0 ? (r.repliedUs - startUs) / 1000 : -1) + " ms";
        }
        return text;
    }

    SimUnit::State state;
};

TEST_F(LinkFaultsTest, TheLoadingChainTakesEachReplyOnceWhateverTheUnitSends)
{
    using Faults = SimUnit::Faults;
    struct Case
    {
        const char* name;
        Transport transport;
        Faults faults;
        bool udpCopies;
    };
    const Case cases[] = {
        {"every request answered twice, TCP", Transport::Tcp, {.duplicate = true}, false},
        {"every request answered twice, serial", Transport::Serial, {.duplicate = true}, false},
        {"datagram copies answered too", Transport::Tcp, {.answerUdpCopies = true}, true},
        {"every reply split across two writes, TCP", Transport::Tcp, {.splitParts = 2}, false},
        {"every reply split across two writes, serial", Transport::Serial, {.splitParts = 2}, false},
        {"a reply and the next in one write, TCP", Transport::Tcp, {.twice = true}, false},
        {"writes cut across two replies, TCP", Transport::Tcp, {.splitParts = 3, .twice = true}, false},
        {"every request answered twice, USB", Transport::Usb, {.duplicate = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewUnit(state);
        sim->SetFaults(c.faults);
        TMainOptions options = RealLinks();
        options.linkClock = &standingClock;
        StartOver(c.transport, std::move(options), c.udpCopies);
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        const bool loaded = waitUntil([&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); });
        EXPECT_TRUE(loaded) << "the loading chain ended";
        if (!loaded) {
            window.reset();
            continue;
        }
        ExpectImageIsTheUnits(state);
        // Exactly the chain's requests, each once: no request twice.
        const auto expected = ExpectedChain(c.transport);
        // The closing poll may still be on its way.
        EXPECT_TRUE(waitUntil([&] {
            const auto sent = ChainRequests(c.transport);
            return !sent.empty() && sent.back()[5] == kPoll;
        }));
        const auto got = ChainRequests(c.transport);
        EXPECT_EQ(got.size(), expected.size());
        const auto differs = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
        EXPECT_TRUE(differs.first == got.end()) << "request " << (differs.first - got.begin()) << " differs: "
                                                << ::testing::PrintToString(*differs.first)
                                                << TimesAround(c.transport, differs.first - got.begin());
        if (c.udpCopies) {
            const auto requests = sim->Requests();
            EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const SimUnit::Request& r) {
                return r.via == SimUnit::Via::Udp && r.frame[5] == 0x27 && r.replyBytes > 0;
            })) << "the copies went out and were answered";
        }
        // A late copy starts nothing once the meters run.
        const int levelPolls = sim->RequestCount(0x42);
        ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(0x42) >= levelPolls + 2; }));
        std::vector<ByteVector> blocks;
        for (const auto& r : sim->Requests())
            if (Carries(r, c.transport) && r.frame[5] == 0x27)
                blocks.push_back(r.frame);
        EXPECT_EQ(blocks.size(), 61u);
        window.reset();
    }
}

// A wrong identity: the unit hears the disconnect once, while the message is
// still up, however many of the link's reply time-outs pass before the user
// closes it; the link goes 300 ms after it was closed. Every link kind.
TEST_F(LinkFaultsTest, TheIdentityErrorsDisconnectIsHeardOnceHoweverLongTheMessageStays)
{
    const struct
    {
        const char* identity;
        const char* message;
    } errors[] = {
        {"XOLKTOLVEN88 V013 DSP", "Unit's Type Error !!"},
        {"ZOLKTOLVEN88 V012 DSP", "Unit's Version Error !!"},
    };
    constexpr std::int64_t kHeldOpenMs = 20000; // four of the 5000 ms time-outs
    for (const auto& error : errors) {
        for (const Transport transport : {Transport::Tcp, Transport::Serial, Transport::Usb}) {
            SCOPED_TRACE(std::string(error.message) + " " + simlink::Name(transport));
            NewUnit(state, error.identity);
            const auto heard = [&] {
                std::vector<int> codes;
                for (const auto& r : sim->Requests())
                    if (Carries(r, transport))
                        codes.push_back(r.frame[5]);
                return codes;
            };
            bool heardWhileOpen = false;
            bool heldPastTimeouts = false;
            bool linkWhileOpen = false;
            bool disconnectTimerWhileOpen = true;
            QString message;
            qint64 closedAtMs = -1;
            modal::SetDialogAnswer([&](QDialog* dialog) {
                if (dialog != fmInformation)
                    return modal::kLeaveOpen;
                message = fmInformation->lbMessage->text();
                heardWhileOpen = waitUntil([&] { return sim->RequestCount(0x11) == 1; });
                // The box stays up while the link's time-outs pass, its event
                // loop running as it would for a user.
                const std::int64_t openedMs = standingClock.NowMs();
                while (standingClock.NowMs() - openedMs < kHeldOpenMs) {
                    if (!waitUntil([&] { return standingClock.HasSleeper(); }) || !standingClock.AdvanceToNextDeadline())
                        break;
                }
                heldPastTimeouts = waitUntil([&] { return standingClock.HasSleeper(); }) &&
                    standingClock.NowMs() - openedMs >= kHeldOpenMs;
                linkWhileOpen = window->HasAnyLink();
                disconnectTimerWhileOpen = window->tmDisconnect->isActive();
                closedAtMs = clock.elapsed();
                return 1;
            });
            TMainOptions options = RealLinks();
            options.linkClock = &standingClock;
            StartOver(transport, std::move(options));
            Connect();
            ASSERT_TRUE(waitUntil([&] { return closedAtMs >= 0; }));
            EXPECT_EQ(message, QLatin1String(error.message));
            EXPECT_TRUE(heardWhileOpen) << "MCS_DISCONNECT must not wait for the box";
            EXPECT_TRUE(heldPastTimeouts);
            EXPECT_TRUE(linkWhileOpen);
            EXPECT_FALSE(disconnectTimerWhileOpen) << "tmDisconnect starts when the box closes";
            ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); }));
            EXPECT_GE(clock.elapsed() - closedAtMs, 280);
            EXPECT_FALSE(Online());
            // The unit heard the handshake, the identity request and one
            // disconnect: nothing was written again while the box was up.
            EXPECT_EQ(heard(), (std::vector<int>{0x10, 0x13, 0x11}));
            window.reset();
        }
    }
}

// The link breaks while the progress window runs modally on top of the scan
// dialog's own modal loop, which the scan dialog's closing left on the stack:
// the scan dialog shows again in place, with "Link Broken", not run twice.
TEST_F(LinkFaultsTest, ALinkLostWhileTheScanDialogsLoopIsStillRunningShowsItInPlace)
{
    NewUnit(state);
    sim->SetHandler(0x27, nullptr); // the loading chain stalls at its first block
    ManualClock linkClock;
    TMainOptions options = RealLinks();
    options.linkClock = &linkClock;
    StartOver(Transport::Tcp, std::move(options));
    TScanTimes times = fmNetwork->Times();
    times.run = 1;
    times.connect = 1000; // the progress window comes first, inside the scan dialog's loop
    times.netWatchdog = 5000;
    fmNetwork->SetTimes(times);
    modal::ClearAnswers(); // the real modal loops
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordWarning);

    enum class Step { Connecting, Nested, Broken, Done } step = Step::Connecting;
    bool shownAgain = false;
    QElapsedTimer running;
    running.start();
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (running.elapsed() > 10000) { // never hang: close whatever is open
            fmProcess->close();
            fmNetwork->done(0);
            step = Step::Done;
        }
        switch (step) {
        case Step::Connecting:
            if (fmProcess->isVisible() && !fmNetwork->isVisible() && sim->RequestCount(0x27) == 1)
                step = Step::Nested;
            break;
        case Step::Nested:
            // The unanswered block runs into the link's time-outs.
            linkClock.AdvanceToNextDeadline();
            if (!Online())
                step = Step::Broken;
            break;
        case Step::Broken:
            if (fmNetwork->isVisible() && fmNetwork->lblScan->text() == QStringLiteral("Link Broken")) {
                shownAgain = true;
                fmNetwork->btnExit->click();
                step = Step::Done;
            }
            break;
        case Step::Done: break;
        }
    });
    driver.start();
    QTimer::singleShot(0, window.get(), [&] { window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click(); });
    const bool ended = waitUntil([&] { return step == Step::Done; });
    driver.stop();
    qInstallMessageHandler(previous);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(shownAgain);
    EXPECT_FALSE(g_warnings.join(QLatin1Char('\n')).contains(QStringLiteral("Recursive call")))
        << qPrintable(g_warnings.join(QLatin1Char('\n')));
    EXPECT_FALSE(fmNetwork->isVisible());
    EXPECT_FALSE(fmProcess->isVisible());
}
