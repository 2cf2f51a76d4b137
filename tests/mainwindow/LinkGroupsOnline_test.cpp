// Link groups against the simulated unit: a link table the link dialog never
// makes (as a unit or a file may hold it), where a channel's own word lacks
// its bit and no lower channel's word claims it. Such a channel is a group
// of its own: its edits change it alone, in the editor's image, on screen
// and in the unit.
#include "SimUnitFixture.h"

#include "mainwindow/MainPages.h"
#include "model/UnitImage.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/TrackBar.h"

#include <functional>

using testsupport::waitUntil;

namespace {

constexpr int kInputs = 64, kInputSize = 64, kOutputs = 1358, kOutputSize = 118;

int LinkAt(int channel)
{
    return channel < 16 ? kInputs + kInputSize * channel + 62 : kOutputs + kOutputSize * (channel - 26) + 116;
}

void SetWord(std::array<std::uint8_t, testsupport::SimUnit::kImageSize>& image, int at, std::uint16_t word)
{
    image[std::size_t(at)] = std::uint8_t(word & 0xFF);
    image[std::size_t(at) + 1] = std::uint8_t(word >> 8);
}

std::uint16_t Word(const std::uint8_t* image, int at)
{
    return std::uint16_t(image[at] | image[at + 1] << 8);
}

QString L(int index)
{
    return QString(QChar(char16_t(u'A' + index)));
}

} // namespace

class LinkGroupsOnlineTest : public SimUnitFixture
{
protected:
    // One side of the table: the unclaimed channel, the channel below it that
    // leads a group of its own, and a higher channel whose word holds the
    // unclaimed channel's bit as well as its own.
    struct Side
    {
        int first;   // 0 inputs, 26 outputs
        int edited;  // the unclaimed channel
        int below;   // its neighbour below
        int higher;  // the higher channel that holds its bit
        const char* kind;
        QString Kind() const { return QLatin1String(kind); }
    };
    static constexpr Side kIn{0, 4, 3, 6, "In"};
    static constexpr Side kOut{26, 28, 27, 30, "Out"};

    void SetUp() override
    {
        SimUnitFixture::SetUp();
        state.image = DefaultUnitImage().Raw();
        for (const Side& s : {kIn, kOut}) {
            SetWord(state.image, LinkAt(s.below), std::uint16_t(1u << (s.below - s.first)));
            SetWord(state.image, LinkAt(s.edited), 0);
            SetWord(state.image, LinkAt(s.higher),
                    std::uint16_t(1u << (s.higher - s.first) | 1u << (s.edited - s.first)));
        }
        NewUnit(state);
        StartOver(Transport::Tcp, RealLinks());
        Connect();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
        window->tmInLevelDet->stop();
    }

    TrackBar* Fader(const QString& name) const { return Get<TrackBar>(name); }
    // Moves a fader to another position, as a drag does.
    static void Move(TrackBar* fader, int by)
    {
        const int to = fader->Position() + by <= fader->Max() ? fader->Position() + by : fader->Position() - by;
        fader->SetPosition(to);
    }
    void OpenPage(const QString& name)
    {
        auto* button = Get<BmpButton>(name);
        button->Click();
        button->SetDown(true);
    }
    // The page's band editor: band 2 selected, its gain fader moved, and the
    // deferred edit applied.
    void EditBand(const QString& page, const QString& editor)
    {
        OpenPage(QStringLiteral("rzbMenu") + page);
        Get<BmpButton>(QStringLiteral("rzbEq2") + editor)->Click();
        Move(Fader(QStringLiteral("isEqGain") + editor), 30);
        ASSERT_TRUE(waitUntil([&] { return !window->tmEqCurve->isActive(); }));
    }

    // The image bytes that belong to a channel: its record, its bits in the
    // mute and EQ-bypass words, its band-bypass word.
    static bool SameChannel(const std::uint8_t* a, const std::uint8_t* b, int channel)
    {
        const bool input = channel < 16;
        const int record = input ? kInputs + kInputSize * channel : kOutputs + kOutputSize * (channel - 26);
        const int size = input ? kInputSize : kOutputSize;
        const int bit = input ? channel : channel - 26;
        for (const int word : {input ? 2990 : 2994, input ? 3070 : 3072})
            if ((Word(a, word) >> bit & 1u) != (Word(b, word) >> bit & 1u))
                return false;
        const int bandBypass = input ? 3002 + 2 * channel : 3034 + 2 * bit;
        return std::equal(a + record, a + record + size, b + record) && Word(a, bandBypass) == Word(b, bandBypass);
    }

    // Every channel of the side but the edited one holds what it held; the
    // edited one holds something new; the unit holds what the editor holds.
    void ExpectOnlyTheEditedChannelChanged(const Side& s)
    {
        const auto unit = sim->GetState().image;
        for (int c = s.first; c < s.first + (s.first == 0 ? 16 : 8); ++c) {
            if (c == s.edited)
                continue;
            EXPECT_TRUE(SameChannel(state.image.data(), Image(), c)) << "editor, channel " << c;
            EXPECT_TRUE(SameChannel(state.image.data(), unit.data(), c)) << "unit, channel " << c;
        }
        ExpectImageIsTheUnits(sim->GetState());
    }

    // Positions of the faders and Down of the buttons of one channel's strips.
    using Screen = std::vector<int>;
    Screen ScreenOf(const std::vector<QString>& faders, const std::vector<QString>& buttons, int channel,
                    const Side& s) const
    {
        Screen shown;
        const QString letter = L(channel - s.first);
        for (const QString& f : faders)
            shown.push_back(Fader(f + letter)->Position());
        for (const QString& b : buttons)
            shown.push_back(Get<BmpButton>(b + letter)->Down() ? 1 : 0);
        return shown;
    }

    // Runs the side's edits on its unclaimed channel and checks the image,
    // the unit, the other channels' strips and, on a page reload, the band
    // editor of the neighbour's page.
    void EditAndCheck(const Side& s, const std::vector<QString>& faders, const std::vector<QString>& buttons,
                      const std::function<void()>& moreEdits)
    {
        const QString letter = L(s.edited - s.first);
        const QString editor = s.Kind() + QStringLiteral("A");
        // The neighbour's band as its page shows it, before any edit.
        OpenPage(QStringLiteral("rzbMenu") + s.Kind() + L(s.below - s.first));
        Get<BmpButton>(QStringLiteral("rzbEq2") + editor)->Click();
        const int neighbourBand = Fader(QStringLiteral("isEqGain") + editor)->Position();
        const Screen below = ScreenOf(faders, buttons, s.below, s);
        const Screen higher = ScreenOf(faders, buttons, s.higher, s);
        const Screen before = ScreenOf(faders, buttons, s.edited, s);

        Move(Fader(QStringLiteral("isGainBackup") + s.Kind() + letter), 30);
        Get<BmpButton>(QStringLiteral("rzbMuteBackup") + s.Kind() + letter)->click();
        moreEdits();
        EditBand(s.Kind() + letter, editor);
        Get<DemoButton>(QStringLiteral("vrbEqBypass") + s.Kind() + letter)->Click();
        const int bypassWord = s.first == 0 ? 3070 : 3072;
        const int bit = s.edited - s.first;
        ASSERT_TRUE(Word(Image(), bypassWord) >> bit & 1u);
        // The EQ bypass goes last: once the unit holds it, it holds every edit.
        ASSERT_TRUE(waitUntil([&] { return Word(sim->GetState().image.data(), bypassWord) >> bit & 1u; }));

        ExpectOnlyTheEditedChannelChanged(s);
        const Screen after = ScreenOf(faders, buttons, s.edited, s);
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_NE(after[i], before[i]) << "the edited strip shows its edit, control " << i;
        EXPECT_EQ(ScreenOf(faders, buttons, s.below, s), below) << "the strips of the channel below";
        EXPECT_EQ(ScreenOf(faders, buttons, s.higher, s), higher) << "the strips of the higher channel";
        // A page reload shows the neighbour's band as it was.
        OpenPage(QStringLiteral("rzbMenu") + s.Kind() + L(s.below - s.first));
        Get<BmpButton>(QStringLiteral("rzbEq2") + editor)->Click();
        EXPECT_EQ(Fader(QStringLiteral("isEqGain") + editor)->Position(), neighbourBand);
    }

    SimUnit::State state;
};

TEST_F(LinkGroupsOnlineTest, AnInputNoLowerInputClaimsIsEditedAlone)
{
    const QString letter = L(kIn.edited);
    EditAndCheck(kIn, {QStringLiteral("isGainBackupIn"), QStringLiteral("isGateThresholdIn")},
                 {QStringLiteral("rzbMuteBackupIn")},
                 [&] { Move(Fader(QStringLiteral("isGateThresholdIn") + letter), 20); });
}

TEST_F(LinkGroupsOnlineTest, AnOutputNoLowerOutputClaimsIsEditedAlone)
{
    const QString letter = L(kOut.edited - kOut.first);
    EditAndCheck(kOut, {QStringLiteral("isGainBackupOut"), QStringLiteral("isCompThresholdOut"), QStringLiteral("isDelayOut")},
                 {QStringLiteral("rzbMuteBackupOut")}, [&] {
                     Move(Fader(QStringLiteral("isCompThresholdOut") + letter), 20);
                     Move(Fader(QStringLiteral("isDelayOut") + letter), 480);
                 });
}
