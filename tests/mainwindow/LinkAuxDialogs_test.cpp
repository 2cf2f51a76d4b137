// The link editor, the group and sub control dialogs and the Aux bus dialogs
// in the main window: what each opening sends (nothing), the frames their
// changes send, how the whole image reaches them, and the link editor and
// the automix against the simulated unit over TCP.
#include "MainFixture.h"

#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FSubCtrl.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Knob.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/TrackBar.h"
#include "support/SimUnit.h"

#include <QTest>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {

// The Aux page's set-up buttons load the dialogs in these orders.
void OpenAutoMix(TfmMain& w)
{
    const LUnitControl& unit = w.UnitControl();
    TfmAutoMix& d = *w.Dialogs().fmAutoMix;
    d.SetAutoMixRecord(unit.GetAutoMixRecord());
    // The Aux mask is channel 24's matrix word, cut to 16 bits.
    d.SetAuxMask(std::uint16_t(unit.GetMatrix(24)));
    // The fills sit between SetUpdatingControls(true) and (false); OpeningEachDialogSendsNothing
    // expects them to send no frame.
    d.SetUpdatingControls(true);
    for (int i = 0; i < 16; ++i) {
        d.SetInputWeight(i, unit.GetAutoMixInputWord(i));
        d.SetInputLevel(i, -100);
    }
    d.ShowAuxGain(unit.GetGain(24));
    d.ShowDugan();
    d.SetUpdatingControls(false);
    // With the fixture's kLeaveOpen answer, ShowModal returns with the dialog still showing.
    modal::ShowModal(&d);
}

void OpenCamera(TfmMain& w)
{
    const LUnitControl& unit = w.UnitControl();
    TfmCamera& d = *w.Dialogs().fmCamera;
    d.SetParams(unit.GetMixGateRecord());
    d.SetAuxMask(std::uint16_t(unit.GetMatrix(24)));
    d.SetUpdatingControls(true);
    // Parameters come from the mix gate record, but the controls show the camera default.
    d.ShowParams(unit.GetCameraDefault());
    d.SetUpdatingControls(false);
    modal::ShowModal(&d);
}

void OpenComp(TfmMain& w)
{
    TfmComp& d = *w.Dialogs().fmComp;
    d.SetUpdatingControls(true);
    d.ShowCompRecord(w.UnitControl().GetComp(24));
    d.SetUpdatingControls(false);
    // The LED is cleared after updating ends, just before the dialog opens.
    d.SetCompLed(false);
    modal::ShowModal(&d);
}

} // namespace

// The window is started, the link button clicked, and the test waits until the loading chain is at
// rest and the link is up, so each test begins with a loaded image.
class LinkAuxDialogsTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        // This is set before Start, so every modal dialog shown from here on stays open instead of
        // being answered.
        answerWith = modal::kLeaveOpen;
        Start();
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainAtRest() && window->IsLinkUp(); }));
    }

    // Each test records log->sent.size() before its action and then reads only the input frames
    // logged after that index.
    std::vector<fakeunit::Sent> SentSince(std::size_t first) const { return InputFrames(first); }

    const Forms& F() const { return window->Dialogs(); }
};

TEST_F(LinkAuxDialogsTest, OpeningEachDialogSendsNothing)
{
    // The Aux matrix is given a nonzero mask so the Aux dialogs open on real data.
    window->UnitControl().SetMatrix(24, 0x00FF);
    const std::size_t before = log->sent.size();
    modal::ShowModal(F().fmLinkSel);
    modal::ShowModal(F().fmGroupCtrl);
    modal::ShowModal(F().fmSubCtrl);
    OpenAutoMix(*window);
    OpenCamera(*window);
    OpenComp(*window);
    for (QDialog* d : std::initializer_list<QDialog*>{F().fmLinkSel, F().fmGroupCtrl, F().fmSubCtrl, F().fmAutoMix,
                                                      F().fmCamera, F().fmComp})
        EXPECT_TRUE(d->isVisible()) << d->objectName().toStdString();
    EXPECT_TRUE(SentSince(before).empty());
}

TEST_F(LinkAuxDialogsTest, LinkSetCopiesBeforeItLinksThenReloads)
{
    modal::ShowModal(F().fmLinkSel);
    const std::size_t before = log->sent.size();
    // The cell puts channel 3 in channel 1's group. The second frame (code 0x3B) writes word 0 as
    // 0x0005 in bytes 7 and 8, low byte first: bits 0 and 2. The third frame writes word 2 as 0.
    // Hence the caption "3=1".
    QTest::mouseClick(F().fmLinkSel->Cell(true, 2, 0), Qt::LeftButton);
    F().fmLinkSel->bnSet->click();
    const auto sent = SentSince(before);
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[0].code(), 0x2A);
    EXPECT_EQ(ByteVector(sent[0].frame.begin() + 6, sent[0].frame.begin() + 8), (ByteVector{0x00, 0x02}));
    EXPECT_TRUE(sent[0].append);
    EXPECT_EQ(sent[1].frame,
              (ByteVector{0x10, 0x02, 0x00, 0x01, 0x06, 0x3B, 0x00, 0x05, 0x00, 0x00, 0x00, 0x10, 0x03, 0x38}));
    EXPECT_EQ(sent[2].frame,
              (ByteVector{0x10, 0x02, 0x00, 0x01, 0x06, 0x3B, 0x02, 0x00, 0x00, 0x00, 0x00, 0x10, 0x03, 0x3F}));
    EXPECT_EQ(sent[3].code(), 0x12) << "the reload";
    EXPECT_EQ(window->UnitControl().GetLinkWord(0), 0x0005);
    EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuInC"))->Caption(), QStringLiteral("3=1"));
    EXPECT_EQ(window->CurrentPage(), 42) << "the Gain page";
    EXPECT_FALSE(F().fmLinkSel->isVisible());
}

TEST_F(LinkAuxDialogsTest, TheWholeImageReachesTheDialogs)
{
    LUnitControl& unit = window->UnitControl();
    // Output 1's word 0x0003 holds bits 0 and 1, so output 2 belongs to output 1's group and its
    // button reads "2=1".
    unit.SetLink(26, 0x0003);
    unit.SetLink(27, 0);
    unit.SetGroupCtrl(6, LGroupCtrlRecord{40, 1, 0x0012, 0x0080});
    unit.SetSubCtrl(1, LSubCtrlRecord{70, 0, 0x0081});
    window->ShowUnitImage();
    EXPECT_EQ(F().fmLinkSel->LinkMask(26), 0x0003);
    EXPECT_FALSE(F().fmLinkSel->Cell(false, 1, 1)->Active());
    EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMenuOutB"))->Caption(), QStringLiteral("2=1"));
    // The record's first word packs 40, then 1 in bits 8 to 15, then 0x12 from bit 16, giving
    // 0x00120128; 0x0080 is returned beside it.
    EXPECT_EQ(F().fmGroupCtrl->GroupRecord(6), (std::pair<std::uint32_t, std::uint16_t>{40 | 1u << 8 | 0x12u << 16, 0x0080}));
    // 70 in the low byte, the zero field in bits 8 to 15, and 0x0081 from bit 16 give 0x00810046.
    EXPECT_EQ(F().fmSubCtrl->SubCtrlRecord(1), 70 | 0x81u << 16);
    EXPECT_EQ(F().fmAutoMix->AutoMixRecord(), unit.GetAutoMixRecord());
}

TEST_F(LinkAuxDialogsTest, TheDialogsGainMovesTheAuxFaderWithOneGainFrame)
{
    OpenAutoMix(*window);
    const std::size_t before = log->sent.size();
    F().fmAutoMix->Find<TrackBar>(QStringLiteral("isGainAux"))->SetPosition(-100);
    EXPECT_EQ(window->Find<TrackBar>(QStringLiteral("isGainAux"))->Position(), -100);
    const auto sent = SentSince(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code(), 0x34);
    // Byte 6 is channel 24 (0x18), and bytes 7 and 8 hold 180 low byte first. Fader position -100
    // is stored as gain 180.
    EXPECT_EQ(ByteVector(sent[0].frame.begin() + 6, sent[0].frame.begin() + 9), (ByteVector{0x18, 0xB4, 0x00}));
    EXPECT_EQ(window->UnitControl().GetGain(24), 180);
}

TEST_F(LinkAuxDialogsTest, AThresholdChangeMovesTheAuxPagesFaderWithOneCompFrame)
{
    OpenComp(*window);
    const std::size_t before = log->sent.size();
    F().fmComp->Find<TrackBar>(QStringLiteral("isThreshold"))->SetPosition(-40);
    EXPECT_EQ(window->Find<TrackBar>(QStringLiteral("isCompThresholdAux"))->Position(), -40);
    const auto sent = SentSince(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code(), 0x30);
    // Byte 6 holds the Aux channel, 24. Threshold position -40 is stored as 140.
    EXPECT_EQ(sent[0].frame[6], 24);
    EXPECT_EQ(window->UnitControl().GetComp(24).threshold, 140);
}

TEST_F(LinkAuxDialogsTest, GroupAndCameraChangesSendTheirFrames)
{
    modal::ShowModal(F().fmGroupCtrl);
    std::size_t before = log->sent.size();
    F().fmGroupCtrl->Find<TrackBar>(QStringLiteral("isGroupCtrlVolInB"))->SetPosition(50);
    QTest::mouseClick(F().fmGroupCtrl->Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel19InB")), Qt::LeftButton);
    auto sent = SentSince(before);
    ASSERT_EQ(sent.size(), 2u);
    // The second frame, for the select button, has code 0x6B and is not appended. Byte 7 is 0x32,
    // the fader's 50.
    EXPECT_EQ(sent[1].frame,
              (ByteVector{0x10, 0x02, 0x00, 0x01, 0x08, 0x6B, 0x01, 0x32, 0x00, 0x00, 0x00, 0x04, 0x00, 0x10, 0x03, 0x54}));
    EXPECT_FALSE(sent[1].append);

    // The camera dialog opens with an Aux mask holding only input 1.
    window->UnitControl().SetMatrix(24, 0x0001);
    OpenCamera(*window);
    before = log->sent.size();
    F().fmCamera->Find<TrackBar>(QStringLiteral("isThreshold"))->SetPosition(-100);
    sent = SentSince(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code(), 0x64);
    // Threshold position -100 is stored as 80.
    EXPECT_EQ(window->UnitControl().GetMixGateRecord().threshold, 80);
}

// Against the simulated unit over loopback TCP.
class LinkAuxOnlineTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        answerWith = modal::kLeaveOpen;
        sim.AnswerAsTolven88();
        // A unit whose inputs and outputs stand alone at 0 dB.
        SimUnit::State state = sim.GetState();
        // Each input's link word holds only its own bit, so it stands alone. Its gain word is 280,
        // which this setup treats as 0 dB.
        for (int c = 0; c < 16; ++c) {
            Put16(state, 64 + 64 * c + 62, std::uint16_t(1u << c));
            Put16(state, 64 + 64 * c + 58, 280);
        }
        for (int c = 0; c < 8; ++c)
            Put16(state, 1358 + 118 * c + 116, std::uint16_t(1u << c));
        Put16(state, 1184 + 8, 0x000F); // inputs 1-4 feed the Aux bus
        sim.SetState(state);
        ASSERT_TRUE(sim.ListenTcp(0));
        TMainOptions options = Options();
        // With no link factory, the window opens a real TCP link to the simulated unit's port.
        options.linkFactory = nullptr;
        options.net.tcpPort = sim.TcpPort();
        Start(std::move(options));
        window->SetUnitIp({127, 0, 0, 1});
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
    }

    static void Put16(SimUnit::State& state, int at, std::uint16_t value)
    {
        // Words are written low byte first, the order Unit16 reads them back.
        state.image[std::size_t(at)] = std::uint8_t(value);
        state.image[std::size_t(at) + 1] = std::uint8_t(value >> 8);
    }
    std::uint16_t Unit16(int at) const
    {
        const SimUnit::State state = sim.GetState();
        return std::uint16_t(state.image[std::size_t(at)] | state.image[std::size_t(at) + 1] << 8);
    }
    bool LoadingChainDone() const
    {
        return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled() &&
               sim.RequestCount(0x27) >= 61 * loads;
    }

    SimUnit sim;
    int loads = 1;
};

TEST_F(LinkAuxOnlineTest, LinkedInputsTakeOneGainInTheUnit)
{
    ASSERT_EQ(window->UnitControl().GetLinkWord(1), 0x0002);
    TfmLinkSel& links = *window->Dialogs().fmLinkSel;
    modal::ShowModal(&links);
    // Clicking both cells adds In2 and In3 to In1's group. In the unit, In1's word becomes 0x0007
    // and the words of In2 and In3 become 0.
    QTest::mouseClick(links.Cell(true, 1, 0), Qt::LeftButton);
    QTest::mouseClick(links.Cell(true, 2, 0), Qt::LeftButton);
    links.bnSet->click();
    // The reload reads the unit's image back: the group comes from the unit.
    loads = 2;
    ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
    EXPECT_EQ(Unit16(64 + 62), 0x0007);
    EXPECT_EQ(Unit16(64 + 64 + 62), 0);
    EXPECT_EQ(Unit16(64 + 128 + 62), 0);
    EXPECT_EQ(window->UnitControl().GetLinkWord(0), 0x0007);
    EXPECT_EQ(links.LinkMask(0), 0x0007);

    // In2's gain: the editor sends it for In2, the unit applies it to the group.
    window->UnitControl().SetGain(1, 180);
    ASSERT_TRUE(waitUntil([&] { return Unit16(64 + 64 + 58) == 180; }));
    EXPECT_EQ(Unit16(64 + 58), 180);
    EXPECT_EQ(Unit16(64 + 128 + 58), 180);
    EXPECT_EQ(Unit16(64 + 192 + 58), 280) << "In4 is not in the group";
    EXPECT_EQ(Unit16(64 + 62), 0x0007);
}

TEST_F(LinkAuxOnlineTest, AutomixRatioAndWeightReachTheUnit)
{
    OpenAutoMix(*window);
    TfmAutoMix& mix = *window->Dialogs().fmAutoMix;
    QTest::mouseClick(mix.Find<BmpButton>(QStringLiteral("rzbDuganAuto")), Qt::LeftButton); // fixed ratio
    mix.Find<TrackBar>(QStringLiteral("isDuganRatio"))->SetPosition(6);
    mix.Find<Knob>(QStringLiteral("kbDuganWeightIn02"))->SetPosition(-50);
    // Offset 48 holds the ratio. Offset 16 holds input 2's weight, where knob position -50 is
    // stored as 230.
    ASSERT_TRUE(waitUntil([&] { return Unit16(1184 + 46 + 2) == 6 && Unit16(1184 + 14 + 2) == 230; }));
    EXPECT_EQ(window->UnitControl().GetAutoMixRecord().ratio, 6);
    EXPECT_EQ(window->UnitControl().GetAutoMixInputWord(1), 230);
}
