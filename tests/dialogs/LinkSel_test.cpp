// The link group editor on its own: the row rules, the order of what Set
// asks of the main window, and every way of leaving without Set.
#include "FakeLinkAuxHost.h"
#include "dialogs/FLinkSel.h"
#include "link/Lcmd.h"
#include "model/McsCommands.h"
#include "platform/widgets/PowerButton.h"
#include "support/WindowClose.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// Each test starts with every channel alone and both grids loaded from the host's link words.
class LinkSelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.AllAlone();
        Load();
    }

    // As the main window fills the grids from the model.
    void Load()
    {
        // Input channels 0–15 and output channels 26–33 feed the two grids; the other words are
        // not shown here.
        for (int c = 0; c < 16; ++c)
            dialog.ShowLinkMask(c, std::uint16_t(host.linkWords[std::size_t(c)]));
        for (int c = 26; c < 34; ++c)
            dialog.ShowLinkMask(c, std::uint16_t(host.linkWords[std::size_t(c)]));
    }

    void Open()
    {
        dialog.show();
        // Clearing after show keeps the show's own calls out of the checks.
        host.calls.clear();
    }

    // Row r is the channel and column c its master; cell (r, r) on means the channel leads itself.
    PowerButton* In(int row, int column) { return dialog.Cell(true, row, column); }
    PowerButton* Out(int row, int column) { return dialog.Cell(false, row, column); }

    void Click(PowerButton* cell)
    {
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton);
    }

    // On states of every cell of both grids, row by row.
    std::string Grids()
    {
        // Only the lower triangle exists, so row r has r + 1 cells. There are 16 input rows and 8
        // output rows, each ended by '|'.
        std::string text;
        for (bool input : {true, false})
            for (int r = 0; r < (input ? 16 : 8); ++r) {
                for (int c = 0; c <= r; ++c)
                    text += dialog.Cell(input, r, c)->Active() ? '1' : '0';
                text += '|';
            }
        return text;
    }

    FakeLinkAuxHost host;
    TfmLinkSel dialog{host};
};

TEST_F(LinkSelTest, SetAfterOneClickCopiesBeforeLinkingThenRefreshesTheWindow)
{
    Open();
    // Row 2, column 0 puts In3 under In1.
    Click(In(2, 0));
    dialog.bnSet->click();

    ASSERT_GE(host.calls.size(), 7u);
    // In order: the member's caption, then the master's settings copied onto it, its curve marked
    // dirty, then the link words (master 0x0005, bits 0 and 2; member 0), then the reload.
    EXPECT_EQ(Calls(host.calls.begin(), host.calls.begin() + 6),
              (Calls{"SetMenuCaption(0, 2)", "CopyChannelSettings(0, 2, 0)", "MarkOverviewCurveDirty(2)",
                     "ChangeLink(0, 5)", "ChangeLink(2, 0)", "ReloadAfterLinkChange()"}));
    // The page buttons follow the grids: In3 is a member now.
    const Calls refresh(host.calls.begin() + 6, host.calls.end() - 2);
    EXPECT_EQ(refresh.size(), 2u * 24 - 1);
    EXPECT_EQ(refresh.front(), "ShowLinkGroups(0, 1)");
    EXPECT_NE(std::find(refresh.begin(), refresh.end(), "ShowLinkGroups(2, 0)"), refresh.end());
    // In3 now shows as a member of channel 0 and gets no caption of its own.
    EXPECT_EQ(std::find(refresh.begin(), refresh.end(), "SetMenuCaption(2, 2)"), refresh.end());
    EXPECT_EQ(Calls(host.calls.end() - 2, host.calls.end()), (Calls{"ShowGainPage()", "RefreshGainOverview()"}));
    EXPECT_FALSE(dialog.isVisible());

    // The link frames the forwarder sends for those two calls.
    EXPECT_EQ(CM_MCS_LINK(1, 0, 0x0005).Pack(),
              (ByteVector{0x10, 0x02, 0x00, 0x01, 0x06, 0x3B, 0x00, 0x05, 0x00, 0x00, 0x00, 0x10, 0x03, 0x38}));
    EXPECT_EQ(CM_MCS_LINK(1, 2, 0).Pack(),
              (ByteVector{0x10, 0x02, 0x00, 0x01, 0x06, 0x3B, 0x02, 0x00, 0x00, 0x00, 0x00, 0x10, 0x03, 0x3F}));
}

TEST_F(LinkSelTest, OutputGridUsesOutputChannelNumbers)
{
    Open();
    Click(Out(2, 0));
    dialog.bnSet->click();
    // Output rows map onto channels from 26, so Out3 under Out1 is channel 28 under 26.
    EXPECT_EQ(Calls(host.calls.begin(), host.calls.begin() + 5),
              (Calls{"SetMenuCaption(26, 28)", "CopyChannelSettings(26, 28, 0)", "MarkOverviewCurveDirty(28)",
                     "ChangeLink(26, 5)", "ChangeLink(28, 0)"}));
}

TEST_F(LinkSelTest, RowRules)
{
    // In5 master of In7, then In5 joins In2.
    host.linkWords[4] = 0x0050;
    host.linkWords[6] = 0;
    Load();
    Open();
    EXPECT_TRUE(In(6, 4)->Active());
    Click(In(4, 1));
    EXPECT_FALSE(In(4, 4)->Active());
    EXPECT_FALSE(In(6, 4)->Active());
    // When In5 joins In2, its own group breaks up, and In7 is left alone and on in its own column.
    EXPECT_TRUE(In(6, 6)->Active());
    for (int k = 5; k < 16; ++k)
        EXPECT_FALSE(In(k, 4)->isEnabled()) << k;
    for (int k = 7; k < 16; ++k)
        EXPECT_TRUE(In(k, 6)->isEnabled()) << k;
    EXPECT_TRUE(dialog.LinkEdited());

    // A disabled cell takes no click.
    const std::string before = Grids();
    // A click on a disabled cell leaves both grids unchanged.
    Click(In(9, 4));
    EXPECT_EQ(Grids(), before);
}

TEST_F(LinkSelTest, AMemberLeavingIsNewlyOnInItsOwnColumn)
{
    host.linkWords[4] = 0x0050;
    host.linkWords[6] = 0;
    Load();
    Open();
    for (int k = 7; k < 16; ++k)
        EXPECT_FALSE(In(k, 6)->isEnabled());
    Click(In(6, 6));
    EXPECT_FALSE(In(6, 4)->Active());
    for (int k = 7; k < 16; ++k)
        EXPECT_TRUE(In(k, 6)->isEnabled()) << k;
    dialog.bnSetClick();
    // Set writes In5's word first, shrinking it to 0x0010 (16), then gives In7 its own caption and
    // copied settings and the word 0x0040 (64).
    EXPECT_EQ(Calls(host.calls.begin(), host.calls.begin() + 5),
              (Calls{"ChangeLink(4, 16)", "SetMenuCaption(6, 6)", "CopyChannelSettings(6, 6, 0)",
                     "MarkOverviewCurveDirty(6)", "ChangeLink(6, 64)"}));
}

TEST_F(LinkSelTest, AMemberMovesToAnotherGroupInOneClick)
{
    host.linkWords[0] = 0x0005; // In1 holds In3
    host.linkWords[2] = 0;
    Load();
    Open();
    // One click moves In3 from In1 to In2: In1's word drops to 0x0001, and In2 gets 0x0006 (bits 1
    // and 2).
    Click(In(2, 1));
    EXPECT_FALSE(In(2, 0)->Active());
    EXPECT_TRUE(In(2, 1)->Active());
    dialog.bnSetClick();
    EXPECT_EQ(Calls(host.calls.begin(), host.calls.begin() + 5),
              (Calls{"ChangeLink(0, 1)", "SetMenuCaption(1, 2)", "CopyChannelSettings(1, 2, 0)",
                     "MarkOverviewCurveDirty(2)", "ChangeLink(1, 6)"}));
}

TEST_F(LinkSelTest, ClickingAnOnCellOrTheFirstRowChangesNothing)
{
    Open();
    const std::string before = Grids();
    // These are cells already on, including the only cell of each first row.
    for (PowerButton* cell : {In(0, 0), Out(0, 0), In(5, 5), Out(7, 7)})
        Click(cell);
    EXPECT_EQ(Grids(), before);
    EXPECT_FALSE(dialog.LinkEdited());
    dialog.bnSet->click();
    // Set with nothing different from the model still closes the dialog.
    EXPECT_TRUE(host.calls.empty()) << "nothing differs from the model";
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LinkSelTest, TwoMastersHoldingOneMemberLeaveItWithTheHigher)
{
    host.linkWords[0] = 0x0005;
    host.linkWords[1] = 0x0006;
    host.linkWords[2] = 0;
    Load();
    // Both masks claim bit 2. The grid gives In3 to the higher master, In2, whose mask keeps
    // 0x0006.
    EXPECT_FALSE(In(2, 0)->Active());
    EXPECT_TRUE(In(2, 1)->Active());
    EXPECT_EQ(dialog.LinkMask(1), 0x0006);
}

// Exit, Escape and the close box all put both grids back from the model and
// send nothing; a later Set finds nothing to apply.
TEST_F(LinkSelTest, EveryWayButSetRestoresTheGrids)
{
    const std::string model = Grids();
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        Open();
        Click(In(3, 1));
        Click(Out(5, 2));
        ASSERT_NE(Grids(), model);
        // Way 0 is Exit, way 1 is Escape and way 2 is the close box.
        switch (way) {
        case 0: dialog.bnExit->click(); break;
        case 1: testsupport::PressEscape(&dialog); break;
        default: testsupport::PressCloseBox(&dialog); break;
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Grids(), model);
        EXPECT_TRUE(host.calls.empty());
        Open();
        dialog.bnSet->click();
        // After the restore, Set finds nothing to apply.
        EXPECT_TRUE(host.calls.empty());
    }
}

TEST_F(LinkSelTest, MenuCaptionsFollowTheGrids)
{
    host.linkWords[0] = 0x0005;
    host.linkWords[2] = 0;
    host.linkWords[27] = 0x0006; // Out2 holds Out3
    host.linkWords[28] = 0;
    Load();
    host.calls.clear();
    dialog.ApplyMenuCaptions();
    const Calls expected{"SetMenuCaption(0, 0)",   "SetMenuCaption(0, 2)",   "SetMenuCaption(1, 1)"};
    // One caption per row goes out in master order: column 0's rows 0 and 2 come before row 1.
    EXPECT_EQ(Calls(host.calls.begin(), host.calls.begin() + 3), expected);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "SetMenuCaption(27, 28)"), host.calls.end());
    EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "SetMenuCaption(2, 2)"), host.calls.end());
    // 16 input rows plus 8 output rows give 24 calls.
    EXPECT_EQ(host.calls.size(), 24u) << "one cell on in every row";
}

TEST_F(LinkSelTest, CellsAreNamedAndTaggedByRowAndColumn)
{
    // The cell's name and tag follow its row and column: this one is row 4 (In5) with tag 1.
    auto* cell = dialog.findChild<PowerButton*>(QStringLiteral("rzbELinkInB"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Tag, 1);
    EXPECT_EQ(cell->Caption(), QStringLiteral("In5"));
    EXPECT_EQ(dialog.findChild<PowerButton*>(QStringLiteral("rzbCLinkOutA"))->Caption(), QStringLiteral("Out3"));
    // The triangles hold 16·17/2 = 136 input cells and 8·9/2 = 36 output cells.
    EXPECT_EQ(dialog.findChildren<PowerButton*>().size(), 136 + 36);
    dialog.show();
    // The fake host hands back text keys as they are, so the title reads as its key.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SID_LINK_TITLE"));
    EXPECT_EQ(dialog.bnSet->text(), QStringLiteral("SID_SET"));
}

} // namespace
