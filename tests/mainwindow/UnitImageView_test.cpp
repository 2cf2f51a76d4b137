// The whole image in the window's controls: a crafted image, the text rules,
// and a unit's image after the loading chain over TCP.
#include "ImageControls.h"
#include "MainFixture.h"

#include "controls/curve/Plot.h"
#include "model/Lunitcontrol.h"
#include "model/PresetTransfer.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FileDialogSeam.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"
#include "support/SimUnit.h"

#include <QTemporaryDir>

#include <functional>

using testsupport::SimUnit;
using testsupport::waitUntil;

class UnitImageViewTest : public MainFixture
{
protected:
    // Copies every byte into the window's image with Set8, in index order, for all
    // SimUnit::kImageSize bytes.
    void LoadImage(const std::array<std::uint8_t, SimUnit::kImageSize>& image)
    {
        LUnitImage& target = window->UnitControl().Image();
        for (int i = 0; i < SimUnit::kImageSize; ++i)
            target.Set8(i, image[std::size_t(i)]);
    }
    // Keeps the window's updating flag true while f edits the unit control, then sets it false
    // again. The tests later check for that false value.
    template <class F>
    void Edit(F f)
    {
        window->SetUpdatingControls(true);
        f(window->UnitControl());
        window->SetUpdatingControls(false);
    }
    // When the box is missing, returns a marker naming the control, so a failed comparison shows
    // which name was wrong.
    QString BoxText(const QString& name)
    {
        auto* box = window->Find<ValueBox>(name);
        return box != nullptr ? box->Text() : QStringLiteral("<missing %1>").arg(name);
    }
    // INT_MIN marks a missing fader; no expected position in these tests equals it.
    int Position(const QString& name)
    {
        auto* bar = window->Find<TrackBar>(name);
        return bar != nullptr ? bar->Position() : INT_MIN;
    }
};

// Uses a silent fake unit with a net link. The crafted image must show without any frame being
// sent, and the show must move from page 3 to page 42 with the gain menu button pressed.
TEST_F(UnitImageViewTest, CraftedImageSendsNothingAndEndsOnTheGainPage)
{
    unit->silent = true;
    Start();
    window->ConnectNet();
    ASSERT_TRUE(window->HasNetLink());
    LoadImage(SimUnit::SampleState(3).image);
    Edit([](LUnitControl& u) {
        // No groups, so each edit stays on its channel.
        for (int c = 0; c < 16; ++c)
            u.SetLink(c, std::uint16_t(1u << c));
        for (int c = 26; c < 34; ++c)
            u.SetLink(c, std::uint16_t(1u << (c - 26)));
        u.SetFbqLevel(3, 7);
        u.SetDelayUnit(5);
        u.SetMicGain(3, 60);
        u.SetGate(1, LGateRecord{5, 3, 7, 0});            // release below the fader's range
        // Output 2 (channel 27) is a limiter at threshold 220, shown as +20.0. The Aux (24) and
        // channels 28 and 29 give the ratio texts checked below.
        u.SetComp(27, LCompRecord{15, 10, 20, 220});      // limiter, +20 dB
        u.SetComp(24, LCompRecord{0, 10, 20, 220});
        u.SetComp(28, LCompRecord{14, 10, 20, 180});
        u.SetComp(29, LCompRecord{0, 10, 20, 180});
        u.SetChannelName(2, "ABCDEFGH");
        u.SetGain(3, 79);
        u.SetHighPass(38, LCutFilter{10, 170});
        u.SetDelay(36, 0);
    });
    // Switching to page 3 first makes the show's move to page 42 visible.
    window->Find<BmpButton>(QStringLiteral("rzbMenuInD"))->Click();
    ASSERT_EQ(window->CurrentPage(), 3);
    // Frames from connecting and editing are cleared, so only frames caused by the show are
    // counted.
    log->sent.clear();
    window->ShowUnitImage();
    EXPECT_TRUE(InputFrames().empty());
    EXPECT_FALSE(window->IsUpdatingControls());
    EXPECT_EQ(window->CurrentPage(), 42);
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbMenuGain"))->Down());
    // Out-of-range bytes show their nearest value; the image keeps them.
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbFbtLevel4InA"))->Down());
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbUnit2"))->Down());
    EXPECT_EQ(window->Find<ComboBox>(QStringLiteral("rzcLineInA"))->ItemIndex(), 0);
    EXPECT_EQ(window->UnitControl().GetFbqLevel(3), 7);
    EXPECT_EQ(window->UnitControl().GetDelayUnit(), 5);
    // Texts.
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstNum"))->text(), QStringLiteral("F00"));
    EXPECT_EQ(BoxText(QStringLiteral("cvdGateThresholdInB")), QStringLiteral("-90.0"));
    EXPECT_EQ(Position(QStringLiteral("isGateReleaseInB")), 9);
    EXPECT_EQ(BoxText(QStringLiteral("cvdGateReleaseInB")), QStringLiteral("10ms"));
    EXPECT_EQ(BoxText(QStringLiteral("cvdCompThresholdOutB")), QStringLiteral("+20.0"));
    EXPECT_EQ(BoxText(QStringLiteral("cvdCompThresholdAux")), QStringLiteral("+20.0dB"));
    EXPECT_EQ(BoxText(QStringLiteral("cvdCompRatioOutB")), QStringLiteral("Limit"));
    EXPECT_EQ(BoxText(QStringLiteral("cvdCompRatioOutC")), QStringLiteral("1:20.0"));
    EXPECT_EQ(BoxText(QStringLiteral("cvdCompRatioOutD")), QStringLiteral("1:1.0"));
    // Gain 79 on channel 3, the fourth input, reads -20.5dB.
    EXPECT_EQ(BoxText(QStringLiteral("cvdGainBackupInD")), QStringLiteral("-20.5dB"));
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbMatrixChNameInC"))->Caption(), QStringLiteral("ABCDEFGH"));
    // The high-pass settings of channel 38 appear on the OutM controls as slope item 9 and
    // 1.00KHz.
    EXPECT_EQ(window->Find<ComboBox>(QStringLiteral("rzcLowCutSlopOutM"))->ItemIndex(), 9);
    EXPECT_EQ(BoxText(QStringLiteral("cvdLowCutFreqOutM")), QStringLiteral("1.00KHz"));
    // A Dante output with no delay: speaker at the line's start, no dashes.
    auto* image = window->Find<QWidget>(QStringLiteral("imDelayOutK"));
    auto* line = window->Find<Label>(QStringLiteral("lbDelayLineOutK"));
    ASSERT_TRUE(image && line);
    EXPECT_EQ(image->x(), line->x());
    EXPECT_EQ(line->Caption(), QString());
    // The comp page's curve follows output 2 (FCompChannel 26 is output 1).
    EXPECT_EQ(window->CompChannel(), 26);
}

TEST_F(UnitImageViewTest, MicLineBlockTable)
{
    Start();
    struct Case {
        std::uint8_t mic;
        bool lineDown;
        int item;
        bool enabled;
    };
    // Each case sets a mic gain on channel 6 (suffix G) with phantom on. Mic 0 shows Line, level
    // item 50 and all three controls disabled. Other values show Mic with enabled controls: 30
    // gives item 21 and 51 gives item 0.
    const Case cases[] = {{0, false, 50, false}, {1, true, 50, true}, {51, true, 0, true}, {30, true, 21, true}};
    for (const Case& c : cases) {
        // The trace names the mic value, so a failure shows which case failed.
        SCOPED_TRACE(int(c.mic));
        Edit([&](LUnitControl& u) {
            u.SetMicGain(6, c.mic);
            u.SetPhantom(6, 1);
        });
        window->ShowUnitImage();
        auto* line = window->Find<BmpButton>(QStringLiteral("rzbLineBackupInG"));
        auto* phantom = window->Find<BmpButton>(QStringLiteral("rzbPhantomBackupInG"));
        auto* level = window->Find<ComboBox>(QStringLiteral("rzcLineBackupInG"));
        auto* ud = window->Find<UpDown>(QStringLiteral("udLineBackupInG"));
        ASSERT_TRUE(line && phantom && level && ud);
        EXPECT_EQ(line->Down(), c.lineDown);
        EXPECT_EQ(line->Caption(), c.lineDown ? QStringLiteral("Mic") : QStringLiteral("Line"));
        EXPECT_EQ(level->ItemIndex(), c.item);
        // Phantom shows as pressed only when Mic is shown, even though every case sets phantom to
        // 1.
        EXPECT_EQ(phantom->Down(), c.lineDown);
        EXPECT_EQ(phantom->isEnabled(), c.enabled);
        EXPECT_EQ(level->isEnabled(), c.enabled);
        EXPECT_EQ(ud->isEnabled(), c.enabled);
    }
}

// The editor against the simulated unit over loopback TCP: after the loading
// chain every family shows the unit's image.
TEST_F(UnitImageViewTest, EveryPageShowsTheUnitsImageAfterTheLoadingChain)
{
    // Uses loopback TCP and the real link. The 1 ms load and save pauses keep the loading chain
    // short.
    SimUnit sim;
    sim.AnswerAsTolven88();
    sim.SetState(SimUnit::SampleState(5));
    ASSERT_TRUE(sim.ListenTcp(0));
    TMainOptions options = Options();
    options.linkFactory = nullptr;
    options.loadPauseMs = 1;
    options.uploadSaveMs = 1;
    options.net.tcpPort = sim.TcpPort();
    Start(std::move(options));
    window->SetUnitIp({127, 0, 0, 1});
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // The window being online with the link button enabled again marks the end of the loading
    // chain.
    ASSERT_TRUE(waitUntil([&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); }));
    const LUnitControl& u = window->UnitControl();
    EXPECT_EQ(window->CurrentPage(), 42);
    EXPECT_FALSE(window->IsUpdatingControls());
    // A fader cannot show a value beyond its limits, so each expected value is first clamped to
    // that fader's range.
    auto clampTo = [](int v, TrackBar* bar) { return std::clamp(v, bar->Min(), bar->Max()); };
    for (int n : {0, 7, 15}) {
        // Channel n uses the letter 'A' + n in control names, so 0, 7 and 15 give A, H and P.
        const QChar x(char16_t(u'A' + n));
        auto* gain = window->Find<TrackBar>(QStringLiteral("isGainBackupIn") + x);
        ASSERT_NE(gain, nullptr);
        // Positions are offsets of the stored values: gain minus 280, and gate threshold minus
        // 180.
        EXPECT_EQ(gain->Position(), clampTo(u.GetGain(n) - 280, gain)) << n;
        auto* gate = window->Find<TrackBar>(QStringLiteral("isGateThresholdIn") + x);
        EXPECT_EQ(gate->Position(), clampTo(u.GetGate(n).threshold - 180, gate)) << n;
        EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbMuteBackupIn") + x)->Down(), u.GetMute(n)) << n;
    }
    for (int n : {26, 33, 34, 41}) {
        const QChar x(char16_t(u'A' + n - 26));
        auto* ratio = window->Find<TrackBar>(QStringLiteral("isCompRatioOut") + x);
        ASSERT_NE(ratio, nullptr);
        EXPECT_EQ(ratio->Position(), clampTo(u.GetComp(n).ratio, ratio)) << n;
        auto* delay = window->Find<TrackBar>(QStringLiteral("isDelayOut") + x);
        EXPECT_EQ(delay->Position(), clampTo(u.GetDelay(n), delay)) << n;
        EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbPhaseBackupOut") + x)->Down(), u.GetPolarity(n)) << n;
    }
    // Channel 35 is output J (35 - 26 = 9). Its low-cut fader shows the high-pass frequency.
    auto* dante = window->Find<TrackBar>(QStringLiteral("isLowCutFreqOutJ"));
    ASSERT_NE(dante, nullptr);
    EXPECT_EQ(dante->Position(), clampTo(u.GetCutFilters(35).highPass.frequency, dante));
    auto* aux = window->Find<TrackBar>(QStringLiteral("isGainAux"));
    ASSERT_NE(aux, nullptr);
    EXPECT_EQ(aux->Position(), clampTo(u.GetGain(24) - 280, aux));
    EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbOnOffEff"))->Down(), u.GetEffectOn() != 0);
    auto* cross = window->Find<UpDown>(QStringLiteral("udBMatrixOutC"));
    ASSERT_NE(cross, nullptr);
    // The cross point's UpDown counts up from its Min, so the mix value is offset by Min before
    // clamping.
    EXPECT_EQ(cross->Position(), std::clamp(u.GetMix(28, 1) + cross->Min(), cross->Min(), cross->Max()));
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstNum"))->text(),
              QString::asprintf("U%02d", window->Transfer().PresetNumber()));
    EXPECT_GE(window->Transfer().PresetNumber(), 1);
    // Input 1's editor and its curve.
    auto* editorGain = window->Find<TrackBar>(QStringLiteral("isGainInA"));
    EXPECT_EQ(editorGain->Position(), clampTo(u.GetGain(0) - 280, editorGain));
    // Band 12 of input 1's plot must hold at least one nonzero point, which shows the curve was
    // computed.
    const auto& sum = window->PlotOf(0)->Band(12)->Curve;
    EXPECT_TRUE(std::any_of(sum.begin(), sum.end(), [](double v) { return v != 0.0; }));
}

// Each offline path that shows the image leaves every family as the image
// holds it, the Aux and Eff side faders of the first band included, whatever
// fill its caller holds around the show.
TEST_F(UnitImageViewTest, EveryOfflinePathShowsTheWholeImage)
{
    // The temporary directory holds the preset file. The file dialog seam returns that path for
    // every request, so Open needs no user.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("crafted.prs"));
    filedialog::SetAnswer([&](filedialog::Kind, const QString&) { return file; });
    TMainOptions options = Options();
    // Automatic connection is off, so every route runs offline.
    options.autoConnect = false;
    options.loadPauseMs = 1;
    Start(std::move(options));
    {
        SCOPED_TRACE("start-up");
        imagecontrols::ExpectShowsImage(*window);
    }
    // craft(k) applies imagecontrols::Craft with key k inside Edit, so the updating flag is held
    // while it runs.
    auto craft = [&](int k) { Edit([k](LUnitControl& u) { imagecontrols::Craft(u, k); }); };
    struct Route {
        const char* name;
        std::function<void()> show;
    };
    const Route routes[] = {
        {"File > Open",
         [&] {
             // Variant 1 is saved, then variant 2 is crafted. Opening the file must restore its
             // gain, which the test expects to be 9 below variant 2's, and the wait ends once that
             // gain appears.
             craft(1);
             ASSERT_TRUE(window->Transfer().SavePresetFile(file));
             craft(2);
             const std::uint16_t fileGain = window->UnitControl().GetGain(0) - 9;
             window->Find<MenuItem>(QStringLiteral("Open"))->Click();
             ASSERT_TRUE(waitUntil([&] { return window->UnitControl().GetGain(0) == fileGain; }));
         }},
        {"offline copy",
         [&] {
             craft(3);
             // Copies channel 1 onto channel 2 offline, which shows the image afterwards.
             window->CopyChannel(1, 2);
         }},
        {"offline link change",
         [&] {
             craft(4);
             window->ReloadAfterLinkChange();
         }},
    };
    // Each route starts from the Aux page. Afterwards the page must be 42, the updating flag must
    // be clear, and the whole image must be shown.
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // The side faders are filled from a page of their own first.
        window->Find<BmpButton>(QStringLiteral("rzbMenuAux"))->Click();
        route.show();
        EXPECT_FALSE(window->IsUpdatingControls());
        EXPECT_EQ(window->CurrentPage(), 42);
        imagecontrols::ExpectShowsImage(*window);
    }
    // Clears the file dialog answer, so it cannot carry over into other tests.
    filedialog::ClearAnswer();
}
