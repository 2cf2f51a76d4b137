// The gate and compressor strips: transfer curves, what is stored and sent,
// linked outputs, selection by pressing, and the bridges.
#include "DynamicsFixture.h"

#include "mainwindow/DynamicsEdits.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace {
// Latin-1 literal to QString for object names and expected texts.
QString L(const char* text)
{
    return QString::fromLatin1(text);
}

// Builds an expected record payload: the channel byte, then each word low byte first. For example,
// Words(26, {5, 10, 20, 0}) gives 26, 5, 0, 10, 0, 20, 0, 0, 0.
ByteVector Words(int channel, std::array<int, 4> words)
{
    ByteVector p{std::uint8_t(channel)};
    for (int w : words) {
        p.push_back(std::uint8_t(w & 0xFF));
        p.push_back(std::uint8_t((w >> 8) & 0xFF));
    }
    return p;
}

// The centre of a fader's handle, where a press grabs it without moving it.
QPoint HandleCentre(QSlider* bar)
{
    // Fills a style option the way QSlider does for itself, so that the style returns the same
    // handle rectangle the slider hit-tests against.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    // A vertical slider is drawn upside down unless its appearance is inverted, matching QSlider's
    // own option setup.
    opt.upsideDown = bar->orientation() == Qt::Horizontal ? bar->invertedAppearance() : !bar->invertedAppearance();
    opt.tickPosition = bar->tickPosition();
    opt.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar).center();
}
} // namespace

class DynamicsTest : public DynamicsFixture
{
protected:
    // Channel 0 of a plot holds the transfer curve; channel 1 holds the one-point marker.
    std::vector<QPointF> Curve(const char* plot) { return Points(Get<XYPlot>(L(plot))->Channel(0)); }
    std::vector<QPointF> Marker(const char* plot) { return Points(Get<XYPlot>(L(plot))->Channel(1)); }
    QString Caption(const char* label) { return Get<Label>(L(label))->Caption(); }
};

TEST_F(DynamicsTest, TransferCurvePoints)
{
    StartOnline();
    Page("rzbMenuComp");
    struct Case {
        int threshold, ratio;
        std::vector<QPointF> curve;
        QPointF marker;
    };
    // The curve is (20, top), (T, T), (-100, -100), with top = T + (20 - T) / ratio. For example,
    // position -20 is T = -10 dB and ratio position 9 is 1:4, so top = -10 + 30/4 = -2.5. Position
    // 5 is 1:2, and 15 limits flat at T. The marker sits at (T + 0.2, T - 0.4).
    const Case cases[] = {
        {-40, 15, {{20, -20}, {-20, -20}, {-100, -100}}, {-19.8, -20.4}}, // limiter: flat above T
        {-40, 0, {{20, 20}, {-20, -20}, {-100, -100}}, {-19.8, -20.4}},   // 1:1
        {-180, 5, {{20, -35}, {-90, -90}, {-100, -100}}, {-89.8, -90.4}}, // -90 + 110 / 2
        {40, 9, {{20, 20}, {20, 20}, {-100, -100}}, {20.2, 19.6}},         // +20 dB: top 20 for any ratio
        {-20, 9, {{20, -10 + 30 / 4.0}, {-10, -10}, {-100, -100}}, {-9.8, -10.4}},
    };
    auto* threshold = Bar(L("isCompThresholdOutB"));
    auto* ratio = Bar(L("isCompRatioOutB"));
    for (const Case& c : cases) {
        // Move both so each change runs its handler.
        threshold->SetPosition(c.threshold == 0 ? 1 : 0);
        ratio->SetPosition(c.ratio == 1 ? 2 : 1);
        threshold->SetPosition(c.threshold);
        ratio->SetPosition(c.ratio);
        const auto curve = Curve("ipComp");
        ASSERT_EQ(curve.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(curve[i].x(), c.curve[i].x(), 1e-9) << c.threshold << "/" << c.ratio << " point " << i;
            EXPECT_NEAR(curve[i].y(), c.curve[i].y(), 1e-9) << c.threshold << "/" << c.ratio << " point " << i;
        }
        const auto marker = Marker("ipComp");
        ASSERT_EQ(marker.size(), 1u);
        EXPECT_NEAR(marker[0].x(), c.marker.x(), 1e-9);
        EXPECT_NEAR(marker[0].y(), c.marker.y(), 1e-9);
    }
    // The loop ended on ratio position 9, shown as 1:4.0; position 15 is shown as "Limit". Fader B
    // is output 2, which is channel 27.
    EXPECT_EQ(Box(L("cvdCompRatioOutB"))->Text(), L("1:4.0"));
    ratio->SetPosition(15);
    EXPECT_EQ(Box(L("cvdCompRatioOutB"))->Text(), L("Limit"));
    EXPECT_EQ(window->CompChannel(), 27);
    EXPECT_EQ(Caption("lbCompName"), L("Out 2 Compressor"));
    EXPECT_EQ(Caption("lbHeadCompOut"), L("Out 2"));

    // The gate: 1:1 above the threshold and a drop to the bottom at it.
    Page("rzbMenuGate");
    auto* gate = Bar(L("isGateThresholdInC"));
    // Moving to -10 first makes 0 a real change. Gate C is input 3, which is channel 2.
    gate->SetPosition(-10);
    gate->SetPosition(0);
    EXPECT_EQ(Curve("ipGate"), (std::vector<QPointF>{{20, 20}, {0, 0}, {0, -100}}));
    EXPECT_EQ(Marker("ipGate"), (std::vector<QPointF>{{0.2, -0.4}}));
    gate->SetPosition(-180);
    EXPECT_EQ(Curve("ipGate"), (std::vector<QPointF>{{20, 20}, {-90, -90}, {-90, -100}}));
    EXPECT_EQ(window->GateChannel(), 2);
    EXPECT_EQ(Caption("lbGateName"), L("In 3 Gate"));

    // A plot that holds fewer points than a drawing deletes still ends with
    // exactly the new ones.
    Get<XYPlot>(L("ipGate"))->Channel(0).Clear();
    gate->SetPosition(-20);
    EXPECT_EQ(Curve("ipGate").size(), 3u);
}

TEST_F(DynamicsTest, EachMoveStoresTheFieldAndSendsTheWholeRecordOnce)
{
    StartOnline();
    // Fill stores the records without sending them; ShowUnitImage then puts them on the faders.
    Fill([](LUnitControl& u) {
        u.SetComp(26, LCompRecord{5, 10, 20, 100});
        u.SetGate(0, LGateRecord{3, 40, 50, 100});
    });
    window->ShowUnitImage();
    log->sent.clear();
    struct Step {
        const char* bar;
        int position;
        const char* box;
        const char* text;
        std::uint8_t code;
        ByteVector payload;
    };
    // The threshold word is position + 180: -180 gives 0 and +40 gives 220. The compressor release
    // on A stops at word 10 (shown as 11ms), while the gate release stops at 9 (shown as 10ms).
    // Gate words are ordered attack, release, hold, threshold.
    const Step steps[] = {
        {"isCompThresholdOutA", -180, "cvdCompThresholdOutA", "-90.0", 0x30, Words(26, {5, 10, 20, 0})},
        {"isCompThresholdOutA", 40, "cvdCompThresholdOutA", "+20.0", 0x30, Words(26, {5, 10, 20, 220})},
        {"isCompAttackOutA", 0, "cvdCompAttackOutA", "1ms", 0x30, Words(26, {5, 0, 20, 220})},
        {"isCompReleaseOutA", 2999, "cvdCompReleaseOutA", "3000ms", 0x30, Words(26, {5, 0, 2999, 220})},
        {"isCompReleaseOutA", 0, "cvdCompReleaseOutA", "11ms", 0x30, Words(26, {5, 0, 10, 220})}, // Min 10
        {"isCompRatioOutA", 6, "cvdCompRatioOutA", "1:2.5", 0x30, Words(26, {6, 0, 10, 220})},
        {"isGateThresholdInA", 0, "cvdGateThresholdInA", "+0.0", 0x3E, Words(0, {3, 40, 50, 180})},
        {"isGateAttackInA", 998, "cvdGateAttackInA", "999ms", 0x3E, Words(0, {998, 40, 50, 180})},
        {"isGateReleaseInA", 0, "cvdGateReleaseInA", "10ms", 0x3E, Words(0, {998, 9, 50, 180})}, // Min 9
        {"isGateHoldInA", 249, "cvdGateHoldInA", "250ms", 0x3E, Words(0, {998, 9, 249, 180})},
    };
    for (const Step& step : steps) {
        // The log is cleared on each step, so each move must produce exactly one frame carrying
        // the whole record.
        log->sent.clear();
        Bar(L(step.bar))->SetPosition(step.position);
        EXPECT_EQ(Box(L(step.box))->Text(), L(step.text)) << step.bar;
        ASSERT_EQ(InputFrames().size(), 1u) << step.bar;
        EXPECT_EQ(PayloadsOf(step.code).at(0), step.payload) << step.bar;
    }
    EXPECT_EQ(Unit().GetComp(26), (LCompRecord{6, 0, 10, 220}));
    EXPECT_EQ(Unit().GetGate(0), (LGateRecord{998, 9, 249, 180}));
}

TEST_F(DynamicsTest, LinkedOutputsFollowOnScreenAndOnlyTheEditedOneIsSent)
{
    StartOnline();
    Fill([](LUnitControl& u) {
        // Mask 0x0007 on output 26 links outputs 26, 27 and 28; the other two carry no mask of
        // their own.
        u.SetLink(26, 0x0007);
        u.SetLink(27, 0);
        u.SetLink(28, 0);
        for (int c = 26; c <= 28; ++c)
            u.SetComp(c, LCompRecord{2, 10, 200, 150});
    });
    window->ShowUnitImage();
    log->sent.clear();
    Bar(L("isCompAttackOutC"))->SetPosition(50);
    ASSERT_EQ(InputFrames().size(), 1u);
    EXPECT_EQ(PayloadsOf(0x30)[0], Words(28, {2, 50, 200, 150}));
    for (int c = 26; c <= 28; ++c)
        EXPECT_EQ(Unit().GetComp(c), (LCompRecord{2, 50, 200, 150})) << c;
    // Outputs 29 and 30 are outside the link and keep equal, untouched attacks.
    EXPECT_EQ(Unit().GetComp(29).attack, Unit().GetComp(30).attack);
    for (const char* x : {"A", "B", "C"}) {
        EXPECT_EQ(Bar(L("isCompAttackOut") + L(x))->Position(), 50) << x;
        EXPECT_EQ(Box(L("cvdCompAttackOut") + L(x))->Text(), L("51ms")) << x;
    }
    EXPECT_NE(Bar(L("isCompAttackOutD"))->Position(), 50);
    // The guard used to update the linked faders has been released.
    EXPECT_FALSE(window->IsUpdatingControls());

    // Inputs: the same through the gate.
    Fill([](LUnitControl& u) {
        // Mask 0x0030 links inputs 4 and 5. Moving F (channel 5) sends only channel 5, while E
        // follows: -30 is -15.0 dB, stored as 150.
        u.SetLink(4, 0x0030);
        u.SetLink(5, 0);
    });
    log->sent.clear();
    Bar(L("isGateThresholdInF"))->SetPosition(-30);
    ASSERT_EQ(InputFrames().size(), 1u);
    EXPECT_EQ(PayloadsOf(0x3E)[0][0], 5);
    EXPECT_EQ(Bar(L("isGateThresholdInE"))->Position(), -30);
    EXPECT_EQ(Box(L("cvdGateThresholdInE"))->Text(), L("-15.0"));
    EXPECT_EQ(Unit().GetGate(4).threshold, 150);
}

TEST_F(DynamicsTest, PressingALabelBoxOrGateFaderSelectsWithoutSending)
{
    StartOnline();
    Page("rzbMenuComp");
    log->sent.clear();
    // Outputs start at channel 26, so label E selects channel 30.
    QTest::mousePress(Get<Label>(L("lbCompOutE")), Qt::LeftButton);
    QTest::mouseRelease(Get<Label>(L("lbCompOutE")), Qt::LeftButton);
    EXPECT_EQ(window->CompChannel(), 30);
    EXPECT_EQ(Caption("lbCompName"), L("Out 5 Compressor"));
    EXPECT_EQ(Caption("lbHeadCompOut"), L("Out 5"));

    QTest::mouseClick(Box(L("cvdCompReleaseOutB")), Qt::LeftButton);
    EXPECT_EQ(window->CompChannel(), 27);

    // A compressor fader pressed without moving selects nothing.
    auto* bar = Bar(L("isCompThresholdOutG"));
    // A press and release at the handle's centre grabs the fader without moving it.
    QTest::mousePress(bar, Qt::LeftButton, {}, HandleCentre(bar));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, HandleCentre(bar));
    EXPECT_EQ(window->CompChannel(), 27);

    Page("rzbMenuGate");
    auto* gate = Bar(L("isGateThresholdInD"));
    const int before = gate->Position();
    // Unlike the compressor fader, a gate fader press selects its input (D is channel 3) while its
    // position stays the same.
    QTest::mousePress(gate, Qt::LeftButton, {}, HandleCentre(gate));
    QTest::mouseRelease(gate, Qt::LeftButton, {}, HandleCentre(gate));
    EXPECT_EQ(gate->Position(), before);
    EXPECT_EQ(window->GateChannel(), 3);
    EXPECT_EQ(Caption("lbGateName"), L("In 4 Gate"));
    EXPECT_EQ(Caption("lbHeadGateIn"), L("In 4"));
    QTest::mousePress(Get<Label>(L("lbGateInB")), Qt::LeftButton);
    EXPECT_EQ(window->GateChannel(), 1);
    QTest::mouseClick(Box(L("cvdGateHoldInG")), Qt::LeftButton);
    EXPECT_EQ(window->GateChannel(), 6);

    // The Dante strips select for their own plot.
    Page("rzbMenuDante");
    // A Dante label selects the Dante plot's channel (K is 36) and leaves the main compressor
    // selection at 27.
    QTest::mousePress(Get<Label>(L("lbCompOutK")), Qt::LeftButton);
    EXPECT_EQ(window->DanteCompChannel(), 36);
    EXPECT_EQ(Caption("lbDanteCompName"), L("Dante 3 Compressor"));
    EXPECT_EQ(Caption("lbHeadDanteCompOut"), L("Dante 3"));
    EXPECT_EQ(window->CompChannel(), 27);
    EXPECT_TRUE(InputFrames().empty());
}

TEST_F(DynamicsTest, ADanteRatioSendsForThatOutputAndSwitchesItsPlot)
{
    StartOnline();
    log->sent.clear();
    Bar(L("isCompRatioOutM"))->SetPosition(9);
    ASSERT_EQ(InputFrames().size(), 1u);
    // Output M is channel 38. The payload's second byte is the low byte of the ratio word.
    EXPECT_EQ(PayloadsOf(0x30)[0][0], 38);
    EXPECT_EQ(PayloadsOf(0x30)[0][1], 9);
    EXPECT_EQ(Unit().GetComp(38).ratio, 9);
    EXPECT_EQ(window->DanteCompChannel(), 38);
    EXPECT_EQ(Caption("lbDanteCompName"), L("Dante 5 Compressor"));
    EXPECT_EQ(Caption("lbHeadDanteCompOut"), L("Dante 5"));
    EXPECT_EQ(Box(L("cvdCompRatioOutM"))->Text(), L("1:4.0"));
    // A Dante release stops at 10 ms.
    log->sent.clear();
    Bar(L("isCompReleaseOutM"))->SetPosition(0);
    EXPECT_EQ(Box(L("cvdCompReleaseOutM"))->Text(), L("10ms"));
    // A Dante release at position 0 stores 9 and shows 10ms.
    EXPECT_EQ(Unit().GetComp(38).release, 9);
}

TEST_F(DynamicsTest, TheAuxThresholdFollowsTheBridgeAndACallersFillStays)
{
    StartOnline();
    auto* aux = Bar(L("isCompThresholdAux"));
    log->sent.clear();
    // Channel 24 feeds the aux fader. -50 is stored as 130, and one frame is sent.
    window->ChangeCompParam(24, DynamicsEdits::kThreshold, -50);
    EXPECT_EQ(aux->Position(), -50);
    ASSERT_EQ(InputFrames().size(), 1u);
    EXPECT_EQ(PayloadsOf(0x30)[0][0], 24);
    EXPECT_EQ(Unit().GetComp(24).threshold, 130);
    EXPECT_FALSE(window->IsUpdatingControls());

    // Inside a caller's fill: the bar follows, nothing is stored or sent and
    // the caller's fill is still in force afterwards.
    log->sent.clear();
    {
        // Holding the fill flag as a caller would: the bridge calls only move the faders, and
        // leaving this scope clears the flag again.
        UpdatingGuard outer(window->FUpdatingControls);
        window->ChangeCompParam(24, DynamicsEdits::kThreshold, -60);
        EXPECT_TRUE(window->IsUpdatingControls());
        window->ChangeGateParam(0, DynamicsEdits::kAttack, 7);
    }
    EXPECT_EQ(aux->Position(), -60);
    EXPECT_EQ(Unit().GetComp(24).threshold, 130);
    EXPECT_NE(Unit().GetGate(0).attack, 7);
    EXPECT_TRUE(InputFrames().empty());
    EXPECT_FALSE(window->IsUpdatingControls());

    // Other kinds: the field the kind names.
    window->ChangeCompParam(30, DynamicsEdits::kFourth, 3);
    window->ChangeCompParam(30, 7, 99); // no such kind: sends the record as it is
    window->ChangeGateParam(9, DynamicsEdits::kFourth, 123);
    EXPECT_EQ(Unit().GetComp(30).ratio, 3);
    EXPECT_EQ(Unit().GetGate(9).hold, 123);
    EXPECT_EQ(PayloadsOf(0x30).size(), 2u);
}
