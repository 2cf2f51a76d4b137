// The Aux bus dialogs on their own: automix, camera tracking and the Aux
// compressor. Each is loaded as the Aux page's set-up button loads it.
#include "FakeLinkAuxHost.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "model/McsCommands.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Knob.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/LevelBar.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"
#include "platform/widgets/XYPlot.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString Text(QDialog& dialog, const char* box)
{
    auto* value = dialog.findChild<ValueBox*>(QLatin1String(box));
    return value != nullptr ? value->Text() : QStringLiteral("<none>");
}

// Fixture for TfmAutoMix on a FakeLinkAuxHost that records each outgoing call as a string in calls
// and each automix block sent in autoMix.
class AutoMixTest : public ::testing::Test
{
protected:
    // The Aux page's set-up button: everything loaded with the flag set.
    void Open(const LAutoMixBlock& block, std::uint16_t auxMask, int auxGain = 280)
    {
        dialog.SetAutoMixRecord(block);
        dialog.SetAuxMask(auxMask);
        // Loading with the updating flag set keeps the knobs, bars and switches from sending while
        // they take the stored values; the tests check host.calls is still empty after opening.
        dialog.SetUpdatingControls(true);
        for (int i = 0; i < 16; ++i) {
            dialog.SetInputWeight(i, weights[std::size_t(i)]);
            // Level -100 leaves a bar empty, as SwitchesGainAndLevels shows.
            dialog.SetInputLevel(i, -100);
        }
        dialog.ShowAuxGain(auxGain);
        dialog.ShowDugan();
        dialog.SetUpdatingControls(false);
        dialog.show();
    }

    Knob* KnobOf(int input) { return dialog.Find<Knob>(TfmAutoMix::Numbered("kbDuganWeightIn", input)); }
    QString WeightLabel(int input) { return dialog.Find<QLabel>(TfmAutoMix::Numbered("lbGainIn", input))->text(); }

    FakeLinkAuxHost host;
    TfmAutoMix dialog{host};
    // Stored weights: 280 reads as -0.0 dB, 400 as +12.0 dB and 0 as -60.0 dB, the values checked
    // for inputs 1, 4 and 3.
    std::array<int, 16> weights = {280, 280, 0, 400, 280, 280, 280, 280, 280, 280, 280, 280, 280, 280, 280, 280};
};

TEST_F(AutoMixTest, OpeningSendsNothingAndShowsTheLoadedValues)
{
    // Ratio 0 puts the auto button down and disables the ratio bar. Input mask 0x0005 switches on
    // inputs 1 and 3, aux mask 0x0007 makes inputs 1 to 3 members, and aux gain 0 reads -60.0 dB.
    LAutoMixBlock block{26, 0, 7, 0x0005, 1};
    Open(block, 0x0007, 0);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(Text(dialog, "cvdDuganTime"), QStringLiteral("36.0ms"));
    EXPECT_EQ(Text(dialog, "cvdGainAux"), QStringLiteral("-60.0dB"));
    EXPECT_TRUE(dialog.Find<BmpButton>(QStringLiteral("rzbDuganAuto"))->Down());
    EXPECT_FALSE(dialog.Find<TrackBar>(QStringLiteral("isDuganRatio"))->isEnabled());
    EXPECT_EQ(WeightLabel(0), QStringLiteral("-0.0dB"));
    EXPECT_EQ(WeightLabel(2), QStringLiteral("-60.0dB"));
    EXPECT_EQ(WeightLabel(3), QStringLiteral("+12.0dB"));
    // Members: their strips enabled and switches from the auto mask; others
    // disabled and off, the record's bits kept.
    EXPECT_TRUE(dialog.Find<Led>(QStringLiteral("slDuganAutoIn01"))->Active());
    EXPECT_FALSE(dialog.Find<Led>(QStringLiteral("slDuganAutoIn02"))->Active());
    EXPECT_TRUE(dialog.Find<Led>(QStringLiteral("slDuganAutoIn03"))->Active());
    EXPECT_TRUE(dialog.Find<QGroupBox>(QStringLiteral("rzgDuganIn03"))->isEnabled());
    // 0x0009 sets inputs 1 and 4; with only input 1 on the bus, input 4's bit stays in the record
    // while its switch shows off.
    block.inputMask = 0x0009;
    Open(block, 0x0001);
    EXPECT_FALSE(dialog.Find<QGroupBox>(QStringLiteral("rzgDuganIn04"))->isEnabled());
    EXPECT_FALSE(dialog.Find<Led>(QStringLiteral("slDuganAutoIn04"))->Active());
    EXPECT_EQ(dialog.AutoMixRecord().inputMask, 0x0009);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(AutoMixTest, AutoSendsRatioZeroAndReleasingSendsTheFader)
{
    Open(LAutoMixBlock{26, 4, 0, 0, 1}, 0x0001);
    EXPECT_EQ(Text(dialog, "cvdDuganRatio"), QStringLiteral("4"));
    auto* automatic = dialog.Find<BmpButton>(QStringLiteral("rzbDuganAuto"));
    // Pressing auto sends the block with ratio 0, which the command packs as two zero bytes at
    // payload offsets 2 and 3.
    QTest::mouseClick(automatic, Qt::LeftButton);
    ASSERT_EQ(host.autoMix.size(), 1u);
    EXPECT_EQ(host.autoMix[0].ratio, 0);
    const ByteVector payload = CM_MCS_AUTO_MIX(1, host.autoMix[0]).GetPayload();
    EXPECT_EQ(payload[2], 0x00);
    EXPECT_EQ(payload[3], 0x00);
    EXPECT_FALSE(dialog.Find<TrackBar>(QStringLiteral("isDuganRatio"))->isEnabled());
    // Releasing auto sends the ratio the bar still holds, 4, and later bar moves send their
    // position.
    QTest::mouseClick(automatic, Qt::LeftButton);
    ASSERT_EQ(host.autoMix.size(), 2u);
    EXPECT_EQ(host.autoMix[1].ratio, 4);
    dialog.Find<TrackBar>(QStringLiteral("isDuganRatio"))->SetPosition(7);
    EXPECT_EQ(host.autoMix.back().ratio, 7);
    // Time bar position 3749 reads 5000.0ms and is sent unchanged as sampleTime.
    dialog.Find<TrackBar>(QStringLiteral("isDuganTime"))->SetPosition(3749);
    EXPECT_EQ(Text(dialog, "cvdDuganTime"), QStringLiteral("5000.0ms"));
    EXPECT_EQ(host.autoMix.back().sampleTime, 3749);
}

TEST_F(AutoMixTest, AHalfStepReadsAndSendsOneWholeStep)
{
    Open(LAutoMixBlock{26, 0, 0, 0, 1}, 0x0001);
    Knob* knob = KnobOf(0);
    knob->setFocus();
    // Key_Down moves the knob half a step to -0.5. The label still reads -0.0 dB, and the command
    // carries 280, the same whole step the label shows.
    QTest::keyClick(knob, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(knob->Position(), -0.5);
    EXPECT_EQ(WeightLabel(0), QStringLiteral("-0.0dB"));
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "ChangeAutoMixOption(0, 280)") << "the same whole step as the read-out";
    // The weight sent is 280 plus the knob position: -201 sends 79, and 120 sends 400.
    knob->SetPosition(-201);
    EXPECT_EQ(WeightLabel(0), QStringLiteral("-20.5dB"));
    EXPECT_EQ(host.calls.back(), "ChangeAutoMixOption(0, 79)");
    knob->SetPosition(120);
    EXPECT_EQ(host.calls.back(), "ChangeAutoMixOption(0, 400)");
    // Pins the whole packed frame of one automix option command, so a change to the framing shows
    // here.
    EXPECT_EQ(CM_MCS_CMD(1, 0x47, 0, 0x17, 0x01).Pack(),
              (ByteVector{0x10, 0x02, 0x00, 0x01, 0x04, 0x47, 0x00, 0x17, 0x01, 0x10, 0x03, 0x55}));
}

TEST_F(AutoMixTest, SwitchesGainAndLevels)
{
    // Automix off, no inputs switched and inputs 1 and 2 on the bus; clicking input 2's switch
    // sends mask 0x0002.
    Open(LAutoMixBlock{26, 0, 0, 0, 0}, 0x0003);
    QTest::mouseClick(dialog.Find<Led>(QStringLiteral("slDuganAutoIn02")), Qt::LeftButton);
    ASSERT_EQ(host.autoMix.size(), 1u);
    EXPECT_EQ(host.autoMix[0].inputMask, 0x0002);

    // The gain bar sends its own position, -201, which reads -20.5dB.
    dialog.Find<TrackBar>(QStringLiteral("isGainAux"))->SetPosition(-201);
    EXPECT_EQ(Text(dialog, "cvdGainAux"), QStringLiteral("-20.5dB"));
    EXPECT_EQ(host.calls.back(), "MoveAuxGainFader(-201)");

    // With the automix off every bar is empty.
    dialog.SetInputLevel(0, -5);
    EXPECT_EQ(dialog.Find<LevelBar>(QStringLiteral("pbLevelIn01"))->Fill(), 0.0);
    // Once the record's last field turns the automix on, level -5 moves the bar to position 15.
    dialog.SetAutoMixRecord(LAutoMixBlock{26, 0, 0, 0, 1});
    dialog.SetInputLevel(0, -5);
    EXPECT_EQ(dialog.Find<LevelBar>(QStringLiteral("pbLevelIn01"))->Position(), 15);
    dialog.SetInputLevel(1, -100);
    EXPECT_EQ(dialog.Find<LevelBar>(QStringLiteral("pbLevelIn02"))->Fill(), 0.0);
    // Index 16 is one past the sixteen inputs 0 to 15; the test only needs the call to return.
    dialog.SetInputLevel(16, 0); // no such input
}

// Fixture for TfmCamera, opened in the same order as the automix dialog: the record and aux mask
// first, then ShowParams with the updating flag set, then show.
class CameraTest : public ::testing::Test
{
protected:
    void Open(const LMixGateBlock& block, std::uint16_t auxMask, int cameraDefault = 1)
    {
        dialog.SetParams(block);
        dialog.SetAuxMask(auxMask);
        dialog.SetUpdatingControls(true);
        dialog.ShowParams(cameraDefault);
        dialog.SetUpdatingControls(false);
        dialog.show();
    }
    // One matrix button per input letter, named rzbAMatrix, rzbBMatrix and so on.
    BmpButton* Button(char letter)
    {
        return dialog.Find<BmpButton>(QStringLiteral("rzb") + QLatin1Char(letter) + QStringLiteral("Matrix"));
    }

    FakeLinkAuxHost host;
    TfmCamera dialog{host};
};

TEST_F(CameraTest, OpeningSendsNothingAndShowsTheLoadedValues)
{
    // Attack 99 reads 100ms, release 2999 reads 3000ms and threshold 180 reads +0.0dB. Mask 0x0005
    // puts A and C down, and D is disabled because aux mask 0x0007 covers inputs 1 to 3 only.
    // Stored default 1 selects item 0, and the default group stays hidden.
    Open(LMixGateBlock{99, 2999, 180, 0x0005, 1}, 0x0007);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(Text(dialog, "cvdThreshold"), QStringLiteral("  +0.0dB"));
    EXPECT_EQ(Text(dialog, "cvdAttack"), QStringLiteral("100ms"));
    EXPECT_EQ(Text(dialog, "cvdRelease"), QStringLiteral("3000ms"));
    EXPECT_TRUE(Button('A')->Down());
    EXPECT_FALSE(Button('B')->Down());
    EXPECT_TRUE(Button('C')->Down());
    EXPECT_TRUE(Button('C')->isEnabled());
    EXPECT_FALSE(Button('D')->isEnabled());
    EXPECT_EQ(dialog.Find<QComboBox>(QStringLiteral("rzcCameraDefault"))->currentIndex(), 0);
    EXPECT_FALSE(dialog.Find<QGroupBox>(QStringLiteral("rzgCameraDefault"))->isVisible());
}

TEST_F(CameraTest, FadersAndButtonsSendTheBlock)
{
    Open(LMixGateBlock{99, 2999, 180, 0x0001, 1}, 0x0007);
    // Threshold is stored as 180 plus the bar position in half-dB steps: position -100 reads -50.0
    // dB and is sent as 80, which the payload holds at offset 4 as 0x50, with 0x00 after it.
    dialog.Find<TrackBar>(QStringLiteral("isThreshold"))->SetPosition(-100);
    EXPECT_EQ(Text(dialog, "cvdThreshold"), QStringLiteral(" -50.0dB"));
    ASSERT_EQ(host.mixGate.size(), 1u);
    EXPECT_EQ(host.mixGate[0].threshold, 80);
    const ByteVector payload = CM_MCS_MIX_GATE(1, host.mixGate[0]).GetPayload();
    EXPECT_EQ(payload[4], 0x50);
    EXPECT_EQ(payload[5], 0x00);
    dialog.Find<TrackBar>(QStringLiteral("isAttack"))->SetPosition(0);
    EXPECT_EQ(Text(dialog, "cvdAttack"), QStringLiteral("  1ms"));
    dialog.Find<TrackBar>(QStringLiteral("isRelease"))->SetPosition(4999);
    EXPECT_EQ(Text(dialog, "cvdRelease"), QStringLiteral("5000ms"));
    // Each move sends the whole block: attack 0, release 4999, threshold 80, with mask and last
    // field unchanged.
    EXPECT_EQ(host.mixGate.back(), (LMixGateBlock{0, 4999, 80, 0x0001, 1}));
    QTest::mouseClick(Button('C'), Qt::LeftButton);
    EXPECT_EQ(host.mixGate.back().inputMask, 0x0005);
    // A disabled button takes no click, so no block is sent and the mask stays 0x0005.
    QTest::mouseClick(Button('D'), Qt::LeftButton); // not on the Aux bus: disabled
    EXPECT_EQ(host.mixGate.back().inputMask, 0x0005);
}

TEST_F(CameraTest, LedsPositionAndTheDefaultList)
{
    // Aux mask 0x0002 makes input 2 the only member, so setting input 1's LED on leaves it dark.
    Open(LMixGateBlock{99, 2999, 180, 0x0001, 1}, 0x0002);
    dialog.SetInputLed(0, true);
    dialog.SetInputLed(1, true);
    EXPECT_FALSE(dialog.Find<Led>(QStringLiteral("iledInA"))->Active()) << "not on the Aux bus";
    EXPECT_TRUE(dialog.Find<Led>(QStringLiteral("iledInB"))->Active());
    dialog.SetInputLed(1, false);
    EXPECT_FALSE(dialog.Find<Led>(QStringLiteral("iledInB"))->Active());
    // Position 0 reads None, and any other position n reads Inn.
    dialog.ShowCameraPosition(0);
    EXPECT_EQ(dialog.Find<QLabel>(QStringLiteral("lbCameraPos"))->text(), QStringLiteral("None"));
    dialog.ShowCameraPosition(3);
    EXPECT_EQ(dialog.Find<QLabel>(QStringLiteral("lbCameraPos"))->text(), QStringLiteral("In3"));

    auto* list = dialog.Find<QComboBox>(QStringLiteral("rzcCameraDefault"));
    // Stored defaults 1 to 8 select item stored - 1 (3 → 2, 8 → 7); 0 and anything from 9 up
    // select no item.
    for (const auto& [stored, item] : {std::pair{0, -1}, {3, 2}, {8, 7}, {9, -1}, {16, -1}}) {
        dialog.ShowParams(stored);
        EXPECT_EQ(list->currentIndex(), item) << stored;
    }
    EXPECT_TRUE(host.calls.empty());
    // Choosing item 0 sends the stored value 1; ShowParams above sent nothing.
    dialog.rzcCameraDefaultChange(0);
    EXPECT_EQ(host.calls.back(), "ChangeCameraDefault(1)");
}

TEST(CompCurve, PointsFollowThresholdAndRatio)
{
    struct Case
    {
        int threshold, ratio;
        QPointF top, knee;
    };
    const Case cases[] = {
        {-40, 0, {20, 20}, {-20, -20}},    // 1:1 is the unity line whatever the threshold
        {-40, 15, {20, -20}, {-20, -20}},  // Limit: flat above the knee
        {40, 9, {20, 20}, {20, 20}},       // knee at the top end for every ratio
        {-180, 14, {20, -84.5}, {-90, -90}}, // -90 + 110 / 20
        {-180, 5, {20, -35}, {-90, -90}},    // -90 + 110 / 2
    };
    // The knee is at threshold / 2 on both axes (-40 → -20, -180 → -90, 40 → 20). The top point's
    // y is knee + (20 - knee) / r, where ratio index 14 gives r = 20 and index 5 gives r = 2.
    for (const Case& c : cases) {
        // The trace labels each case, e.g. -40 and 15 give -3985.
        SCOPED_TRACE(c.threshold * 100 + c.ratio);
        const TfmComp::Curve curve = TfmComp::TransferCurve(c.threshold, c.ratio);
        EXPECT_NEAR(curve.points[0].x(), c.top.x(), 1e-9);
        EXPECT_NEAR(curve.points[0].y(), c.top.y(), 1e-9);
        EXPECT_EQ(curve.points[1], c.knee);
        EXPECT_EQ(curve.points[2], QPointF(-100, -100));
        EXPECT_NEAR(curve.marker.x(), c.knee.x() + 0.2, 1e-9);
        EXPECT_NEAR(curve.marker.y(), c.knee.y() - 0.4, 1e-9);
    }
}

TEST(Comp, OpeningSendsNothingAndTheCurveFollowsTheLoadedRecord)
{
    FakeLinkAuxHost host;
    TfmComp dialog(host);
    // A first opening with the layout's own positions still shows the
    // record's curve, not the one drawn at creation.
    dialog.SetUpdatingControls(true);
    dialog.ShowCompRecord(LCompRecord{0, 49, 199, 220});
    dialog.SetUpdatingControls(false);
    dialog.SetCompLed(false);
    dialog.show();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(Text(dialog, "cvdThreshold"), QStringLiteral(" +20.0dB"));
    EXPECT_EQ(Text(dialog, "cvdAttack"), QStringLiteral(" 50ms"));
    EXPECT_EQ(Text(dialog, "cvdRelease"), QStringLiteral("200ms"));
    EXPECT_EQ(Text(dialog, "cvdRatio"), QStringLiteral("1:1.0"));
    const XYPlot* plot = dialog.Find<XYPlot>(QStringLiteral("ipComp"));
    // Channel 1 holds the marker: with the knee at (20, 20) it sits at (20.2, 19.6), the +0.2/-0.4
    // offset that CompCurve checks.
    EXPECT_EQ(plot->Channel(1).Point(0), QPointF(20.2, 19.6));

    dialog.Find<TrackBar>(QStringLiteral("isRatio"))->SetPosition(15);
    EXPECT_EQ(Text(dialog, "cvdRatio"), QStringLiteral("Limit"));
    dialog.Find<TrackBar>(QStringLiteral("isThreshold"))->SetPosition(-40);
    EXPECT_EQ(plot->Channel(0).Point(0), QPointF(20, -20));
    EXPECT_EQ(plot->Channel(0).Point(1), QPointF(-20, -20));
    // Each bar sends its own parameter index, 3 for ratio and 0 for threshold, with the bar
    // position as value, in the order moved.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ChangeCompParam(24, 3, 15)", "ChangeCompParam(24, 0, -40)"}));
    dialog.Find<TrackBar>(QStringLiteral("isRatio"))->SetPosition(14);
    EXPECT_EQ(Text(dialog, "cvdRatio"), QStringLiteral("1:20.0"));
    dialog.Find<TrackBar>(QStringLiteral("isAttack"))->SetPosition(0);
    // Attack and release read position + 1: 998 reads 999ms but is sent as 998, just as the loaded
    // 49 and 199 read 50ms and 200ms.
    dialog.Find<TrackBar>(QStringLiteral("isRelease"))->SetPosition(998);
    EXPECT_EQ(Text(dialog, "cvdRelease"), QStringLiteral("999ms"));
    EXPECT_EQ(host.calls.back(), "ChangeCompParam(24, 2, 998)");
    // The compressor LED follows SetCompLed directly, without going through the host.
    dialog.SetCompLed(true);
    EXPECT_TRUE(dialog.Find<Led>(QStringLiteral("ilrCompLed"))->Active());
}

} // namespace
