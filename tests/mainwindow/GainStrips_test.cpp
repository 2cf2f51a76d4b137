// Gain faders, polarity and mute on the shared editor, the Gain page and the
// Dante page: what reaches SendCmd, and what the strips show afterwards.
#include "StripFixture.h"

#include "mainwindow/GainText.h"

namespace {
// Command bytes that SentOf and ChannelsOf pick sent messages out by.
constexpr std::uint8_t kGain = 0x34, kMute = 0x35, kPolarity = 0x36;

// A gain command's payload is the channel byte and then the 16-bit code, low byte first; for
// example code 320 on channel 28 gives {28, 0x40, 0x01}.
ByteVector GainPayload(int channel, int code)
{
    return {std::uint8_t(channel), std::uint8_t(code & 0xFF), std::uint8_t(code >> 8)};
}
} // namespace

// Down to -200 each position is a tenth of a dB; below it each position is half a dB, so -202 is
// -20.0 - 2 × 0.5 = -21.0dB and -280 is -20.0 - 80 × 0.5 = -60.0dB.
TEST(GainText, FaderPositionsGiveTheLevelTexts)
{
    const struct {
        int position;
        const char* text;
    } cases[] = {{120, "+12.0dB"}, {0, "+0.0dB"},   {-1, "-0.1dB"},   {-199, "-19.9dB"},
                 {-200, "-20.0dB"}, {-201, "-20.5dB"}, {-202, "-21.0dB"}, {-280, "-60.0dB"}};
    for (const auto& c : cases)
        EXPECT_EQ(GainText(c.position), QLatin1String(c.text)) << c.position;
}

class GainStripsTest : public StripFixture
{
protected:
    void SetUp() override
    {
        StripFixture::SetUp();
        // Every test starts online, so edits reach SendCmd.
        StartOnline();
    }
};

TEST_F(GainStripsTest, ChannelPageFaderSendsTwiceAndMovesItsGainPageStrip)
{
    OpenPage(QStringLiteral("rzbMenuInC"));
    ASSERT_EQ(window->SelectedChannel(), 2);
    // Clearing the log drops what opening the page sent, so only the fader's commands are counted.
    log->sent.clear();

    // The code sent is position + 280, so -60 goes out as 220, twice with the same payload.
    Fader(QStringLiteral("isGainInA"))->SetPosition(-60);

    EXPECT_EQ(Box(QStringLiteral("cvdGainInA"))->Text(), QStringLiteral("-6.0dB"));
    EXPECT_EQ(Fader(QStringLiteral("isGainBackupInC"))->Position(), -60);
    EXPECT_EQ(Box(QStringLiteral("cvdGainBackupInC"))->Text(), QStringLiteral("-6.0dB"));
    EXPECT_EQ(SentOf(kGain), (std::vector<ByteVector>{GainPayload(2, 220), GainPayload(2, 220)}));
    EXPECT_EQ(Unit().GetGain(2), 220);
}

TEST_F(GainStripsTest, GainPageFaderSendsOnceAndLeavesTheEditorUntilItsPageLoads)
{
    OpenPage(QStringLiteral("rzbMenuInC"));
    OpenPage(QStringLiteral("rzbMenuGain"));
    log->sent.clear();
    const int shown = Fader(QStringLiteral("isGainInA"))->Position();
    // The editor must start somewhere other than -250, or the check that it stayed put would prove
    // nothing.
    ASSERT_NE(shown, -250);

    Fader(QStringLiteral("isGainBackupInC"))->SetPosition(-250);

    EXPECT_EQ(Box(QStringLiteral("cvdGainBackupInC"))->Text(), QStringLiteral("-45.0dB"));
    // -250 + 280 gives code 30, sent once for channel 2.
    EXPECT_EQ(SentOf(kGain), (std::vector<ByteVector>{GainPayload(2, 30)}));
    EXPECT_EQ(Fader(QStringLiteral("isGainInA"))->Position(), shown);
    // Reopening the channel page loads the editor from the unit, which sends no further gain
    // command.
    OpenPage(QStringLiteral("rzbMenuInC"));
    EXPECT_EQ(Fader(QStringLiteral("isGainInA"))->Position(), -250);
    EXPECT_EQ(SentOf(kGain).size(), 1u);
}

TEST_F(GainStripsTest, DanteEditsSendOnceAndTouchNoOtherChannel)
{
    // Only channel 0 gets a link word, so Dante channel 16 (Q) stays outside that group and its
    // edits touch only itself.
    LinkWords({{0, 0x0007}});
    const std::uint16_t before = Unit().GetGain(0);

    Fader(QStringLiteral("isGainBackupInQ"))->SetPosition(-10);
    UserClick(Button(QStringLiteral("rzbMuteBackupInQ")));
    UserClick(Button(QStringLiteral("rzbPhaseBackupOutI")));

    // -10 + 280 gives 270 for channel 16.
    EXPECT_EQ(SentOf(kGain), (std::vector<ByteVector>{GainPayload(16, 270)}));
    EXPECT_EQ(Box(QStringLiteral("cvdGainBackupInQ"))->Text(), QStringLiteral("-1.0dB"));
    EXPECT_EQ(ChannelsOf(kMute), std::vector<int>{16});
    EXPECT_EQ(ChannelsOf(kPolarity), std::vector<int>{34});
    EXPECT_EQ(Button(QStringLiteral("rzbPhaseBackupOutI"))->Caption(), QStringLiteral("Inverse"));
    EXPECT_EQ(Unit().GetGain(0), before);
    EXPECT_TRUE(Unit().GetMute(16));
    EXPECT_FALSE(Unit().GetMute(17));
}

TEST_F(GainStripsTest, LinkedMuteOnTheChannelPageSendsForTheChannelThenEveryMember)
{
    LinkWords({{0, 0x0007}, {1, 0}, {2, 0}});
    OpenPage(QStringLiteral("rzbMenuInB"));
    log->sent.clear();

    UserClick(Button(QStringLiteral("rzbMuteInA")));

    // With channels 0 to 2 linked, the selected channel 1 is muted first, then each member in
    // order: 0, 1, 2.
    EXPECT_EQ(ChannelsOf(kMute), (std::vector<int>{1, 0, 1, 2}));
    for (const char* name : {"rzbMuteBackupInA", "rzbMuteBackupInB", "rzbMuteBackupInC"})
        EXPECT_TRUE(Button(QLatin1String(name))->Down()) << name;
    EXPECT_FALSE(Button(QStringLiteral("rzbMuteBackupInD"))->Down());
    EXPECT_TRUE(Unit().GetMute(0) && Unit().GetMute(1) && Unit().GetMute(2));
    EXPECT_FALSE(Unit().GetMute(3));
}

TEST_F(GainStripsTest, UnlinkedPolarityAndMuteGoOutTwiceAndCaptionsFollowDown)
{
    // Output page B selects channel 27, which the shared editor and the page's own strip both
    // show.
    OpenPage(QStringLiteral("rzbMenuOutB"));
    log->sent.clear();
    BmpButton* editor = Button(QStringLiteral("rzbPhaseOutA"));
    BmpButton* page = Button(QStringLiteral("rzbPhaseBackupOutB"));

    UserClick(editor);
    // Unlinked, one click sends the polarity twice for the same channel, and both buttons follow.
    EXPECT_EQ(ChannelsOf(kPolarity), (std::vector<int>{27, 27}));
    for (BmpButton* b : {editor, page}) {
        EXPECT_TRUE(b->Down());
        EXPECT_EQ(b->Caption(), QStringLiteral("Inverse"));
    }
    // A second click on the page button clears both the Down state and the unit's polarity, and
    // the caption goes back to "Normal".
    UserClick(page);
    EXPECT_FALSE(page->Down());
    EXPECT_EQ(page->Caption(), QStringLiteral("Normal"));
    EXPECT_FALSE(Unit().GetPolarity(27));

    UserClick(Button(QStringLiteral("rzbMuteBackupInE")));
    EXPECT_EQ(ChannelsOf(kMute), (std::vector<int>{4, 4}));
    EXPECT_TRUE(Unit().GetMute(4));
}

TEST_F(GainStripsTest, LinkedGainFaderMirrorsFadersAndBoxesWithOneCommand)
{
    LinkWords({{0, 0x0007}, {1, 0}, {2, 0}});
    const int other = Fader(QStringLiteral("isGainBackupInD"))->Position();

    // -100 + 280 gives 180. One command goes out for channel 2, yet the members' faders and boxes
    // and their gains in the unit all follow.
    Fader(QStringLiteral("isGainBackupInC"))->SetPosition(-100);

    EXPECT_EQ(SentOf(kGain), (std::vector<ByteVector>{GainPayload(2, 180)}));
    for (const char* x : {"A", "B", "C"}) {
        EXPECT_EQ(Fader(QStringLiteral("isGainBackupIn") + QLatin1String(x))->Position(), -100) << x;
        EXPECT_EQ(Box(QStringLiteral("cvdGainBackupIn") + QLatin1String(x))->Text(), QStringLiteral("-10.0dB")) << x;
    }
    EXPECT_EQ(Fader(QStringLiteral("isGainBackupInD"))->Position(), other);
    EXPECT_EQ(Unit().GetGain(0), 180);
    EXPECT_EQ(Unit().GetGain(1), 180);
    // Mirroring into the members must leave the updating flag cleared afterwards.
    EXPECT_FALSE(window->IsUpdatingControls());
}

TEST_F(GainStripsTest, AnUnlinkedChannelIsAGroupOfOne)
{
    const int b = Fader(QStringLiteral("isGainBackupOutB"))->Position();
    const int d = Fader(QStringLiteral("isGainBackupOutD"))->Position();
    // Output C is channel 28; 40 + 280 gives 320. Its neighbours keep their positions.
    Fader(QStringLiteral("isGainBackupOutC"))->SetPosition(40);
    EXPECT_EQ(SentOf(kGain), (std::vector<ByteVector>{GainPayload(28, 320)}));
    EXPECT_EQ(Fader(QStringLiteral("isGainBackupOutB"))->Position(), b);
    EXPECT_EQ(Fader(QStringLiteral("isGainBackupOutD"))->Position(), d);
    EXPECT_EQ(Box(QStringLiteral("cvdGainBackupOutC"))->Text(), QStringLiteral("+4.0dB"));
}

TEST_F(GainStripsTest, FillsSendNothing)
{
    {
        // While the guard holds FUpdatingControls, setting positions counts as a fill and sends
        // nothing. ShowUnitImage runs after the guard is released and still sends nothing.
        UpdatingGuard fill(window->FUpdatingControls);
        Fader(QStringLiteral("isGainBackupInA"))->SetPosition(-5);
        Fader(QStringLiteral("isGainInA"))->SetPosition(-5);
    }
    window->ShowUnitImage();
    EXPECT_TRUE(SentOf(kGain).empty());
    EXPECT_FALSE(window->IsUpdatingControls());
}
