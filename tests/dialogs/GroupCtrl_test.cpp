// The group and sub control dialogs: what a show fills and what each change
// hands to the main window, down to the frames the model's setters send.
#include "FakeLinkAuxHost.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FSubCtrl.h"
#include "model/McsCommands.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Packs a record into the frame that the group command builds for that group, so a test can
// compare what the dialog handed over with exact bytes.
ByteVector GroupFrame(int group, const LGroupCtrlRecord& record)
{
    return CM_MCS_GROUP_CTRL(1, unsigned(group), record).Pack();
}

TEST(GroupCtrl, ShowFillsFromItsCopyAndSendsNothing)
{
    FakeLinkAuxHost host;
    TfmGroupCtrl dialog(host);
    // Before any record is set, each value box shows 100%, padded to five characters.
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdGroupCtrlVolInA"))->Text(), QStringLiteral(" 100%"));
    // The first value packs volume into bits 0–7, mute into bit 8 and the member mask into bits
    // 16–31; the second value is the Dante mask. Record 1 (InB) gets volume 50, mute on, members
    // 0x8001 (bits 0 and 15, so Sel01 and Sel16) and Dante 0x0004 (bit 2).
    dialog.SetGroupRecord(1, 50 | 1u << 8 | 0x8001u << 16, 0x0004);
    // Record 7 is output group 4. Its Dante bit 7 lights Sel16, because output cells 09–16 stand
    // for Dan1–Dan8.
    dialog.SetGroupRecord(7, 0, 0x0080);
    dialog.show();
    // Setting records and showing only fill widgets; nothing reaches the host.
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(dialog.Find<TrackBar>(QStringLiteral("isGroupCtrlVolInB"))->Position(), 50);
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdGroupCtrlVolInB"))->Text(), QStringLiteral("  50%"));
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdGroupCtrlVolOut4"))->Text(), QStringLiteral("   0%"));
    EXPECT_TRUE(dialog.Find<BmpButton>(QStringLiteral("rzbGroupCtrlMuteInB"))->Down());
    EXPECT_TRUE(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel01InB"))->Active());
    EXPECT_TRUE(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel16InB"))->Active());
    // Input cells 17–24 are Dan1–Dan8, so Dante bit 2 lights Sel19.
    EXPECT_TRUE(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel19InB"))->Active()) << "Dan3";
    EXPECT_FALSE(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel02InB"))->Active());
    EXPECT_TRUE(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel16Out4"))->Active()) << "Dan8";
    EXPECT_EQ(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel17InA"))->Caption(), QStringLiteral("Dan1"));
    EXPECT_EQ(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel08Out1"))->Caption(), QStringLiteral("Out8"));
    // There are 4 input groups of 24 cells and 4 output groups of 16 cells: 96 + 64 = 160.
    EXPECT_EQ(dialog.findChildren<PowerButton*>().size(), 160);
}

TEST(GroupCtrl, DanteMembersChangeOnlyTheDanteMask)
{
    FakeLinkAuxHost host;
    TfmGroupCtrl dialog(host);
    dialog.SetGroupRecord(1, 50, 0);
    dialog.show();
    // The click hands over the whole record of group 1, keeping its volume of 50 and changing only
    // the Dante mask.
    QTest::mouseClick(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel19InB")), Qt::LeftButton);
    ASSERT_EQ(host.groups.size(), 1u);
    EXPECT_EQ(host.groups[0].first, 1);
    // The handed record is checked against the full frame the group setter would pack.
    EXPECT_EQ(GroupFrame(1, host.groups[0].second),
              (ByteVector{0x10, 0x02, 0x00, 0x01, 0x08, 0x6B, 0x01, 0x32, 0x00, 0x00, 0x00, 0x04, 0x00, 0x10, 0x03, 0x54}));

    // Dan3 of output group 2 is bit 2 of record 5's Dante mask.
    QTest::mouseClick(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel11Out2")), Qt::LeftButton);
    ASSERT_EQ(host.groups.size(), 2u);
    // Records 4–7 are the output groups, so Out2 is record 5, and its member mask stays untouched.
    EXPECT_EQ(host.groups[1].first, 5);
    EXPECT_EQ(host.groups[1].second.danteMembers, 0x0004);
    EXPECT_EQ(host.groups[1].second.members, 0);
    // Out3 of the same group: the member mask.
    QTest::mouseClick(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel03Out2")), Qt::LeftButton);
    // Out3 sits at bit 2 of the member mask, just as Dan3 does in the Dante mask.
    EXPECT_EQ(host.groups[2].second.members, 0x0004);
    // Clicked again: off.
    QTest::mouseClick(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel19InB")), Qt::LeftButton);
    // A second click on the same cell toggles it off, leaving record 1 with no Dante members.
    EXPECT_EQ(host.groups[3].second.danteMembers, 0);
}

TEST(GroupCtrl, VolumeAndMuteGoOutWithTheWholeRecord)
{
    FakeLinkAuxHost host;
    TfmGroupCtrl dialog(host);
    // Record 4 is Out1: volume 100, members 0x0003, Dante 0x0010.
    dialog.SetGroupRecord(4, 100 | 0x0003u << 16, 0x0010);
    dialog.show();
    // Moving the track bar updates its value box and sends the record at once, with members and
    // Dante mask unchanged.
    dialog.Find<TrackBar>(QStringLiteral("isGroupCtrlVolOut1"))->SetPosition(0);
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdGroupCtrlVolOut1"))->Text(), QStringLiteral("   0%"));
    ASSERT_EQ(host.groups.size(), 1u);
    EXPECT_EQ(host.groups[0].first, 4);
    EXPECT_EQ(host.groups[0].second, (LGroupCtrlRecord{0, 0, 0x0003, 0x0010}));
    QTest::mouseClick(dialog.Find<BmpButton>(QStringLiteral("rzbGroupCtrlMuteOut1")), Qt::LeftButton);
    ASSERT_EQ(host.groups.size(), 2u);
    EXPECT_EQ(host.groups[1].second.mute, 1);
    // The dialog's own copy follows each change. Volume 0, mute at bit 8 (0x100) and members
    // 0x0003 in bits 16–31 give 0x00030100.
    EXPECT_EQ(dialog.GroupRecord(4), (std::pair<std::uint32_t, std::uint16_t>{0x00030100u, 0x0010}));
}

TEST(GroupCtrl, ARecordRefreshedWhileOpenShowsAtTheNextShow)
{
    FakeLinkAuxHost host;
    TfmGroupCtrl dialog(host);
    dialog.show();
    // This refreshes the stored copy while the dialog is open; the widgets keep showing the state
    // from the last show.
    dialog.SetGroupRecord(0, 30 | 0x0001u << 16, 0);
    EXPECT_EQ(dialog.Find<TrackBar>(QStringLiteral("isGroupCtrlVolInA"))->Position(), 100);
    QTest::mouseClick(dialog.Find<PowerButton>(QStringLiteral("rzbGroupCtrlSel02InA")), Qt::LeftButton);
    ASSERT_EQ(host.groups.size(), 1u);
    // The click still works on the refreshed copy: members 0x0001 plus bit 1 for Sel02 give
    // 0x0003, with volume 30.
    EXPECT_EQ(host.groups[0].second, (LGroupCtrlRecord{30, 0, 0x0003, 0}));
    dialog.hide();
    dialog.show();
    // Only a new show redraws the widgets from the copy.
    EXPECT_EQ(dialog.Find<TrackBar>(QStringLiteral("isGroupCtrlVolInA"))->Position(), 30);
    EXPECT_EQ(host.groups.size(), 1u) << "the show sends nothing";
}

TEST(SubCtrl, SelectsAndVolumesOfEachSide)
{
    FakeLinkAuxHost host;
    TfmSubCtrl dialog(host);
    // Side 1 is the output side: volume 80 and select mask 0x0081, whose bits 0 and 7 are SelA and
    // SelH.
    dialog.SetSubCtrlRecord(1, 80 | 0x0081u << 16);
    dialog.show();
    EXPECT_TRUE(host.calls.empty());
    // The input side has no record set, so it shows the default 100%.
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdInSubCtrlVol"))->Text(), QStringLiteral(" 100%"));
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdOutSubCtrlVol"))->Text(), QStringLiteral("  80%"));
    EXPECT_TRUE(dialog.Find<BmpButton>(QStringLiteral("rzbOutSubCtrlSelA"))->Down());
    EXPECT_TRUE(dialog.Find<BmpButton>(QStringLiteral("rzbOutSubCtrlSelH"))->Down());

    // A select click on the input side sends side 0's record. SelP is bit 15 of the select mask,
    // as the 0x8000 checked at the end shows.
    QTest::mouseClick(dialog.Find<BmpButton>(QStringLiteral("rzbInSubCtrlSelP")), Qt::LeftButton);
    ASSERT_EQ(host.subs.size(), 1u);
    EXPECT_EQ(host.subs[0].first, 0);
    EXPECT_EQ(CM_MCS_DSP_SUB_CTRL(1, 0, host.subs[0].second).GetPayload(), (ByteVector{0x00, 0x64, 0x00, 0x00, 0x80}));

    // Clicking SelA while it is down clears bit 0, so side 1 goes out with mask 0x0080 and its
    // volume of 80 kept.
    QTest::mouseClick(dialog.Find<BmpButton>(QStringLiteral("rzbOutSubCtrlSelA")), Qt::LeftButton);
    ASSERT_EQ(host.subs.size(), 2u);
    EXPECT_EQ(host.subs[1].first, 1);
    EXPECT_EQ(CM_MCS_DSP_SUB_CTRL(1, 1, host.subs[1].second).GetPayload(), (ByteVector{0x01, 0x50, 0x00, 0x80, 0x00}));

    QTest::mouseClick(dialog.Find<BmpButton>(QStringLiteral("rzbInSubCtrlMute")), Qt::LeftButton);
    EXPECT_EQ(host.subs.back().second.mute, 1);
    dialog.Find<TrackBar>(QStringLiteral("isInSubCtrlVol"))->SetPosition(0);
    // Setting volume 0 keeps the mute just set and the SelP bit.
    EXPECT_EQ(host.subs.back().second, (LSubCtrlRecord{0, 1, 0x8000}));
    // The layout matches the group records: select mask 0x8000 in bits 16–31, mute at bit 8 and
    // volume 0.
    EXPECT_EQ(dialog.SubCtrlRecord(0), 0x80000100u);
}

// A waiting frame of one group or side is never replaced by another's.
TEST(GroupCtrl, FramesOfOtherGroupsOrSidesNeverCoalesce)
{
    const LGroupCtrlRecord record{50, 0, 1, 0};
    // The key depends on the group index, so waiting frames of groups 0 and 1 stay apart.
    EXPECT_NE(CM_MCS_GROUP_CTRL(1, 0, record).CoalesceKey(), CM_MCS_GROUP_CTRL(1, 1, record).CoalesceKey());
    // Two frames for the same group share one key whatever their record holds.
    EXPECT_EQ(CM_MCS_GROUP_CTRL(1, 2, record).CoalesceKey(),
              CM_MCS_GROUP_CTRL(1, 2, LGroupCtrlRecord{10, 1, 3, 4}).CoalesceKey());
    const LSubCtrlRecord sub{100, 0, 0};
    // The two sub control sides get different keys in the same way.
    EXPECT_NE(CM_MCS_DSP_SUB_CTRL(1, 0, sub).CoalesceKey(), CM_MCS_DSP_SUB_CTRL(1, 1, sub).CoalesceKey());
}

} // namespace
