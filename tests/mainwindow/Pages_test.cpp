// Page switching, the strips, the curve views, the shared editor and the
// whole image shown in the controls.
#include "MainFixture.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/curve/BandResponse.h"
#include "controls/curve/Plot.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/LinkMaster.h"
#include "mainwindow/MainPages.h"
#include "mainwindow/PageSwitch.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <set>

using testsupport::waitUntil;

namespace {
// Page numbers are tried from 0 to 49, and a number is kept only when it has a button name. The
// result is in ascending order and drives every loop over pages in this file, so a page numbered
// 50 or above is never visited.
std::vector<int> AllPages()
{
    std::vector<int> pages;
    for (int p = 0; p < 50; ++p)
        if (!MainPages::ButtonName(p).isEmpty())
            pages.push_back(p);
    return pages;
}
} // namespace

// Each test gets a freshly started main window. The helpers below act on it only through named
// widgets and the window's own accessors.
class PagesTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
    }

    // Find returns null when no widget has that name, so callers must check the pointer; Open
    // asserts on it before use.
    BmpButton* Button(int page) { return window->Find<BmpButton>(MainPages::ButtonName(page)); }
    // Click runs the page button's handler, and SetDown then leaves the button pressed. Because
    // Open does both, the tests that read Down() or the caption colours do not depend on how the
    // button toggles itself.
    void Open(int page)
    {
        BmpButton* button = Button(page);
        // An ASSERT inside a void helper only returns from the helper, not from the test. A
        // missing button is therefore reported, and the calling test goes on with the next step.
        ASSERT_NE(button, nullptr) << page;
        button->Click();
        button->SetDown(true);
    }
    // Every page's graph and parameter panel is hidden but those named.
    void ExpectOnlyVisible(const std::set<QString>& visible)
    {
        // Both the graph panel and the parameter panel of every page are checked. A parameter
        // panel shared by several pages is checked once per page, always against the same
        // expectation.
        for (int p : AllPages())
            for (const QString& name : {MainPages::GraphPanelName(p), MainPages::ParamPanelName(p)}) {
                auto* panel = window->Find<QWidget>(name);
                ASSERT_NE(panel, nullptr) << name.toStdString();
                // isHidden reads only the widget's own hidden flag and ignores its ancestors. The
                // check therefore holds whether or not the window is on screen, and it fails both
                // for a stray visible panel and for a missing one.
                EXPECT_EQ(!panel->isHidden(), visible.contains(name)) << name.toStdString();
            }
    }
    // isVisibleTo(parent) asks whether the widget would show if its parent did. Most of this
    // fixture's tests never call show(), and this still works for them.
    bool Shown(const QString& name)
    {
        auto* w = window->Find<QWidget>(name);
        return w != nullptr && w->isVisibleTo(w->parentWidget());
    }
    // Image writes that send nothing.
    template <class F>
    void Edit(F f)
    {
        // The updating flag is raised only around the image writes. The tests rely on it being
        // lowered afterwards: ChannelEditorFillsByPageKind checks that IsUpdatingControls is
        // false.
        window->SetUpdatingControls(true);
        f(window->UnitControl());
        window->SetUpdatingControls(false);
    }
    LUnitControl& Unit() { return window->UnitControl(); }
};

TEST_F(PagesTest, EveryPageButtonShowsItsPanelsAndCaptionColours)
{
    // The start page is 42. The start test below shows its Gain panels, rzgFftGain and
    // rzgParamGain.
    EXPECT_EQ(window->CurrentPage(), 42);
    int previous = 42;
    for (int p : AllPages()) {
        SCOPED_TRACE(p);
        const int editBefore = window->EditChannel();
        Open(p);
        EXPECT_EQ(window->CurrentPage(), p);
        EXPECT_TRUE(Shown(MainPages::GraphPanelName(p)));
        EXPECT_TRUE(Shown(MainPages::ParamPanelName(p)));
        // The edit channel follows the page only for pages 0–15 and 26–33, and pages 48 and 49 map
        // to channels 24 and 25. Any other page keeps the previous edit channel: going from page
        // 33 to page 42 leaves it at 33.
        int expectedEdit = editBefore;
        if (p < 16 || (p >= 26 && p < 34))
            expectedEdit = p;
        else if (p == 48)
            expectedEdit = 24;
        else if (p == 49)
            expectedEdit = 25;
        EXPECT_EQ(window->EditChannel(), expectedEdit);
        // Exactly one page button, the one just opened, carries the lime caption. Every other
        // button is white.
        for (int q : AllPages())
            EXPECT_EQ(Button(q)->CaptionColor(), q == p ? colors::clLime : colors::clWhite) << q;
        // The page left behind hides its panels.
        if (previous != p) {
            EXPECT_FALSE(Shown(MainPages::GraphPanelName(previous))) << previous;
            // Two pages can share one parameter panel. The old panel must be hidden only when it
            // is a different widget from the new page's panel.
            if (MainPages::ParamPanelName(previous) != MainPages::ParamPanelName(p)) {
                EXPECT_FALSE(Shown(MainPages::ParamPanelName(previous))) << previous;
            }
        }
        // The comparison at the top of the next pass uses the page just opened as the one left
        // behind.
        previous = p;
    }
}

// Only the shown page's panels are visible: at start, through a walk over
// every page, and after a link change made from a member's page.
TEST_F(PagesTest, OnlyTheShownPagesPanelsAreVisible)
{
    auto expectVisible = [this](const std::set<QString>& visible) { ExpectOnlyVisible(visible); };
    {
        SCOPED_TRACE("start");
        // At the start, In1's graph panel shows next to the Gain page's two panels, so three names
        // are expected instead of two.
        expectVisible({QStringLiteral("rzgFftInA"), QStringLiteral("rzgFftGain"), QStringLiteral("rzgParamGain")});
    }
    for (int p : AllPages()) {
        SCOPED_TRACE(p);
        Open(p);
        expectVisible({MainPages::GraphPanelName(p), MainPages::ParamPanelName(p)});
    }
    // On In3's page, In3 joins In2's group: the page it leaves showed In3's
    // own graph panel, which goes with it.
    Open(2);
    // Channel 1's word 0x0006 sets bits 1 and 2, which claims In2 and In3. In3's own word becomes
    // 0, so LinkMaster resolves In3 to channel 1.
    Edit([](LUnitControl& u) {
        u.SetLink(1, 0x0006);
        u.SetLink(2, 0x0000);
    });
    // The link words were written under the updating flag, so the window is told explicitly to
    // rebuild for the new grouping.
    window->ReloadAfterLinkChange();
    {
        SCOPED_TRACE("link change");
        // After the reload only the Gain panels are visible. In3's page, whose graph panel went
        // away, is no longer shown.
        expectVisible({QStringLiteral("rzgFftGain"), QStringLiteral("rzgParamGain")});
    }
    Open(2);
    // In3 now opens its master In2's graph panel (rzgFftInB) together with the shared input
    // parameter panel.
    expectVisible({QStringLiteral("rzgFftInB"), QStringLiteral("rzgParamInA")});
    Open(45);
    expectVisible({QStringLiteral("rzgFftDelay"), QStringLiteral("rzgParamDelay")});
}

// The start shows In1's graph panel besides the Gain page's; whatever page
// the user opens first, nothing of the start stays behind it.
TEST_F(PagesTest, TheFirstPageOpenedLeavesNoStartPanelShown)
{
    // The clicks run in order, and the last click names the page expected on screen.
    struct Case {
        const char* name;
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {"In3", {2}}, {"Out2", {27}}, {"Matrix", {46}}, {"Delay", {45}}, {"Aux", {48}}, {"Matrix then Gain", {46, 42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroying the window and starting again gives every case its own start state, which is
        // what each case tests.
        window.reset();
        Start();
        window->show();
        // The window must be exposed before QTest::mouseClick, so the clicks travel as real mouse
        // events instead of direct Click() calls.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::kMustHappenMs));
        ExpectOnlyVisible({QStringLiteral("rzgFftInA"), QStringLiteral("rzgFftGain"), QStringLiteral("rzgParamGain")});
        for (int page : c.clicks)
            QTest::mouseClick(Button(page), Qt::LeftButton);
        // back() requires at least one click per case, which every row of the table provides.
        const int shown = c.clicks.back();
        EXPECT_EQ(window->CurrentPage(), shown);
        // The real mouse click must leave the button down by itself; no SetDown follows here.
        EXPECT_TRUE(Button(shown)->Down());
        ExpectOnlyVisible({MainPages::GraphPanelName(shown), MainPages::ParamPanelName(shown)});
    }
}

TEST_F(PagesTest, ClickingTheActivePageRefreshesNothing)
{
    Open(3);
    curve::Plot* plot = window->PlotOf(3);
    // The value at sample 2000 of band 0's curve serves as a fingerprint: a redraw with the new
    // band changes it.
    const double before = plot->Band(0)->Curve[2000];
    // The image changes behind the page's back: a re-click must not redraw.
    Edit([](LUnitControl& u) { u.SetPeqBand(3, 0, LPeqBand{240, 170, 20, 0}, false); });
    Open(3);
    // An exact double comparison is intended here: a skipped refresh leaves the stored sample
    // untouched.
    EXPECT_EQ(plot->Band(0)->Curve[2000], before);
    // Leaving the page and coming back is what triggers the refresh, so the sample now differs.
    Open(4);
    Open(3);
    EXPECT_NE(plot->Band(0)->Curve[2000], before);
}

TEST_F(PagesTest, LinkedMemberShowsItsMastersPlot)
{
    // In2 linked under In1: In1's word holds bits 0 and 1, In2's word is 0.
    Edit([](LUnitControl& u) {
        u.SetLink(0, 0x0003);
        u.SetLink(1, 0x0000);
    });
    // With In1's word claiming bits 0 and 1, channel 1 resolves to channel 0.
    EXPECT_EQ(LinkMaster(Unit(), 1), 0);
    Open(1);
    // The member's page edits the master: the edit channel becomes 0, and In1's graph panel shows
    // with In2's name in its captions.
    EXPECT_EQ(window->EditChannel(), 0);
    EXPECT_TRUE(Shown(QStringLiteral("rzgFftInA")));
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbFftChannelInA"))->Caption(), QStringLiteral("In2"));
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbGainNameInA"))->Caption(), QStringLiteral("In2"));
    EXPECT_EQ(window->SelectedChannel(), 1) << "the editor shows the member itself";
    Open(42);
    EXPECT_FALSE(Shown(QStringLiteral("rzgFftInA")));
}

TEST_F(PagesTest, LinkMasterCases)
{
    struct Case {
        // Each case has one link word for each of channels 0, 1 and 2. They are written together
        // so that no earlier case leaves a claim behind.
        std::uint16_t words[3];
        int channel;
        int master;
    };
    const Case cases[] = {
        {{0x0001, 0x0002, 0x0004}, 1, 1}, // no groups: each its own master
        {{0x0003, 0x0000, 0x0004}, 1, 0}, // dialog-made group
        {{0x0007, 0x0000, 0x0000}, 2, 0},
        {{0x0000, 0x0000, 0x0000}, 2, 2}, // nobody claims it: itself
        {{0x0000, 0x0006, 0x0000}, 2, 1}, // group led by In2
    };
    for (const Case& c : cases) {
        // The lambda captures the case by reference; Edit calls it before the loop moves on to the
        // next case.
        Edit([&](LUnitControl& u) {
            for (int i = 0; i < 3; ++i)
                u.SetLink(i, c.words[i]);
        });
        EXPECT_EQ(LinkMaster(Unit(), c.channel), c.master) << c.channel;
    }
    // Channels 24 and 36 are never written by the cases, and each still resolves to itself.
    EXPECT_EQ(LinkMaster(Unit(), 24), 24);
    EXPECT_EQ(LinkMaster(Unit(), 36), 36);
}

TEST_F(PagesTest, MenuStripStopsAndArrowsAtTheEnds)
{
    auto* strip = window->Find<QWidget>(QStringLiteral("plMenuSel"));
    auto* left = window->Find<BmpButton>(QStringLiteral("rzbMenuLeft"));
    auto* right = window->Find<BmpButton>(QStringLiteral("rzbMenuRight"));
    ASSERT_TRUE(strip && left && right);
    // The expected stops below assume DanteEnabled is 1, so the test pins that fixture setting
    // first.
    ASSERT_EQ(window->DanteEnabled(), 1);
    // A left click at the first stop leaves the strip where it is, at x 3.
    left->Click();
    EXPECT_EQ(strip->x(), 3);
    // Each right click moves the strip one stop: from 3 to -623, then to -1079.
    right->Click();
    EXPECT_EQ(strip->x(), -623);
    right->Click();
    EXPECT_EQ(strip->x(), -1079);
    // -1079 is the last stop, so a third right click changes nothing.
    right->Click();
    EXPECT_EQ(strip->x(), -1079);
    left->Click();
    EXPECT_EQ(strip->x(), -623);
    left->Click();
    // From -623 the first left click reaches 3, and the second stays there.
    left->Click();
    EXPECT_EQ(strip->x(), 3);
}

TEST_F(PagesTest, HoldingAnArrowStepsUntilRelease)
{
    auto* right = window->Find<BmpButton>(QStringLiteral("rzbMenuRight"));
    ASSERT_NE(right, nullptr);
    // The press is sent without a release, so the button stays held and the repeat timer keeps
    // running.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(right, &press);
    EXPECT_TRUE(window->PageNav().SliderTimer()->isActive());
    // While the button is held, the strip steps once per 200 ms tick until the release.
    EXPECT_EQ(window->PageNav().SliderTimer()->interval(), 200);
    // The test polls until the strip has stepped to stop 19, proving that the holding timer
    // repeats.
    ASSERT_TRUE(waitUntil([&] { return window->PageNav().MenuStripStop() == 19; }));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(right, &release);
    // The release alone stops the timer.
    EXPECT_FALSE(window->PageNav().SliderTimer()->isActive());
}

TEST_F(PagesTest, GainAndGateStrips)
{
    auto* in = window->Find<BmpButton>(QStringLiteral("rzbGainSelIn"));
    auto* out = window->Find<BmpButton>(QStringLiteral("rzbGainSelOut"));
    auto* right = window->Find<BmpButton>(QStringLiteral("rzbGainRight"));
    auto* left = window->Find<BmpButton>(QStringLiteral("rzbGainLeft"));
    auto* gain = window->Find<QWidget>(QStringLiteral("plGainSliderInput"));
    ASSERT_TRUE(in && out && right && left && gain);
    right->Click();
    // One right click takes the gain strip to its end at -968, and a second leaves it there.
    EXPECT_EQ(gain->x(), -968);
    right->Click();
    EXPECT_EQ(gain->x(), -968);
    left->Click();
    EXPECT_EQ(gain->x(), 0);
    // SetDown runs before Click here, so the handler already sees the selector pressed.
    out->SetDown(true);
    out->Click();
    // The Out selector disables both arrows, and the In selector enables them again.
    EXPECT_FALSE(right->isEnabled());
    EXPECT_FALSE(left->isEnabled());
    in->SetDown(true);
    in->Click();
    EXPECT_TRUE(right->isEnabled());

    auto* gate = window->Find<QWidget>(QStringLiteral("plGateSliderInput"));
    window->Find<BmpButton>(QStringLiteral("rzbGateSelIP"))->Click();
    // The gate selectors place the strip directly: IP moves it to -993 and AH back to 0.
    EXPECT_EQ(gate->x(), -993);
    window->Find<BmpButton>(QStringLiteral("rzbGateSelAH"))->Click();
    EXPECT_EQ(gate->x(), 0);

    auto* diagram = window->Find<QWidget>(QStringLiteral("rzgFftMatrixSlider"));
    window->Find<BmpButton>(QStringLiteral("rzbMatrixDown"))->Click();
    // The matrix buttons scroll the diagram vertically, between y -120 and 0.
    EXPECT_EQ(diagram->y(), -120);
    window->Find<BmpButton>(QStringLiteral("rzbMatrixUp"))->Click();
    EXPECT_EQ(diagram->y(), 0);
}

TEST_F(PagesTest, BlockDiagramLabelsJumpToTheirPages)
{
    struct Case {
        const char* label;
        int page;
        const char* down; // sub-page button down afterwards
    };
    const Case cases[] = {
        {"lbMatrixHpLpInC", 2, nullptr},      {"lbMatrixPeqOutB", 27, nullptr},
        {"lbMatrixGateInA", 43, nullptr},     {"lbMatrixCompOutA", 44, nullptr},
        {"lbMatrixDelayInA", 49, nullptr},    {"lbMatrixDelayOutB", 45, nullptr},
        {"lbMatrixCompAux", 48, nullptr},     {"lbMatrixEfxEff", 49, nullptr},
        {"lbMatrixGainInQ", 47, "rzbDanteSelInGain"}, {"lbMatrixGainOutJ", 47, "rzbDanteSelOutGain"},
        {"lbMatrixXoverOutI", 47, "rzbDanteSelXover"}, {"lbMatrixCompOutK", 47, "rzbDanteSelComp"},
        {"lbMatrixDelayOutP", 47, "rzbDanteSelDelay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case starts from the matrix page 46, so each jump is made from the diagram.
        Open(46);
        auto* label = window->Find<Label>(QLatin1String(c.label));
        ASSERT_NE(label, nullptr);
        // OnClick is called directly with the label itself as sender, the same call a mouse click
        // on the label would make.
        label->OnClick(label);
        EXPECT_EQ(window->CurrentPage(), c.page);
        EXPECT_TRUE(Button(c.page)->Down());
        // After the jump the matrix menu button must be up again, so only the target page's button
        // is down.
        EXPECT_FALSE(window->Find<BmpButton>(QStringLiteral("rzbMenuMatrix"))->Down());
        // Page 47 cases also select a sub-page, and its button must be down.
        if (c.down != nullptr) {
            EXPECT_TRUE(window->Find<BmpButton>(QLatin1String(c.down))->Down());
        }
    }
}

TEST_F(PagesTest, BypassedBandDrawsFlatWithItsMarkerAtItsGain)
{
    Edit([](LUnitControl& u) {
        u.SetPeqBand(5, 2, LPeqBand{180, 170, 20, 0}, true); // +6 dB peak, bypassed
        u.SetPeqBand(5, 1, LPeqBand{180, 170, 20, 0}, false);
        u.SetPeqBand(5, 0, LPeqBand{120, 170, 20, 0}, false); // 0 dB
    });
    // The bands were written under the updating flag, so the curve has to be refreshed explicitly.
    auto* control = window->Curves().PlotControl(5);
    window->Curves().RefreshPeqCurve(control);
    curve::Plot* plot = window->PlotOf(5);
    // Every sample of the bypassed band is exactly 0. Band 1 has the same parameters without
    // bypass and peaks above 5 dB.
    for (double v : plot->Band(2)->Curve)
        ASSERT_EQ(v, 0.0);
    EXPECT_GT(*std::max_element(plot->Band(1)->Curve.begin(), plot->Band(1)->Curve.end()), 5.0);
    // The bypassed band's handle stands where the +6 dB band's does, not at 0 dB.
    EXPECT_EQ(control->GetBlockPos(2).y(), control->GetBlockPos(1).y());
    // The bypassed handle does not sit at band 0's 0 dB height.
    EXPECT_NE(control->GetBlockPos(2).y(), control->GetBlockPos(0).y());
}

TEST_F(PagesTest, DirtyMasksAndCompareSlots)
{
    Open(0);
    Open(42);
    for (int p = 0; p < 16; ++p)
        ASSERT_EQ(window->CompareMask(p) & (1u << 3), p == 0 ? 0u : 1u << 3) << p;
    Edit([](LUnitControl& u) { u.SetPeqBand(3, 0, LPeqBand{200, 150, 30, 0}, false); });
    // The refresh after the edit marks channel 3 dirty in all sixteen compare masks and in the
    // input overview mask.
    window->Curves().RefreshPeqCurve(window->Curves().PlotControl(3));
    for (int p = 0; p < 16; ++p)
        EXPECT_TRUE(window->CompareMask(p) & (1u << 3)) << p;
    EXPECT_TRUE(window->OverviewMaskIn() & (1u << 3));
    // Entering In A copies input D's sum into slot 21; its toggle is off.
    Open(0);
    curve::Plot* a = window->PlotOf(0);
    EXPECT_EQ(window->CompareMask(0) & (1u << 3), 0u);
    // Slot 21 of In A's plot now holds band 12 of channel 3's plot. Band 12 is the sum of bands
    // 0–11, as the EQ reset test checks.
    EXPECT_EQ(a->Band(21)->Curve, window->PlotOf(3)->Band(12)->Curve);
    // Only bit 0, In A's own channel, may remain set, because every other channel was just copied.
    EXPECT_EQ(window->CompareMask(0) & ~1u, 0u) << "every other channel was copied";
    // Outputs 7 and 8 use bits 0 and 1.
    window->MarkOverviewCurveDirty(32);
    window->MarkOverviewCurveDirty(33);
    EXPECT_EQ(window->OverviewMaskOut() & 3u, 3u);
    // Turning the toggle on draws the copy.
    auto* toggle = window->Find<PowerButton>(QStringLiteral("vrbShowDInA"));
    ASSERT_NE(toggle, nullptr);
    toggle->SetActive(true);
    toggle->Click();
    // Drawing the copy leaves bit 3 of mask 0 clear.
    EXPECT_EQ(window->CompareMask(0) & (1u << 3), 0u);
}

TEST_F(PagesTest, MagnitudeAndPhaseAxes)
{
    Open(27);
    auto* control = window->Curves().PlotControl(27);
    auto* phase = window->Find<RadioButton>(QStringLiteral("rbShowPhaseOutB"));
    auto* mag = window->Find<RadioButton>(QStringLiteral("rbShowGainOutB"));
    ASSERT_TRUE(control && phase && mag);
    // The phase view switches the axis to 7 grid lines, no unit label and a label scale of 10. The
    // checked button turns yellow and the other silver.
    phase->SetChecked(true);
    EXPECT_TRUE(window->PlotOf(27)->IsPhaseView());
    EXPECT_EQ(control->NumHorzGrid(), 7);
    EXPECT_EQ(control->YLabel(), QString());
    EXPECT_EQ(control->YLabelScale(), 10.0);
    EXPECT_EQ(phase->FontColor(), colors::clYellow);
    EXPECT_EQ(mag->FontColor(), colors::clSilver);
    // The magnitude view restores 11 grid lines, the dB label, a scale of 1 and a range of ±18.
    mag->SetChecked(true);
    EXPECT_FALSE(window->PlotOf(27)->IsPhaseView());
    EXPECT_EQ(control->NumHorzGrid(), 11);
    EXPECT_EQ(control->YLabel(), QStringLiteral("dB"));
    EXPECT_EQ(control->YLabelScale(), 1.0);
    EXPECT_EQ(control->YMax(), 18.0);
    EXPECT_EQ(control->YMin(), -18.0);
    // "Mag" on a magnitude view does nothing.
    control->SetNumHorzGrid(5);
    // The handler is called directly on an already magnitude view, so the hand-set 5 grid lines
    // survive.
    window->Curves().rbShowGainInAClick(mag);
    EXPECT_EQ(control->NumHorzGrid(), 5);
}

TEST_F(PagesTest, PeqSelectionIsReleased)
{
    auto* editor = window->Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeqInA"));
    auto* band3 = window->Find<BmpButton>(QStringLiteral("rzbEq3InA"));
    ASSERT_TRUE(editor && band3);
    // Index 2 and a pressed band button are set first, so the refresh has a selection to release.
    editor->SetNowIndex(2);
    band3->SetDown(true);
    window->Curves().RefreshPeqSelection();
    EXPECT_FALSE(band3->Down());
    // After the refresh the editor's index is 15 and the band button is up.
    EXPECT_EQ(editor->GetNowIndex(), 15);
}

TEST_F(PagesTest, EqResetSendsEachBandTwice)
{
    // A silent unit and a cleared log mean only frames sent by ShowChannelPeq are counted.
    unit->silent = true;
    window->ConnectNet();
    ASSERT_TRUE(window->HasNetLink());
    Edit([](LUnitControl& u) { u.SetPeqBand(2, 0, LPeqBand{200, 100, 30, 1}, false); });
    log->sent.clear();
    window->ShowChannelPeq(2);
    // Ten frames are sent, two per band, for the five bands.
    ASSERT_EQ(log->sent.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(log->sent[i].code(), 0x33) << i;
        // Even frames carry append false and odd frames append true, so each band is sent once and
        // then once more as an appended frame.
        EXPECT_EQ(log->sent[i].append, i % 2 == 1) << i;
    }
    EXPECT_EQ(Unit().GetPeqBand(2, 0), Unit().GetDefaultPeqBand(2, 0));
    // The sum follows the reset bands.
    curve::Plot* plot = window->PlotOf(2);
    // At every 512th of the 4096 samples, band 12 must equal the sum of bands 0–11 within 1e-6.
    for (int k = 0; k < 4096; k += 512) {
        double sum = 0;
        for (int s = 0; s < 12; ++s)
            sum += plot->Band(s)->Curve[std::size_t(k)];
        EXPECT_NEAR(plot->Band(12)->Curve[std::size_t(k)], sum, 1e-6) << k;
    }
}

TEST_F(PagesTest, ChannelEditorFillsByPageKind)
{
    auto* line = window->Find<BmpButton>(QStringLiteral("rzbLineInA"));
    auto* phantom = window->Find<BmpButton>(QStringLiteral("rzbPhantomInA"));
    auto* level = window->Find<ComboBox>(QStringLiteral("rzcLineInA"));
    auto* highCut = window->Find<TrackBar>(QStringLiteral("isHighCutFreqOutA"));
    auto* gain = window->Find<TrackBar>(QStringLiteral("isGainInA"));
    auto* gainText = window->Find<ValueBox>(QStringLiteral("cvdGainInA"));
    auto* slope = window->Find<ComboBox>(QStringLiteral("rzcLowCutSlopInA"));
    auto* bypass = window->Find<BmpButton>(QStringLiteral("rzbLowCutBypassInA"));
    ASSERT_TRUE(line && phantom && level && highCut && gain && gainText && slope && bypass);
    Edit([](LUnitControl& u) {
        // Channel 4 gets mic gain 0, phantom on, gain 280 and a high pass with a slope field of 0.
        // Channel 5 gets a mic byte of 60, gain 0 and level 7.
        u.SetMicGain(4, 0);
        u.SetPhantom(4, 1);
        u.SetGain(4, 280);
        u.SetHighPass(4, LCutFilter{0, 100});
        u.SetMicGain(5, 60); // beyond the list
        u.SetGain(5, 0);
        u.SetFbqLevel(5, 7);
    });
    // Slope 3 is set before the page opens, so the test can show that a bypassed filter leaves the
    // combo alone.
    slope->SetItemIndex(3);
    Open(4);
    EXPECT_EQ(window->SelectedChannel(), 4);
    EXPECT_FALSE(line->Down());
    EXPECT_EQ(line->Caption(), QStringLiteral("Line"));
    EXPECT_EQ(level->ItemIndex(), 50);
    EXPECT_FALSE(phantom->Down());
    EXPECT_FALSE(phantom->isEnabled());
    // The gain position is the gain minus 280: gain 280 shows at position 0 as +0.0dB, and gain 0
    // at -280 as -60.0dB.
    EXPECT_EQ(gain->Position(), 0);
    EXPECT_EQ(gainText->Text(), QStringLiteral("+0.0dB"));
    EXPECT_TRUE(bypass->Down());
    EXPECT_EQ(slope->ItemIndex(), 3) << "a bypassed filter keeps the slope shown";
    // The output high-cut bar is read now and compared after an input page opens.
    const int highCutBefore = highCut->Position();
    Open(5);
    EXPECT_TRUE(line->Down());
    EXPECT_EQ(line->Caption(), QStringLiteral("Mic"));
    EXPECT_EQ(level->ItemIndex(), 0);
    EXPECT_EQ(gain->Position(), -280);
    EXPECT_EQ(gainText->Text(), QStringLiteral("-60.0dB"));
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbFbtLevel4InA"))->Down());
    EXPECT_FALSE(window->IsUpdatingControls());
    EXPECT_EQ(highCut->Position(), highCutBefore) << "an input page leaves the high cut";
    // The mic list shows index 0 for the out-of-range byte, but the image still holds 60.
    EXPECT_EQ(Unit().GetMicGain(5), 60) << "the image keeps the byte";
    // Function pages leave the editor; Aux and Eff pick their channel.
    for (int p : {42, 43, 44, 45, 46, 47}) {
        Open(p);
        EXPECT_EQ(window->SelectedChannel(), 5);
    }
    Open(48);
    EXPECT_EQ(window->SelectedChannel(), 24);
    Open(49);
    EXPECT_EQ(window->SelectedChannel(), 25);
    // An output page leaves the input's mic controls.
    Open(28);
    // Output page 28 leaves the Line button as channel 5 set it.
    EXPECT_TRUE(line->Down());
}

TEST(FillTexts, FrequencyAndGainTexts)
{
    // Frequency indexes count up the grid: 169 gives 977.2 Hz and 170 gives 1.00 kHz, and the ends
    // 0 and 300 give 19.7 Hz and 20.16 kHz.
    const std::pair<int, const char*> frequencies[] = {
        {170, "1.00KHz"}, {169, "977.2Hz"}, {0, "19.7Hz"}, {300, "20.16KHz"}};
    for (const auto& [index, text] : frequencies)
        EXPECT_EQ(filltext::FrequencyText(index), QLatin1String(text)) << index;
    const std::pair<int, const char*> gains[] = {
        {0, "+0.0dB"}, {120, "+12.0dB"}, {-200, "-20.0dB"}, {-201, "-20.5dB"}, {-280, "-60.0dB"}};
    for (const auto& [position, text] : gains)
        EXPECT_EQ(filltext::GainText(position), QLatin1String(text)) << position;
}

// A band's handle and the grid line of its frequency share one column, on
// the channel plots and on the wider Dante plots alike.
TEST_F(PagesTest, CurvesAndTheFrequencyGridAgree)
{
    for (const char* name : {"fftDrawInA", "fftDrawAux", "fftDrawOutA", "fftDrawOutI", "fftDrawGainIn"}) {
        SCOPED_TRACE(name);
        auto* plot = window->Find<LMyFFTDrawHpLp6dB>(QLatin1String(name));
        ASSERT_NE(plot, nullptr);
        for (const double hz : {20.0, 125.0, 1000.0, 20000.0})
            EXPECT_NEAR(plot->ScreenX(plot->FrequencyX(hz)), plot->ScreenX(curve::FrequencyToX(hz)), 0.5) << hz;
        // 20 Hz to 20 kHz lie inside the plot.
        EXPECT_GE(plot->ScreenX(curve::FrequencyToX(20.0)), 0.0);
        EXPECT_LT(plot->ScreenX(curve::FrequencyToX(20000.0)), plot->GetPlotWidth());
    }
}
