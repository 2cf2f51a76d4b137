// Strip edits end to end: the editor over loopback TCP against the simulated
// unit, whose image follows the gain, mute and polarity commands.
#include "StripFixture.h"

#include "support/SimUnit.h"

#include <QTest>

using testsupport::SimUnit;
using testsupport::waitUntil;

class StripsOnlineTest : public StripFixture
{
protected:
    SimUnit sim;

    void SetUp() override
    {
        StripFixture::SetUp();
        SimUnit::State state = SimUnit::SampleState(3);
        sim.SetState(state);
        sim.AnswerAsTolven88();
        ASSERT_TRUE(sim.ListenTcp(0));
        TMainOptions options = Options();
        options.linkFactory = nullptr;
        options.loadPauseMs = 1;
        options.uploadSaveMs = 1;
        options.net.tcpPort = sim.TcpPort();
        Start(std::move(options));
        window->SetUnitIp({127, 0, 0, 1});
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        // Loaded: online and the loading chain has given the link button back.
        ASSERT_TRUE(waitUntil(
            [&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); }));
    }

    std::uint16_t SimWord(int at) const
    {
        const auto image = sim.GetState().image;
        return std::uint16_t(image[std::size_t(at)] | image[std::size_t(at) + 1] << 8);
    }
};

TEST_F(StripsOnlineTest, FaderMuteAndPolarityReachTheUnit)
{
    // The editor shows what it loaded from the unit.
    const int out2Gain = 1358 + 118 + 110; // Out2's gain word in the unit's image
    EXPECT_EQ(Unit().GetGain(27), SimWord(out2Gain));

    Fader(QStringLiteral("isGainBackupOutB"))->SetPosition(-30);
    BmpButton* mute = Button(QStringLiteral("rzbMuteBackupInD"));
    const bool muted = !mute->Down();
    UserClick(mute);
    BmpButton* phase = Button(QStringLiteral("rzbPhaseBackupOutA"));
    const bool inverted = !phase->Down();
    UserClick(phase);
    OpenPage(QStringLiteral("rzbMenuInB"));
    Fader(QStringLiteral("isGainInA"))->SetPosition(-240);

    EXPECT_TRUE(waitUntil([&] { return SimWord(out2Gain) == 250; })) << SimWord(out2Gain);
    EXPECT_TRUE(waitUntil([&] { return bool(SimWord(2990) >> 3 & 1u) == muted; }));
    const int out1Polarity = 1358 + 112;
    EXPECT_TRUE(waitUntil([&] { return SimWord(out1Polarity) == (inverted ? 1 : 0); }));
    const int in2Gain = 64 + 64 + 58;
    EXPECT_TRUE(waitUntil([&] { return SimWord(in2Gain) == 40; })) << SimWord(in2Gain);
    EXPECT_EQ(Unit().GetGain(1), 40);
    EXPECT_EQ(Unit().GetMute(3), muted);
    EXPECT_GE(sim.RequestCount(0x34), 2);
}
