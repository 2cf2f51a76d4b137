// Editing on the response plots with the mouse: grabbing, hovering, dragging
// and letting go of band and cut-filter handles, driven through the plot
// widget's own mouse events; and a drag that reaches the simulated unit.
#include "MainFixture.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/curve/Plot.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/MainPages.h"
#include "mainwindow/PlotEditing.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"
#include "support/Screenshots.h"
#include "support/SimUnit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {

// Bands of input 1 and output 1, spread so that only one handle is in reach
// of each.
void SpreadBands(LUnitControl& u)
{
    // Input 1 (channel 0) and output 1 (channel 26) get the same five bands. Their frequency
    // indexes 40, 100, 170, 230 and 285 keep the handles far apart. Both also get a high pass at
    // index 70 with slope 3.
    for (int c : {0, 26}) {
        u.SetPeqBand(c, 0, LPeqBand{120, 40, 25, 0}, false);
        u.SetPeqBand(c, 1, LPeqBand{150, 100, 25, 0}, false);
        u.SetPeqBand(c, 2, LPeqBand{180, 170, 25, 0}, false);
        u.SetPeqBand(c, 3, LPeqBand{90, 230, 25, 0}, false);
        u.SetPeqBand(c, 4, LPeqBand{120, 285, 25, 0}, false);
        u.SetHighPass(c, LCutFilter{3, 70});
    }
    // Only output 1 gets a low pass.
    u.SetLowPass(26, LCutFilter{3, 260});
}

} // namespace

class PlotEditingTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        // Every test starts on input 1's page with the spread bands already drawn.
        StartWithBands();
    }
    void StartWithBands()
    {
        Start();
        // The bands are written before show(), so the first layout already places their handles.
        Edit(SpreadBands);
        window->show();
        // The test waits until the window is visible, so QTest mouse events reach a shown plot.
        ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
        Open(0);
    }
    void TearDown() override
    {
        // QTest keeps the buttons it pressed for the next test.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
            if (held & b)
                QTest::mouseRelease(window->Curves().PlotControl(0), b);
        // Only buttons still marked in held are released.
        MainFixture::TearDown();
    }

    template <class F>
    void Edit(F f)
    {
        window->SetUpdatingControls(true);
        f(window->UnitControl());
        window->SetUpdatingControls(false);
    }
    void Open(int page)
    {
        auto* button = window->Find<BmpButton>(MainPages::ButtonName(page));
        ASSERT_NE(button, nullptr);
        button->Click();
        button->SetDown(true);
    }
    // The log is cleared after connecting, so Payloads sees only frames caused by the test's own
    // steps.
    void Connect()
    {
        unit->silent = true;
        window->ConnectNet();
        ASSERT_TRUE(window->HasNetLink());
        log->sent.clear();
    }
    // Frames with the given code have their first 6 bytes and last 3 bytes dropped. For code 0x33,
    // byte 0 of the payload is the channel and byte 1 the band; bytes 2–3 and 4–5 are the gain and
    // frequency indexes, low byte first.
    std::vector<ByteVector> Payloads(int code) const
    {
        std::vector<ByteVector> found;
        for (const auto& s : log->sent)
            if (s.code() == code)
                found.emplace_back(s.frame.begin() + 6, s.frame.end() - 3);
        return found;
    }

    LMyFFTDrawHpLp6dB* Plot(int channel) { return window->Curves().PlotControl(channel); }
    // Where handle b sits, in the control's pixels.
    static QPoint HandleAt(LMyFFTDrawHpLp6dB* plot, int b)
    {
        // The plot lays itself out (and places its handles) before it answers.
        const QPoint origin(plot->GetPlotLeft(), plot->GetPlotTop());
        // GetBlockPos is relative to the plot area, so adding its left and top gives widget
        // coordinates for QTest.
        return plot->GetBlockPos(b) + origin;
    }
    void Press(LMyFFTDrawHpLp6dB* plot, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(plot, button, {}, at);
        // Press and Release keep held in step with QTest. Move and TearDown read it.
        held |= button;
    }
    void Release(LMyFFTDrawHpLp6dB* plot, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(plot, button, {}, at);
        held &= ~Qt::MouseButtons(button);
    }
    // A move with a button held goes to the plot as QTest sends it; without
    // one QTest only moves the cursor, so the move is sent as the window
    // system would.
    void Move(LMyFFTDrawHpLp6dB* plot, QPoint at)
    {
        if (held != Qt::NoButton) {
            QTest::mouseMove(plot, at);
            return;
        }
        // The global position is mapped from the plot, so handlers that read either position
        // agree.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), plot->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }
    TMyPEQAllpassBandPassStop* Peq(const char* suffix)
    {
        return window->Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeq") + QLatin1String(suffix));
    }
    BmpButton* BandButton(int band, const char* suffix = "InA")
    {
        // Bands count from 0 and button names from 1: band 2 is rzbEq3InA.
        return window->Find<BmpButton>(QStringLiteral("rzbEq%1").arg(band + 1) + QLatin1String(suffix));
    }
    LUnitControl& Unit() { return window->UnitControl(); }

    // held holds the buttons pressed through Press and not yet released through Release.
    Qt::MouseButtons held = Qt::NoButton;
};

TEST_F(PlotEditingTest, OnlyPlacedHandlesAreInReach)
{
    auto* plot = Plot(0);
    // The five bands (0–4) and the high pass (10) are placed; 5, 9, 12, 20 and 35 are not.
    for (int b : {0, 1, 2, 3, 4, 10})
        EXPECT_TRUE(plot->BlockPlaced(b)) << b;
    for (int b : {5, 9, 12, 20, 35})
        EXPECT_FALSE(plot->BlockPlaced(b)) << b;
    // Where an unplaced handle would report its position, nothing is held.
    const QPoint origin = HandleAt(plot, 7);
    Press(plot, origin + QPoint(1, 1));
    EXPECT_EQ(window->DragBlock(), -1);
    Release(plot, origin + QPoint(1, 1));
}

TEST_F(PlotEditingTest, PressReachAndButtons)
{
    auto* plot = Plot(0);
    auto* peq = Peq("InA");
    const QPoint p = HandleAt(plot, 2);
    // The plot spans 36 dB, so dbPx is one dB in pixels, rounded up by the +1.
    const int dbPx = plot->GetPlotHeight() / 36 + 1;
    struct Case {
        QPoint offset;
        Qt::MouseButton button;
        int held;
    };
    const Case cases[] = {
        {{4, 0}, Qt::LeftButton, 2},       {{-4, 0}, Qt::LeftButton, 2},  {{5, 0}, Qt::LeftButton, -1},
        {{-5, 0}, Qt::LeftButton, -1},     {{0, 0}, Qt::RightButton, -1}, {{0, 4 * dbPx}, Qt::LeftButton, -1},
        {{0, -4 * dbPx}, Qt::LeftButton, -1}, {{0, 0}, Qt::LeftButton, 2},
    };
    for (const Case& c : cases) {
        // Band 1 is selected before each press. A miss must leave the editor index at 0, and a
        // hold must move it to 2.
        BandButton(0)->Click();
        BandButton(0)->SetDown(true);
        Press(plot, p + c.offset, c.button);
        EXPECT_EQ(window->DragBlock(), c.held) << c.offset.x() << "," << c.offset.y() << " " << c.button;
        if (c.held >= 0) {
            EXPECT_EQ(peq->GetNowIndex(), c.held) << "the held band is selected";
            EXPECT_TRUE(BandButton(c.held)->Down());
            // Band 2 was written with gain index 180, so the gain bar shows that value once the
            // band is held.
            EXPECT_EQ(window->Find<TrackBar>(QStringLiteral("isEqGainInA"))->Position(), 180);
        } else {
            EXPECT_EQ(peq->GetNowIndex(), 0);
        }
        Release(plot, p + c.offset, c.button);
        EXPECT_EQ(window->DragBlock(), -1) << "release lets go";
    }
}

TEST_F(PlotEditingTest, HoverShowsTheCrossWhateverTheButton)
{
    auto* plot = Plot(0);
    const QPoint p = HandleAt(plot, 3);
    // At 96 dpi a handle 2 px away shows the cross and one 5 px away shows the arrow. At 120 dpi,
    // 4 px already shows the cross.
    window->PlotMouse().SetScreenDpi(96); // reach scaled by 1.5
    Move(plot, p + QPoint(2, 0));
    EXPECT_EQ(plot->cursor().shape(), Qt::CrossCursor);
    Move(plot, p + QPoint(5, 0));
    EXPECT_EQ(plot->cursor().shape(), Qt::ArrowCursor);
    window->PlotMouse().SetScreenDpi(120);
    Move(plot, p + QPoint(4, 0));
    EXPECT_EQ(plot->cursor().shape(), Qt::CrossCursor);
    // A right press holds nothing; moving over a handle still shows the cross.
    Move(plot, p + QPoint(40, 60));
    EXPECT_EQ(plot->cursor().shape(), Qt::ArrowCursor);
    Press(plot, p + QPoint(40, 60), Qt::RightButton);
    // Moving over a handle while the right button is held grabs nothing but still shows the cross.
    Move(plot, p);
    EXPECT_EQ(window->DragBlock(), -1);
    EXPECT_EQ(plot->cursor().shape(), Qt::CrossCursor);
    Release(plot, p, Qt::RightButton);
}

TEST_F(PlotEditingTest, TwoHandlesInReachHoldTheLowerBand)
{
    // Band 3 moves to index 101, one step from band 1's 100, and the page is reopened so the
    // handles are placed again.
    Edit([](LUnitControl& u) { u.SetPeqBand(0, 3, LPeqBand{150, 101, 25, 0}, false); });
    Open(42);
    Open(0);
    auto* plot = Plot(0);
    // The test only means something if the two handles are less than 5 px apart.
    ASSERT_LT(std::abs(HandleAt(plot, 3).x() - HandleAt(plot, 1).x()), 5);
    // With both handles in reach, the lower-numbered band 1 is held, selected and its button
    // pressed.
    Press(plot, HandleAt(plot, 1));
    EXPECT_EQ(window->DragBlock(), 1);
    EXPECT_EQ(Peq("InA")->GetNowIndex(), 1);
    EXPECT_TRUE(BandButton(1)->Down());
    EXPECT_FALSE(BandButton(3)->Down());
    Release(plot, HandleAt(plot, 1));
}

TEST_F(PlotEditingTest, DragClampsSnapsAndTruncates)
{
    Connect();
    auto* plot = Plot(0);
    auto* peq = Peq("InA");
    const int left = plot->GetPlotLeft();
    const int top = plot->GetPlotTop();
    const int w = plot->GetPlotWidth();
    const int h = plot->GetPlotHeight();
    const QPoint p = HandleAt(plot, 2);
    Press(plot, p);
    ASSERT_EQ(window->DragBlock(), 2);
    struct Step {
        QPoint at;
        // Above the plot the gain index is 240, below it 0. Left of the grid the frequency index
        // is 0, right of it 300.
        int gain;      // expected gain index, -1: by the truncation rule
        int frequency; // expected frequency index, -1: the grid point of x
    };
    const Step steps[] = {
        {{p.x(), top - 30}, 240, -1},         // above +12 dB
        {{p.x(), top + h + 30}, 0, -1},       // below -12 dB
        {{left - 20, p.y()}, -1, 0},          // left of the grid: 19.7 Hz
        {{left + w + 20, p.y()}, -1, 300},    // right of the grid: 20160 Hz
        {{left + w / 3, top + h / 3 + 1}, -1, -1},
        {{left + w / 2, top + h / 2 + 3}, -1, -1}, // the band now below 0 dB follows 1 dB lower
        {{left + w / 2 + 7, top + 2 * h / 3 - 2}, -1, -1},
    };
    std::size_t frames = 0;
    for (const Step& s : steps) {
        const double before = peq->GetGainValue(2);
        Move(plot, s.at);
        ++frames;
        const LPeqBand band = Unit().GetPeqBand(0, 2);
        // level is the pointer's distance in dB from the plot's middle line, at 36 dB over the
        // height, so y = top + h/2 gives 0. It gains one more dB when the band was below 0 dB
        // before the step, and only its magnitude is compared.
        const double level = double(s.at.y() - top) / h * 36.0 - 18.0 + (before < 0 ? 1.0 : 0.0);
        const double clamped = std::clamp(level, -12.0, 12.0);
        if (s.gain >= 0) {
            EXPECT_EQ(band.gain, s.gain) << s.at.x() << "," << s.at.y();
        } else {
            // Tenths of a dB cut toward zero.
            const double db = grids::IndexToGain(band.gain);
            EXPECT_LE(std::abs(db), std::abs(clamped) + 1e-9) << s.at.y();
            EXPECT_GT(std::abs(db) + 0.1, std::abs(clamped)) << s.at.y();
        }
        if (s.frequency >= 0) {
            EXPECT_EQ(band.frequency, s.frequency) << s.at.x();
        }
        // The frequency tolerance is 0.05 Hz plus 0.1%: at 1000 Hz that is 1.05 Hz.
        EXPECT_NEAR(peq->GetFreqValue(2), grids::IndexToFrequency(band.frequency), 0.05 + 0.001 * peq->GetFreqValue(2));
        EXPECT_NEAR(peq->GetGainValue(2), grids::IndexToGain(band.gain), 1e-9);
        const auto sent = Payloads(0x33);
        // frames counts the moves, and each move must add exactly one 0x33 command.
        ASSERT_EQ(sent.size(), frames) << "one command per step";
        EXPECT_EQ(sent.back()[0], 0);
        EXPECT_EQ(sent.back()[1], 2);
        // Gain and frequency are two bytes each, low byte first: gain 240 arrives as 240 and 0.
        EXPECT_EQ(sent.back()[2] | sent.back()[3] << 8, band.gain);
        EXPECT_EQ(sent.back()[4] | sent.back()[5] << 8, band.frequency);
    }
    // The same spot again is no step.
    Move(plot, steps[std::size(steps) - 1].at);
    // Repeating the last position sends no command.
    EXPECT_EQ(Payloads(0x33).size(), frames);
    Release(plot, steps[std::size(steps) - 1].at);
    EXPECT_EQ(window->DragBlock(), -1);
    // The plot's band values are only checked once the curve timer has stopped.
    ASSERT_TRUE(waitUntil([&] { return !window->tmMouseEqCurve->isActive(); }));
    const LPeqBand band = Unit().GetPeqBand(0, 2);
    EXPECT_NEAR(window->PlotOf(0)->Band(2)->Gain, grids::IndexToGain(band.gain), 1e-6);
    EXPECT_NEAR(window->PlotOf(0)->Band(2)->Frequency, grids::IndexToFrequency(band.frequency), 0.05);
    EXPECT_EQ(window->Find<TrackBar>(QStringLiteral("isEqGainInA"))->Position(), band.gain);
    EXPECT_EQ(window->Find<TrackBar>(QStringLiteral("isEqFreqInA"))->Position(), band.frequency);
}

TEST_F(PlotEditingTest, EditorChangesWaitWhileAHandleIsHeld)
{
    auto* plot = Plot(0);
    const QPoint p = HandleAt(plot, 2);
    Press(plot, p);
    ASSERT_EQ(window->DragBlock(), 2);
    // While band 2 is held, a type change from the editor does not reach the image; after release
    // it does.
    Peq("InA")->SetTypeValue(2, 1);
    EXPECT_EQ(Unit().GetPeqBand(0, 2).type, 0);
    Release(plot, p);
    Peq("InA")->SetTypeValue(2, 2);
    EXPECT_EQ(Unit().GetPeqBand(0, 2).type, 2);
}

TEST_F(PlotEditingTest, OutputHighPassDragTurnsItsBoxGreenUntilRelease)
{
    Open(26);
    Connect();
    auto* plot = Plot(26);
    // Handle 10 is output 1's high pass, placed because SpreadBands gave channel 26 one.
    ASSERT_TRUE(plot->BlockPlaced(10));
    auto* box = window->Find<ValueBox>(QStringLiteral("cvdLowCutFreqOutA"));
    auto* bar = window->Find<TrackBar>(QStringLiteral("isLowCutFreqOutA"));
    const QPoint p = HandleAt(plot, 10);
    const TColor normal = box->FontColor();
    Press(plot, p);
    ASSERT_EQ(window->DragBlock(), 10);
    Move(plot, p + QPoint(40, 25));
    // The drag moves the high pass off index 70. The image follows the bar, and the slope stays at
    // 3.
    EXPECT_NE(bar->Position(), 70);
    EXPECT_EQ(Unit().GetCutFilters(26).highPass.frequency, bar->Position());
    EXPECT_EQ(Unit().GetCutFilters(26).highPass.slope, 3) << "the slope stays";
    EXPECT_EQ(box->Text(), filltext::EqFrequencyText(grids::IndexToFrequency(bar->Position())));
    // While the handle is held the box shows colour 0x8000, and it returns to its own colour on
    // release.
    EXPECT_EQ(box->FontColor(), TColor(0x8000));
    ASSERT_FALSE(Payloads(0x32).empty());
    // The 0x32 payload carries channel 26, then the bar position, low byte first.
    EXPECT_EQ(Payloads(0x32).back()[0], 26);
    EXPECT_EQ(Payloads(0x32).back()[1] | Payloads(0x32).back()[2] << 8, bar->Position());
    EXPECT_TRUE(Payloads(0x33).empty()) << "no band moved";
    // The curve follows once the event has returned.
    EXPECT_TRUE(waitUntil([&] {
        return std::abs(window->PlotOf(26)->Band(10)->Frequency - grids::IndexToFrequency(bar->Position())) < 0.5;
    })) << window->PlotOf(26)->Band(10)->Frequency;
    EXPECT_NEAR(HandleAt(plot, 10).x(), p.x() + 40, 3) << "the handle follows the pointer";
    Release(plot, p + QPoint(40, 25));
    EXPECT_EQ(box->FontColor(), normal) << "back to the box's own colour";
    EXPECT_EQ(window->DragBlock(), -1);
}

TEST_F(PlotEditingTest, TheOverviewPlotsEditNothing)
{
    for (const char* name : {"fftDrawGainIn", "fftDrawGainOut"}) {
        auto* plot = window->Find<LMyFFTDrawHpLp6dB>(QLatin1String(name));
        ASSERT_NE(plot, nullptr);
        // The overview plots have neither mouse handler set, so a press or move on them edits
        // nothing.
        EXPECT_FALSE(plot->OnMouseDown) << name;
        EXPECT_FALSE(plot->OnMouseMove) << name;
    }
}

// The screenshots: input 1 with band 3 held and dragged, its read-out shown;
// then output 1 with its high-pass handle held, its box green.
TEST_F(PlotEditingTest, DISABLED_ScreenshotOfABandBeingDragged)
{
    auto* plot = Plot(0);
    for (const char* language : {"English", "ChineseGB"}) {
        window->ChangeLanguage(QLatin1String(language));
        Open(42);
        Open(0);
        const QPoint p = HandleAt(plot, 2);
        Press(plot, p);
        ASSERT_EQ(window->DragBlock(), 2);
        Move(plot, p + QPoint(30, 20));
        Move(plot, p + QPoint(45, 28));
        ASSERT_TRUE(waitUntil([&] { return !window->tmMouseEqCurve->isActive(); }));
        // A condition that never comes true makes waitUntil wait out its 150 ms, giving the window
        // time to paint.
        waitUntil([] { return false; }, 150); // let the window system paint
        const QString dir = testsupport::ScreenshotDir();
        EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/eqdrag-%1.png").arg(QLatin1String(language))));
        EXPECT_TRUE(plot->parentWidget()->grab().save(dir + QStringLiteral("/eqdrag-plot-%1.png").arg(QLatin1String(language))));
        Release(plot, p + QPoint(45, 28));
        Open(26);
        auto* out = Plot(26);
        const QPoint hp = HandleAt(out, 10);
        Press(out, hp);
        Move(out, hp + QPoint(25, 0));
        waitUntil([] { return false; }, 150);
        EXPECT_NEAR(HandleAt(out, 10).x(), hp.x() + 25, 3) << window->DragBlock();
        EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/eqdrag-highpass-%1.png").arg(QLatin1String(language))));
        Release(out, hp + QPoint(25, 0));
        Open(0);
    }
}

// A drag on input 1's plot over loopback TCP ends in the unit's image.
class PlotEditingOnline : public MainFixture
{
protected:
    SimUnit sim;
};

TEST_F(PlotEditingOnline, DraggedBandReachesTheUnitsImage)
{
    // The simulator holds sample state 3 and answers as a particular unit model before the window
    // starts.
    sim.SetState(SimUnit::SampleState(3));
    sim.AnswerAsTolven88();
    TMainOptions options = Options();
    // With linkFactory cleared, the options point the window at the simulator's TCP port.
    options.linkFactory = nullptr;
    std::string address = "169.254.67.10";
    // The first address is tried; if listening there fails, loopback is used.
    if (!sim.ListenTcp(0, address)) {
        ASSERT_TRUE(sim.ListenTcp(0));
        address = "127.0.0.1";
    }
    options.net.tcpPort = sim.TcpPort();
    Start(std::move(options));
    const quint32 v = QHostAddress(QString::fromStdString(address)).toIPv4Address();
    // The IPv4 value is split high byte first, into the four bytes SetUnitIp takes.
    window->SetUnitIp({std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // The link button is disabled while connecting, so the test waits until it is enabled again
    // and the window is online.
    ASSERT_TRUE(waitUntil(
        [&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); }));
    window->show();
    auto* page = window->Find<BmpButton>(MainPages::ButtonName(0));
    page->Click();
    page->SetDown(true);

    auto* plot = window->Curves().PlotControl(0);
    std::vector<LPeqBand> before;
    for (int b = 0; b < 5; ++b)
        before.push_back(window->UnitControl().GetPeqBand(0, b));
    const QPoint origin(plot->GetPlotLeft(), plot->GetPlotTop());
    const QPoint p = plot->GetBlockPos(2) + origin;
    QTest::mousePress(plot, Qt::LeftButton, {}, p);
    // The held band must be one of 0–4, so it indexes the snapshot.
    const int band = window->DragBlock();
    ASSERT_GE(band, 0);
    ASSERT_LT(band, 5);
    // The drag target is mid-width at a third of the height, far enough that the band must change.
    const QPoint to(plot->GetPlotLeft() + plot->GetPlotWidth() / 2, plot->GetPlotTop() + plot->GetPlotHeight() / 3);
    QTest::mouseMove(plot, to);
    QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
    const LPeqBand edited = window->UnitControl().GetPeqBand(0, band);
    ASSERT_NE(before[std::size_t(band)], edited) << "the drag changed the band";

    // What the unit holds, read with the editor's own image layout.
    auto unitBand = [&] {
        // A fresh LUnitControl is filled byte by byte from the simulator's image, so the band is
        // decoded with the editor's own layout.
        LUnitControl probe;
        const auto image = sim.GetState().image;
        for (int i = 0; i < int(image.size()); ++i)
            probe.Image().Set8(i, image[std::size_t(i)]);
        return probe.GetPeqBand(0, band);
    };
    ASSERT_TRUE(waitUntil([&] { return unitBand() == edited; }));
    ByteVector last;
    // The last 0x33 request longer than 15 bytes is kept, and its payload is bytes 6–14.
    for (const auto& r : sim.Requests())
        if (r.frame.size() > 15 && r.frame[5] == 0x33)
            last = ByteVector(r.frame.begin() + 6, r.frame.begin() + 15);
    ASSERT_EQ(last.size(), 9u);
    EXPECT_EQ(last[0], 0);
    EXPECT_EQ(last[1], band);
    // The payload rebuilds the band as gain and frequency, low byte first, then bytes 6 and 7. It
    // must equal the edited band.
    EXPECT_EQ(LPeqBand({std::uint16_t(last[2] | last[3] << 8), std::uint16_t(last[4] | last[5] << 8), last[6], last[7]}),
              edited);
}
