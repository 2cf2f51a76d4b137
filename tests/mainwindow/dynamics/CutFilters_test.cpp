// The high-pass and low-pass filters of the shared strips and of the Dante
// crossover: what the unit is sent, the texts, the deferred curve and the
// Dante plot page.
#include "DynamicsFixture.h"

#include "controls/curve/Plot.h"
#include "mainwindow/CutFilterEdits.h"
#include "model/GridConvert.h"

#include <QWheelEvent>

using testsupport::waitUntil;

namespace {
// Frequency index in two bytes, low byte first, then the slope. For example, index 300 gives 0x2C,
// 0x01.
ByteVector CutPayload(int channel, int frequencyIndex, int slope)
{
    return {std::uint8_t(channel), std::uint8_t(frequencyIndex & 0xFF), std::uint8_t(frequencyIndex >> 8),
            std::uint8_t(slope)};
}
} // namespace

class CutFiltersTest : public DynamicsFixture
{
protected:
    // Both timers idle means any deferred curve redraw has already run.
    bool CurveTimersIdle() const { return !window->tmHpLpCurve->isActive() && !window->tmDanteHpLpCurve->isActive(); }
    double SlotFrequency(int channel, int slot) const
    {
        // Reads the frequency that the channel's plot draws for the slot, not the stored value.
        return window->PlotOf(channel)->Band(slot)->Frequency;
    }
};

TEST_F(CutFiltersTest, SlopeAndBypassReachTheUnitAsTheirSlopeValue)
{
    StartOnline();
    Fill([](LUnitControl& u) {
        u.SetHighPass(26, LCutFilter{3, 100});
        u.SetLowPass(26, LCutFilter{8, 250});
    });
    Page("rzbMenuOutA");
    ASSERT_EQ(window->SelectedChannel(), 26);
    log->sent.clear();
    auto* highBypass = Get<BmpButton>(QStringLiteral("rzbLowCutBypassOutA"));
    auto* highSlope = Get<ComboBox>(QStringLiteral("rzcLowCutSlopOutA"));
    auto* lowBypass = Get<BmpButton>(QStringLiteral("rzbHighCutBypassOutA"));
    auto* lowSlope = Get<ComboBox>(QStringLiteral("rzcHighCutSlopOutA"));
    // Stored slope 3 shows as item 2: the list item is the slope minus 1.
    ASSERT_EQ(highSlope->ItemIndex(), 2);

    struct Step {
        const char* what;
        std::function<void()> act;
        std::uint8_t code;
        ByteVector payload;
    };
    // Each step must send exactly one frame. Bypass on sends slope 0 and keeps the frequency.
    // Bypass off sends item + 1, giving 3. End sends 10, Home sends 1. A low-pass slope picked
    // while bypassed still sends 0, and un-bypassing then sends Home's 1. The frequency steps
    // carry slope 1.
    const Step steps[] = {
        {"high-pass bypass on: slope 0, frequency kept", [&] { QTest::mouseClick(highBypass, Qt::LeftButton); }, 0x32,
         CutPayload(26, 100, 0)},
        {"high-pass bypass off: the list's item + 1", [&] { QTest::mouseClick(highBypass, Qt::LeftButton); }, 0x32,
         CutPayload(26, 100, 3)},
        {"LK -24 sends 10", [&] { QTest::keyClick(highSlope, Qt::Key_End); }, 0x32, CutPayload(26, 100, 10)},
        {"BW -6 sends 1", [&] { QTest::keyClick(highSlope, Qt::Key_Home); }, 0x32, CutPayload(26, 100, 1)},
        {"low-pass bypass on", [&] { QTest::mouseClick(lowBypass, Qt::LeftButton); }, 0x31, CutPayload(26, 250, 0)},
        {"a slope chosen while bypassed still sends 0", [&] { QTest::keyClick(lowSlope, Qt::Key_Home); }, 0x31,
         CutPayload(26, 250, 0)},
        {"low-pass bypass off", [&] { QTest::mouseClick(lowBypass, Qt::LeftButton); }, 0x31, CutPayload(26, 250, 1)},
        {"high-pass frequency", [&] { Bar(QStringLiteral("isLowCutFreqOutA"))->SetPosition(0); }, 0x32,
         CutPayload(26, 0, 1)},
        {"low-pass frequency", [&] { Bar(QStringLiteral("isHighCutFreqOutA"))->SetPosition(300); }, 0x31,
         CutPayload(26, 300, 1)},
    };
    for (const Step& step : steps) {
        // Cleared per step so that size 1 means this step's action alone produced one frame.
        log->sent.clear();
        step.act();
        ASSERT_EQ(InputFrames().size(), 1u) << step.what;
        EXPECT_EQ(InputFrames()[0].code(), step.code) << step.what;
        EXPECT_EQ(PayloadsOf(step.code).at(0), step.payload) << step.what;
        // Every step is expected as a single frame with append false.
        EXPECT_FALSE(InputFrames()[0].append) << step.what;
    }
    EXPECT_EQ(Box(QStringLiteral("cvdLowCutFreqOutA"))->Text(), QStringLiteral(" 19.7Hz"));
    EXPECT_EQ(Box(QStringLiteral("cvdHighCutFreqOutA"))->Text(), QStringLiteral("20.16KHz"));
    // The model ends with the last values sent: high-pass slope 1 at index 0, low-pass slope 1 at
    // index 300.
    const auto filters = Unit().GetCutFilters(26);
    EXPECT_EQ(filters.highPass, (LCutFilter{1, 0}));
    EXPECT_EQ(filters.lowPass, (LCutFilter{1, 300}));
    // The slope and bypass changes drew at once; the frequency waits for the timer.
    ASSERT_TRUE(waitUntil([&] { return CurveTimersIdle(); }));
    EXPECT_NEAR(SlotFrequency(26, curve::slot::LowPass), grids::IndexToFrequency(300), 0.01);
}

TEST_F(CutFiltersTest, FrequencyTexts)
{
    // Below 1 kHz the text has a leading blank, one decimal and "Hz". From index 170 on it reads
    // in "KHz" with two decimals.
    EXPECT_EQ(CutFilterEdits::FrequencyText(float(grids::IndexToFrequency(0))), QStringLiteral(" 19.7Hz"));
    EXPECT_EQ(CutFilterEdits::FrequencyText(float(grids::IndexToFrequency(169))), QStringLiteral(" 977.2Hz"));
    EXPECT_EQ(CutFilterEdits::FrequencyText(float(grids::IndexToFrequency(170))), QStringLiteral("1.00KHz"));
    EXPECT_EQ(CutFilterEdits::FrequencyText(float(grids::IndexToFrequency(300))), QStringLiteral("20.16KHz"));
}

TEST_F(CutFiltersTest, FaderStepsAreSentEachAndDrawnOnceWithTheLastValue)
{
    StartOnline();
    Page("rzbMenuInB");
    log->sent.clear();
    auto* fader = Bar(QStringLiteral("isLowCutFreqInA"));
    const double before = SlotFrequency(1, curve::slot::HighPass);
    // Three rapid fader positions: each one goes out at once, while the plot waits for the curve
    // timer.
    for (int position : {40, 41, 42})
        fader->SetPosition(position);
    EXPECT_EQ(PayloadsOf(0x32).size(), 3u) << "every step is sent";
    EXPECT_TRUE(window->tmHpLpCurve->isActive());
    EXPECT_EQ(SlotFrequency(1, curve::slot::HighPass), before) << "drawn only when the timer fires";
    ASSERT_TRUE(waitUntil([&] { return CurveTimersIdle(); }));
    // After the timer fires, only the last position, 42, is drawn.
    EXPECT_NEAR(SlotFrequency(1, curve::slot::HighPass), grids::IndexToFrequency(42), 0.01);
    EXPECT_EQ(Box(QStringLiteral("cvdLowCutFreqInA"))->Text(), CutFilterEdits::FrequencyText(float(grids::IndexToFrequency(42))));
}

TEST_F(CutFiltersTest, ALinkedMembersEditGoesToItsMasterAndRedrawsTheMastersPlot)
{
    StartOnline();
    // Input 3 under input 1: input 1's word holds bit 2, input 3's is 0.
    Fill([](LUnitControl& u) {
        // 0x0005 sets bits 0 and 2.
        u.SetLink(0, 0x0005);
        u.SetLink(2, 0x0000);
    });
    Page("rzbMenuInC");
    ASSERT_EQ(window->SelectedChannel(), 2);
    // Edits on input 3's page are addressed to channel 0, its master.
    ASSERT_EQ(window->EditChannel(), 0);
    log->sent.clear();
    const double memberBefore = SlotFrequency(2, curve::slot::HighPass);
    Bar(QStringLiteral("isLowCutFreqInA"))->SetPosition(77);
    ASSERT_TRUE(waitUntil([&] { return CurveTimersIdle(); }));
    ASSERT_EQ(PayloadsOf(0x32).size(), 1u);
    // Byte 0 of the payload is the channel.
    EXPECT_EQ(PayloadsOf(0x32)[0][0], 0) << "sent for the master";
    EXPECT_NEAR(SlotFrequency(0, curve::slot::HighPass), grids::IndexToFrequency(77), 0.01);
    // The member's own plot stays as it was; only the master's plot is redrawn.
    EXPECT_EQ(SlotFrequency(2, curve::slot::HighPass), memberBefore);
    EXPECT_EQ(Unit().GetCutFilters(0).highPass.frequency, 77);
    EXPECT_EQ(Unit().GetCutFilters(2).highPass.frequency, 77) << "the group holds it";

    // The slope list of the member's page draws at once, on the master's plot.
    log->sent.clear();
    QTest::keyClick(Get<ComboBox>(QStringLiteral("rzcLowCutSlopInA")), Qt::Key_Home);
    // The slope change sends one frame, again for channel 0, with no timer to wait for.
    ASSERT_EQ(PayloadsOf(0x32).size(), 1u);
    EXPECT_EQ(PayloadsOf(0x32)[0][0], 0);
}

TEST_F(CutFiltersTest, DanteOutputSixSwitchesThePlotPage)
{
    StartOnline();
    Page("rzbMenuDante");
    auto visible = [&](const char* name) { return !Get<QWidget>(QLatin1String(name))->isHidden(); };
    ASSERT_EQ(window->DantePlotPage(), 0);
    ASSERT_TRUE(visible("fftDrawOutI"));
    ASSERT_FALSE(visible("fftDrawOutN"));

    // Dante output 6 is channel 39, letter N; its high-pass starts bypassed.
    Bar(QStringLiteral("isLowCutFreqOutN"))->SetPosition(120);
    ASSERT_EQ(PayloadsOf(0x32).size(), 1u);
    // Slope 0 because the high-pass is bypassed; the frequency still goes out.
    EXPECT_EQ(PayloadsOf(0x32)[0], CutPayload(39, 120, 0));
    EXPECT_EQ(Box(QStringLiteral("cvdLowCutFreqOutN"))->Text(), CutFilterEdits::FrequencyText(float(grids::IndexToFrequency(120))));
    // The text box updates at once, but the plot page switches only with the deferred redraw.
    EXPECT_EQ(window->DantePlotPage(), 0) << "the page follows when the curve timer fires";
    ASSERT_TRUE(waitUntil([&] { return CurveTimersIdle(); }));
    EXPECT_EQ(window->DantePlotPage(), 1);
    for (const char* name : {"fftDrawOutM", "fftDrawOutN", "fftDrawOutO", "fftDrawOutP", "lbFftChannelOutM", "lbFftChannelOutP"})
        EXPECT_TRUE(visible(name)) << name;
    for (const char* name : {"fftDrawOutI", "fftDrawOutL", "lbFftChannelOutI", "lbFftChannelOutL"})
        EXPECT_FALSE(visible(name)) << name;
    EXPECT_NEAR(SlotFrequency(39, curve::slot::HighPass), grids::IndexToFrequency(120), 0.01);

    // The low-pass bypass of Dante output 1 brings I-L back; no box text.
    log->sent.clear();
    const QString lowText = Box(QStringLiteral("cvdHighCutFreqOutI"))->Text();
    QTest::mouseClick(Get<BmpButton>(QStringLiteral("rzbHighCutBypassOutI")), Qt::LeftButton);
    ASSERT_EQ(PayloadsOf(0x31).size(), 1u);
    // Dante output 1 is channel 34, five below output 6's 39.
    EXPECT_EQ(PayloadsOf(0x31)[0][0], 34);
    // Byte 3 is 0 when the button ends down (bypassed), otherwise slope 10.
    EXPECT_EQ(PayloadsOf(0x31)[0][3], Get<BmpButton>(QStringLiteral("rzbHighCutBypassOutI"))->Down() ? 0 : 10);
    ASSERT_TRUE(waitUntil([&] { return CurveTimersIdle(); }));
    EXPECT_EQ(window->DantePlotPage(), 0);
    EXPECT_TRUE(visible("fftDrawOutI"));
    EXPECT_FALSE(visible("fftDrawOutN"));
    // The bypass changes only the slope, so the frequency box keeps its text.
    EXPECT_EQ(Box(QStringLiteral("cvdHighCutFreqOutI"))->Text(), lowText);
}

TEST_F(CutFiltersTest, TheWheelNeverChangesTheSlopeOrLineLists)
{
    StartOnline();
    Page("rzbMenuInA");
    log->sent.clear();
    for (const char* name : {"rzcLowCutSlopInA", "rzcLineInA", "rzcLineBackupInC"}) {
        auto* list = Get<ComboBox>(QLatin1String(name));
        const int before = list->ItemIndex();
        const QPointF at(list->width() / 2.0, list->height() / 2.0);
        for (int delta : {120, -120}) {
            // One notch up, then one down, each delivered at once. Either could move the list if
            // the wheel were honoured.
            QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(list, &wheel);
        }
        EXPECT_EQ(list->ItemIndex(), before) << name;
    }
    // No list changed, so no frame may have gone out.
    EXPECT_TRUE(InputFrames().empty());
}

TEST_F(CutFiltersTest, FillsSendNothingAndStartNoTimer)
{
    StartOnline();
    Page("rzbMenuOutC");
    log->sent.clear();
    // Refilling the controls from the stored image, then re-entering the page, must neither send
    // cut-filter frames nor start a curve timer.
    window->ShowUnitImage();
    Page("rzbMenuOutC");
    EXPECT_TRUE(PayloadsOf(0x31).empty());
    EXPECT_TRUE(PayloadsOf(0x32).empty());
    EXPECT_TRUE(CurveTimersIdle());
}
