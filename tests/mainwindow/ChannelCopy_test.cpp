// A channel's settings copied onto another channel. While connected the unit
// makes the copy: the editor asks for it and takes it from the unit's image
// when its acknowledgement (or the link dialog's reload) reads that image
// back. Offline the copy is made at once in the editor's image, into every
// member of the destination's link group.
#include "ImageControls.h"
#include "LoadingChain.h"
#include "SimUnitFixture.h"

#include "dialogs/FCopy.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FProcess.h"
#include "link/Lcmd.h"
#include "model/McsCommands.h"
#include "model/PresetTransfer.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/TrackBar.h"

#include <QPushButton>
#include <QTest>

using testsupport::waitUntil;

using imagecontrols::CopiedSettings;

class ChannelCopyTest : public SimUnitFixture
{
protected:
    void SetUp() override
    {
        SimUnitFixture::SetUp();
        // Every channel its own group, with values of its own.
        LUnitControl crafted(nullptr);
        imagecontrols::Craft(crafted, 1);
        held = SimUnit::SampleState(5);
        const std::uint8_t* bytes = crafted.Image().Data();
        std::copy(bytes, bytes + SimUnit::kDumpFirst, held.image.begin());
        std::copy(bytes + 50, bytes + SimUnit::kImageSize, held.image.begin() + 50);
    }

    // Online over TCP; the links' clock stands, so no time-out resends a
    // request and the unit's counts are exact.
    void ConnectToTheUnit()
    {
        NewUnit(held);
        TMainOptions options = RealLinks();
        options.linkClock = &standingClock;
        StartOver(Transport::Tcp, std::move(options));
        Connect();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainDone() && loadingchain::DumpReadAndAtRest(*sim); }));
        ExpectImageIsTheUnits(held);
    }

    // The copy dialog from the main menu: In1 => In2 (its first choice),
    // copied with a click.
    void CopyIn1ToIn2()
    {
        modal::SetDialogAnswer([](QDialog* dialog) {
            if (auto* copy = qobject_cast<TfmCopy*>(dialog)) {
                EXPECT_EQ(copy->cbInSource->ItemIndex(), 0);
                EXPECT_EQ(copy->cbInDestination->ItemIndex(), 1);
                QTest::mouseClick(copy->bnInChCopy, Qt::LeftButton);
            }
            return 1;
        });
        Get<MenuItem>(QStringLiteral("Copy"))->Click();
    }

    // An input's Gain page fader and gate threshold fader.
    std::vector<int> Strip(int channel) const
    {
        const QString letter = imagecontrols::Letter(channel);
        return {Get<TrackBar>(QStringLiteral("isGainBackupIn") + letter)->Position(),
                Get<TrackBar>(QStringLiteral("isGateThresholdIn") + letter)->Position()};
    }

    std::vector<ByteVector> SimFrames(std::uint8_t code) const
    {
        std::vector<ByteVector> frames;
        for (const auto& r : sim->Requests())
            if (r.frame.size() > 5 && r.frame[5] == code)
                frames.push_back(r.frame);
        return frames;
    }

    SimUnit::State held;
};

TEST_F(ChannelCopyTest, OnlineNothingChangesWhileTheUnitHasNotAnsweredTheCopy)
{
    ConnectToTheUnit();
    const LUnitImage before = window->UnitControl().Image();
    const std::vector<int> in2 = Strip(1);
    ASSERT_NE(Strip(0), in2);
    const int slotRequests = sim->RequestCount(mcs::MCS_GET_PRESET_SLOTS);

    // The unit hears the request but never answers it.
    SimUnit::Faults faults;
    faults.unheeded = {mcs::MCS_COPY_CHANNEL};
    sim->SetFaults(faults);
    CopyIn1ToIn2();
    ASSERT_TRUE(waitUntil([&] { return !SimFrames(mcs::MCS_COPY_CHANNEL).empty(); }));
    EXPECT_EQ(SimFrames(mcs::MCS_COPY_CHANNEL),
              std::vector<ByteVector>{CM_MCS_CMD(1, mcs::MCS_COPY_CHANNEL, 0, 1).Pack(LCmd::kFramed)});
    EXPECT_TRUE(window->UnitControl().Image() == before) << "no copy the unit has not made";
    EXPECT_EQ(Strip(1), in2);
    imagecontrols::ExpectShowsImage(*window);
    // The reload waits for the acknowledgement; the window is as it was.
    EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckReload);
    EXPECT_EQ(sim->RequestCount(mcs::MCS_GET_PRESET_SLOTS), slotRequests);
    EXPECT_FALSE(fmProcess->isVisible());
    EXPECT_FALSE(window->IsUpdatingControls());
    EXPECT_TRUE(Get<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled());
}

TEST_F(ChannelCopyTest, OnlineTheUnitsAcknowledgementReloadsItsCopy)
{
    ConnectToTheUnit();
    const int slotRequests = sim->RequestCount(mcs::MCS_GET_PRESET_SLOTS);
    const int blocks = sim->RequestCount(mcs::MCS_GET_PARAM_BLOCK);
    ASSERT_NE(CopiedSettings(held.image.data(), 0), CopiedSettings(held.image.data(), 1));
    CopyIn1ToIn2();
    ASSERT_TRUE(waitUntil([&] {
        return sim->RequestCount(mcs::MCS_GET_PARAM_BLOCK) == blocks + loadingchain::kBlocks &&
               Strip(1) == Strip(0) && !window->IsUpdatingControls();
    }));
    EXPECT_EQ(sim->RequestCount(mcs::MCS_COPY_CHANNEL), 1);
    EXPECT_EQ(sim->RequestCount(mcs::MCS_GET_PRESET_SLOTS), slotRequests + 1);
    const auto unitNow = sim->GetState();
    EXPECT_EQ(CopiedSettings(unitNow.image.data(), 1), CopiedSettings(held.image.data(), 0)) << "the unit made the copy";
    EXPECT_EQ(CopiedSettings(Image(), 1), CopiedSettings(held.image.data(), 0));
    ExpectImageIsTheUnits(unitNow);
    imagecontrols::ExpectShowsImage(*window);
    EXPECT_EQ(window->Transfer().AckState(), 0);
}

// The link dialog copies without a reload of its own and reloads once its
// links are stored: the new member ends with the master's settings, as the
// unit holds them.
TEST_F(ChannelCopyTest, OnlineTheLinkDialogsCopyComesBackWithItsReload)
{
    ConnectToTheUnit();
    answerWith = modal::kLeaveOpen;
    const int blocks = sim->RequestCount(mcs::MCS_GET_PARAM_BLOCK);
    const LUnitImage before = window->UnitControl().Image();
    TfmLinkSel& links = *window->Dialogs().fmLinkSel;
    Get<MenuItem>(QStringLiteral("Link"))->Click();
    QTest::mouseClick(links.Cell(true, 2, 0), Qt::LeftButton); // In3 joins In1
    QTest::mouseClick(links.bnSet, Qt::LeftButton);
    EXPECT_EQ(CopiedSettings(Image(), 2), CopiedSettings(before.Data(), 2)) << "the unit makes the copy";
    ASSERT_TRUE(waitUntil([&] {
        return sim->RequestCount(mcs::MCS_GET_PARAM_BLOCK) == blocks + loadingchain::kBlocks &&
               Strip(2) == Strip(0) && !window->IsUpdatingControls();
    }));
    EXPECT_EQ(SimFrames(mcs::MCS_COPY_CHANNEL),
              std::vector<ByteVector>{CM_MCS_CMD(1, mcs::MCS_COPY_CHANNEL, 0, 2).Pack(LCmd::kFramed)});
    EXPECT_EQ(CopiedSettings(Image(), 2), CopiedSettings(held.image.data(), 0));
    ExpectImageIsTheUnits(sim->GetState());
    EXPECT_EQ(window->UnitControl().GetLinkWord(0), 0x0005);
    imagecontrols::ExpectShowsImage(*window);
}

TEST_F(ChannelCopyTest, OfflineTheCopyReachesEveryMemberOfTheDestinationsGroupAtOnce)
{
    unit->silent = true;
    TMainOptions options = Options();
    options.autoConnect = false;
    Start(std::move(options));
    LUnitControl& model = window->UnitControl();
    {
        UpdatingGuard fill(window->FUpdatingControls);
        imagecontrols::Craft(model, 1);
        model.SetLink(1, 0x0006); // In2 leads In2 and In3
        model.SetLink(2, 0);
    }
    window->ShowUnitImage();
    const ByteVector in1 = CopiedSettings(Image(), 0);
    const ByteVector in4 = CopiedSettings(Image(), 3);
    const std::vector<int> strip4 = Strip(3);

    CopyIn1ToIn2();
    for (const int member : {1, 2}) {
        EXPECT_EQ(CopiedSettings(Image(), member), in1) << "In" << member + 1;
        EXPECT_EQ(Strip(member), Strip(0)) << "In" << member + 1;
    }
    EXPECT_EQ(CopiedSettings(Image(), 3), in4);
    EXPECT_EQ(Strip(3), strip4);
    imagecontrols::ExpectShowsImage(*window);
    EXPECT_TRUE(log->sent.empty());
}
