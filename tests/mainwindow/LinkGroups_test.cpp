// Link groups on the window's side: group lookup, page-button captions,
// curve toggles of linked members, channel names and their labels.
#include "StripFixture.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/curve/Plot.h"
#include "dialogs/Forms.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FLinkSel.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/LinkGroups.h"
#include "mainwindow/LinkMaster.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PowerButton.h"

#include <QTest>

namespace {
// Turns a zero-based channel index into its letter for control names, so 0 gives "A", 4 gives "E"
// and 15 gives "P", as in "vrbShowEIn" + L(page).
QString L(int index)
{
    return QString(QChar(char16_t(u'A' + index)));
}
} // namespace

class LinkGroupsTest : public StripFixture
{
protected:
    // The base set-up runs first, so the strip the fixture builds exists before the window goes
    // online.
    void SetUp() override
    {
        StripFixture::SetUp();
        StartOnline();
    }

    // A null plot counts as having no curve, so a missing control fails the expectation instead of
    // crashing; the point count itself is thrown away.
    static bool HasCurve(LMyFFTDrawHpLp6dB* plot, int id)
    {
        int points = 0;
        return plot != nullptr && plot->GetPlotNumPoints(points, id);
    }
};

TEST_F(LinkGroupsTest, GroupLookupFollowsTheMastersWord)
{
    // The master's word is a bit mask of members: 0x0007 on channel 0 holds channels 0 to 2, while
    // 0x0003 on channel 26 covers 26 and 27, bits counted from the first output.
    LinkWords({{0, 0x0007}, {1, 0}, {2, 0}, {26, 0x0003}, {27, 0}});
    const LUnitControl& unit = Unit();
    for (int c : {0, 1, 2})
        EXPECT_EQ(GetLinkGroupMask(unit, c), 0x0007) << c;
    // Channel 3 has no master word covering it, so its mask is only its own bit, 1 << 3 = 0x0008.
    EXPECT_EQ(GetLinkGroupMask(unit, 3), 0x0008);
    EXPECT_EQ(GetLinkGroupMask(unit, 27), 0x0003);
    EXPECT_EQ(window->Groups().Members(2), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(window->Groups().Members(27), (std::vector<int>{26, 27}));
    // Channels 16 and 24 have no members even though every word listed is set.
    EXPECT_TRUE(window->Groups().Members(16).empty());
    EXPECT_TRUE(window->Groups().Members(24).empty());
}

TEST_F(LinkGroupsTest, MenuCaptionsNameTheMaster)
{
    // A member equal to its master shows the plain name; otherwise the caption is member+1 "="
    // master+1, so master 9 and member 15 on button P read "16=10".
    const struct {
        int master, member;
        const char* button;
        const char* caption;
    } cases[] = {{0, 0, "rzbMenuInA", "In1"},
                 {0, 2, "rzbMenuInC", "3=1"},
                 {26, 26, "rzbMenuOutA", "Out1"},
                 {26, 27, "rzbMenuOutB", "2=1"},
                 {9, 15, "rzbMenuInP", "16=10"}};
    for (const auto& c : cases) {
        window->SetMenuCaption(c.master, c.member);
        EXPECT_EQ(Button(QLatin1String(c.button))->Caption(), QLatin1String(c.caption)) << c.button;
    }
}

TEST_F(LinkGroupsTest, MirrorsLeaveDanteAuxEffAndTheSharedEditorAlone)
{
    LinkWords({{0, 0x0007}, {1, 0}, {2, 0}});
    OpenPage(QStringLiteral("rzbMenuInA"));
    // Clearing the log here means InputFrames only sees what the mirror calls below send.
    log->sent.clear();
    LinkGroups& groups = window->Groups();
    const int editor = Fader(QStringLiteral("isGainInA"))->Position();
    const int dante = Fader(QStringLiteral("isGainBackupInQ"))->Position();
    // Mirrors started from channels 16, 24 and 25 must send nothing at all.
    groups.MirrorGainToLinked(16, -40);
    groups.MirrorMuteToLinked(24, true);
    groups.MirrorPhaseToLinked(25, true);
    EXPECT_TRUE(InputFrames().empty());

    // Mirroring from member 1 moves the backup fader of channel 0 (A) to -40, while the shared
    // editor fader and the Q backup fader keep their earlier positions.
    groups.MirrorGainToLinked(1, -40);
    EXPECT_EQ(Fader(QStringLiteral("isGainInA"))->Position(), editor);
    EXPECT_EQ(Fader(QStringLiteral("isGainBackupInA"))->Position(), -40);
    EXPECT_EQ(Fader(QStringLiteral("isGainBackupInQ"))->Position(), dante);
    EXPECT_TRUE(InputFrames().empty()); // stored only

    // The gate attack at position 9 reaches all three members A to C, and each readout shows
    // "10ms".
    groups.MirrorGateToLinked(2, 1, 9);
    for (const char* x : {"A", "B", "C"}) {
        EXPECT_EQ(Fader(QStringLiteral("isGateAttackIn") + QLatin1String(x))->Position(), 9) << x;
        EXPECT_EQ(Box(QStringLiteral("cvdGateAttackIn") + QLatin1String(x))->Text(), QStringLiteral("10ms")) << x;
    }
    EXPECT_TRUE(InputFrames().empty());
    // The updating flag must be cleared again once the mirrors return.
    EXPECT_FALSE(window->IsUpdatingControls());
}

TEST_F(LinkGroupsTest, HidingAMembersTogglesTakesItsCurvesOffEveryPlot)
{
    // In5's curve on the input overview and its compare copy on the other input pages.
    curve::Plot* overview = window->PlotOf(42);
    ASSERT_NE(overview, nullptr);
    // Curve 4 is In5 on the input overview plot 42; on the other input pages its compare copy is
    // slot 18 + 4 = 22.
    overview->DrawBandCurve(4, 0xFF);
    for (int page = 0; page < 16; ++page)
        if (page != 4)
            window->PlotOf(page)->DrawBandCurve(18 + 4, 0xFF);
    auto* overviewControl = window->Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainIn"));
    ASSERT_TRUE(HasCurve(overviewControl, 4));
    window->MarkOverviewCurveDirty(4);

    // Hiding channel 4's group must clear bit 4 from the overview mask and from each page's
    // compare mask, hide and switch off every toggle for it, and remove its curves.
    window->ShowLinkGroups(4, false);

    auto* gainToggle = window->Find<PowerButton>(QStringLiteral("vrbShowInEGain"));
    ASSERT_NE(gainToggle, nullptr);
    EXPECT_TRUE(gainToggle->isHidden());
    EXPECT_FALSE(gainToggle->Active());
    EXPECT_EQ(window->OverviewMaskIn() & (1u << 4), 0u);
    EXPECT_FALSE(HasCurve(overviewControl, 4));
    for (int page = 0; page < 16; ++page) {
        if (page == 4)
            continue;
        auto* toggle = window->Find<PowerButton>(QStringLiteral("vrbShowEIn") + L(page));
        ASSERT_NE(toggle, nullptr) << page;
        EXPECT_TRUE(toggle->isHidden()) << page;
        EXPECT_FALSE(toggle->Active()) << page;
        EXPECT_EQ(window->CompareMask(page) & (1u << 4), 0u) << page;
        EXPECT_FALSE(HasCurve(window->Curves().PlotControl(page), 22)) << page;
    }

    // Showing the group again only brings the toggles back into view; whether the curves return is
    // not checked here.
    window->ShowLinkGroups(4, true);
    EXPECT_FALSE(gainToggle->isHidden());
    EXPECT_FALSE(window->Find<PowerButton>(QStringLiteral("vrbShowEInA"))->isHidden());
}

TEST_F(LinkGroupsTest, HidingAnOutputRemovesItsOwnCompareSlot)
{
    // Out3's compare copy is slot 18 + 2 = 20; slot 22 is Out5's and stays.
    for (int page = 26; page < 34; ++page) {
        // Output pages run from 26 to 33, so Out3 (channel 28) has compare slot 18 + (28 - 26) =
        // 20 and toggle letter L(28 - 26) = "C".
        window->PlotOf(page)->DrawBandCurve(20, 0xFF);
        window->PlotOf(page)->DrawBandCurve(22, 0xFF);
    }
    window->PlotOf(43)->DrawBandCurve(28, 0xFF);

    // On the output overview plot 43 the curve id is the channel itself, 28.
    window->ShowLinkGroups(28, false);

    EXPECT_FALSE(HasCurve(window->Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainOut")), 28));
    EXPECT_TRUE(window->Find<PowerButton>(QStringLiteral("vrbShowOutCGain"))->isHidden());
    for (int page = 26; page < 34; ++page) {
        if (page == 28)
            continue;
        EXPECT_TRUE(window->Find<PowerButton>(QStringLiteral("vrbShowCOut") + L(page - 26))->isHidden()) << page;
        EXPECT_FALSE(HasCurve(window->Curves().PlotControl(page), 20)) << page;
        EXPECT_TRUE(HasCurve(window->Curves().PlotControl(page), 22)) << page;
    }
}

TEST_F(LinkGroupsTest, ChannelNameShowsWholeAndIsSentAsEightBytes)
{
    // The name goes to the label and to the unit image, and a single frame with code 0x3D is sent
    // whose payload is the channel byte followed by the eight name bytes.
    window->ApplyChannelName(3, QByteArray("Lectern1"));
    EXPECT_EQ(Get<Label>(QStringLiteral("lbMatrixChNameInD"))->Caption(), QStringLiteral("Lectern1"));
    EXPECT_EQ(Unit().GetChannelName(3), "Lectern1");
    EXPECT_EQ(SentOf(0x3D), (std::vector<ByteVector>{{3, 'L', 'e', 'c', 't', 'e', 'r', 'n', '1'}}));

    window->ApplyChannelName(27, QByteArray("Balcony Left"));
    // A 12-character name is cut to its first eight characters, trailing space included.
    EXPECT_EQ(Get<Label>(QStringLiteral("lbMatrixChNameOutB"))->Caption(), QStringLiteral("Balcony "));
    // A name shorter than eight characters is shown whole.
    window->ApplyChannelName(24, QByteArray("Bus"));
    EXPECT_EQ(Get<Label>(QStringLiteral("lbMatrixChNameAux"))->Caption(), QStringLiteral("Bus"));
}

TEST_F(LinkGroupsTest, NameLabelClickOpensTheRenameDialogWithTheChannelAndName)
{
    window->ApplyChannelName(34, QByteArray("Stream"));
    std::vector<std::pair<int, QByteArray>> shown;
    // The hook records the channel and name that each rename dialog opens with, and answers 1.
    modal::SetDialogAnswer([&](QDialog* dialog) {
        if (auto* rename = dynamic_cast<TfmChannelName*>(dialog))
            shown.emplace_back(rename->Channel(), rename->EditName());
        return 1;
    });
    Get<Label>(QStringLiteral("lbMatrixChNameOutI"))->OnClick(Get<Label>(QStringLiteral("lbMatrixChNameOutI")));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 34);
    EXPECT_EQ(shown[0].second, QByteArray("Stream"));
    // The Aux name label has no click handler, so no rename dialog can be opened from it.
    EXPECT_FALSE(Get<Label>(QStringLiteral("lbMatrixChNameAux"))->OnClick);
}

TEST_F(LinkGroupsTest, DiagramLabelsShowTheHandWhileThePointerIsOverThem)
{
    int hooked = 0;
    for (const QString& name : LinkGroups::ClickableLabelNames()) {
        auto* label = window->Find<Label>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        // A label counts only when it has both a move and a leave handler; the total must match
        // the list, so any label without a hook fails the check.
        if (label->OnMouseMove && label->OnMouseLeave)
            ++hooked;
    }
    EXPECT_EQ(hooked, int(LinkGroups::ClickableLabelNames().size()));

    // The window is sized and shown and the matrix page opened, so the label is on screen when the
    // cursor shape is read.
    window->resize(1125, 728);
    window->show();
    OpenPage(QStringLiteral("rzbMenuMatrix"));
    Label* label = Get<Label>(QStringLiteral("lbMatrixGainInB"));
    label->OnMouseMove(label, TShiftState{}, 3, 3);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    // A real Leave event, not a direct handler call, has to set the arrow back.
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LinkGroupsTest, ReloadAfterLinkChangeAsksTheUnitAndFocusesTheLinkButton)
{
    window->ReloadAfterLinkChange();
    ASSERT_FALSE(log->sent.empty());
    // The last frame sent carries code 0x12 with the append flag set, and the input level-detect
    // timer is stopped.
    EXPECT_EQ(log->sent.back().code(), 0x12);
    EXPECT_TRUE(log->sent.back().append);
    EXPECT_FALSE(window->tmInLevelDet->isActive());
}

// It has no set-up of its own, so each test starts the window with the options it needs.
class LinkGroupsOfflineTest : public StripFixture
{
};

TEST_F(LinkGroupsOfflineTest, CopyIntoAGroupCopiesIntoEveryMember)
{
    // A silent unit answers nothing, and with autoConnect off the window stays offline.
    unit->silent = true;
    TMainOptions options = Options();
    options.autoConnect = false;
    Start(std::move(options));
    {
        UpdatingGuard fill(window->FUpdatingControls);
        Unit().SetGain(7, 111);
    }
    // Channel 3 is outside the group and serves as the baseline; it must differ from 111,
    // otherwise a copy could not be told apart from no copy.
    const std::uint16_t before = Unit().GetGain(3);
    ASSERT_NE(before, 111);
    // Word 0x0070 on master 4 covers bits 4 to 6, so channels 4, 5 and 6 are linked.
    LinkWords({{4, 0x0070}, {5, 0}, {6, 0}});

    // Copying channel 7 onto itself must leave the group untouched.
    window->CopyChannelSettings(7, 7, true);
    EXPECT_EQ(Unit().GetGain(4), before);

    // A copy onto member 5 reaches every member of its group, here 4 to 6.
    window->CopyChannelSettings(7, 5, true);
    for (int c : {4, 5, 6})
        EXPECT_EQ(Unit().GetGain(c), 111) << c;
    EXPECT_EQ(Unit().GetGain(3), before);
    // Redrawn from the image.
    EXPECT_EQ(Fader(QStringLiteral("isGainBackupInF"))->Position(), 111 - 280);
    // Nothing is sent while offline; the copy changes only the image.
    EXPECT_TRUE(log->sent.empty());
}

// The compare toggles on a graph panel own the curves on that panel's plot:
// a member's page shows its master's panel, and what its plot draws is what
// the master's toggles show, never the member's own.
class CompareTogglesTest : public LinkGroupsOfflineTest
{
protected:
    void SetUp() override
    {
        LinkGroupsOfflineTest::SetUp();
        // Dialogs are left open, so the link dialog stays usable and isVisible checks on the shown
        // window work.
        answerWith = modal::kLeaveOpen;
        TMainOptions options = Options();
        options.autoConnect = false;
        Start(std::move(options));
        window->show();
    }

    static bool HasCurve(LMyFFTDrawHpLp6dB* plot, int id)
    {
        int points = 0;
        return plot != nullptr && plot->GetPlotNumPoints(points, id);
    }
    void Page(const QString& button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    void Toggle(const QString& name) { QTest::mouseClick(Get<PowerButton>(name), Qt::LeftButton); }

    // In2 into In1's group (or out of it) through the link dialog.
    void LinkIn2UnderIn1()
    {
        TfmLinkSel* dialog = window->Dialogs().fmLinkSel;
        modal::ShowModal(dialog);
        // The cell at row 1, column 0 puts In2 under In1, and bnSet applies it, which turns word 0
        // into 0x0003.
        QTest::mouseClick(dialog->Cell(true, 1, 0), Qt::LeftButton);
        dialog->bnSet->click();
    }
    void UnlinkIn2()
    {
        TfmLinkSel* dialog = window->Dialogs().fmLinkSel;
        modal::ShowModal(dialog);
        // The cell at row 1, column 1 puts In2 back on its own, so word 0 returns to 0x0001.
        QTest::mouseClick(dialog->Cell(true, 1, 1), Qt::LeftButton);
        dialog->bnSet->click();
    }

    // The input graph panel on screen (that of the page's master), its plot
    // and its toggles: each other input's compare curve is drawn exactly
    // while its toggle is on.
    void ExpectThePlotShowsWhatItsTogglesShow(int shown, const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(Get<QWidget>(QStringLiteral("rzgFftIn") + L(shown))->isVisible());
        auto* plot = Get<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawIn") + L(shown));
        for (int n = 0; n < 16; ++n) {
            if (n == shown)
                continue;
            // For shown = 0 and n = 3 the toggle is "vrbShowDInA" and the curve it owns is slot 18
            // + 3 = 21.
            auto* toggle = Get<PowerButton>(QStringLiteral("vrbShow") + L(n) + QStringLiteral("In") + L(shown));
            EXPECT_EQ(HasCurve(plot, 18 + n), toggle->Active()) << "In" << n + 1 << " on In" << shown + 1 << "'s plot";
        }
    }
};

TEST_F(CompareTogglesTest, TheShownPlotDrawsWhatItsOwnTogglesShow)
{
    Page(QStringLiteral("rzbMenuInB"));
    Toggle(QStringLiteral("vrbShowCInB"));
    ASSERT_TRUE(Get<PowerButton>(QStringLiteral("vrbShowCInB"))->Active());
    ExpectThePlotShowsWhatItsTogglesShow(1, "switched on, unlinked");

    // Once linked, In2's page shows In1's panel, so every check until the unlink uses plot 0.
    LinkIn2UnderIn1();
    ASSERT_EQ(Unit().GetLinkWord(0), 0x0003);
    Page(QStringLiteral("rzbMenuInB"));
    ExpectThePlotShowsWhatItsTogglesShow(0, "In2's page, linked");
    Toggle(QStringLiteral("vrbShowDInA"));
    ExpectThePlotShowsWhatItsTogglesShow(0, "a toggle of the master's plot switched on");
    Page(QStringLiteral("rzbMenuInA"));
    ExpectThePlotShowsWhatItsTogglesShow(0, "In1's page, linked");
    Toggle(QStringLiteral("vrbShowDInA"));
    ExpectThePlotShowsWhatItsTogglesShow(0, "and switched off again");

    UnlinkIn2();
    ASSERT_EQ(Unit().GetLinkWord(0), 0x0001);
    Page(QStringLiteral("rzbMenuInB"));
    ExpectThePlotShowsWhatItsTogglesShow(1, "In2's page, unlinked");
    // After the unlink, In2's own C toggle still holds the state from before, and switching it off
    // here must remove the curve.
    Toggle(QStringLiteral("vrbShowCInB"));
    ASSERT_FALSE(Get<PowerButton>(QStringLiteral("vrbShowCInB"))->Active());
    ExpectThePlotShowsWhatItsTogglesShow(1, "switched off");
    Page(QStringLiteral("rzbMenuInA"));
    ExpectThePlotShowsWhatItsTogglesShow(0, "In1's page, unlinked");
}
