// The Aux and Effect pages against a recording link: the Aux membership rule
// and its frames, the effect's inputs, faders and switches, the bus EQ
// bypass and the set-up buttons that fill the bus dialogs.
#include "BusFixture.h"

#include "mainwindow/AuxBus.h"
#include "mainwindow/BusTexts.h"
#include "mainwindow/EffectBus.h"
#include "mainwindow/MainForwarders.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/Knob.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PowerButton.h"

#include <QComboBox>
#include <QTest>

namespace {

// Source s sets bit s of a 32-bit matrix row mask, so s must stay in 0..31. For example, Bit(1) =
// 0x0002 is In2, which is the input ClickAuxInput(1) clicks.
constexpr std::uint32_t Bit(int s)
{
    return std::uint32_t{1} << s;
}
// Bit 24 in an output row routes the Aux bus to that output. Row 24 itself holds the Aux's member
// inputs, as GetMatrix(24) shows below.
constexpr std::uint32_t kAuxBit = Bit(24);

// A matrix frame's payload is the row number followed by the mask, low byte first. For example,
// MatrixPayload(28, kAuxBit) gives {28, 0, 0, 0, 1}.
ByteVector MatrixPayload(int channel, std::uint32_t mask)
{
    return {std::uint8_t(channel), std::uint8_t(mask), std::uint8_t(mask >> 8), std::uint8_t(mask >> 16),
            std::uint8_t(mask >> 24)};
}

// Each value is cut to 16 bits and written low byte first. For example, Words({26, 0x0002}) gives
// {26, 0, 2, 0}.
ByteVector Words(std::initializer_list<int> words)
{
    ByteVector bytes;
    for (int w : words) {
        bytes.push_back(std::uint8_t(w));
        bytes.push_back(std::uint8_t(w >> 8));
    }
    return bytes;
}

// Column 0 maps to letter A. For example, Cell("vr", "B", 2) gives "vrBMatrixOutC".
QString Cell(const char* kind, const QString& row, int column)
{
    return QLatin1String(kind) + row + QStringLiteral("MatrixOut") + QChar(char16_t(u'A' + column));
}

} // namespace

// Each test starts online with its frame log and dialog list emptied. The window is shown at full
// size so that QTest mouse clicks reach visible widgets.
class BusesTest : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        StartOnline();
        window->resize(1125, 728);
        window->show();
        // A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::kMustHappenMs));
    }

    // A page through its page button, as the user chooses it.
    void OpenPage(const char* button)
    {
        auto* page = Button(QLatin1String(button));
        // The handler runs first; SetDown then leaves the page button looking selected, as it
        // would after a real click.
        page->Click();
        page->SetDown(true);
    }

    // A cell's state; its three controls agree on Enabled.
    struct CellView {
        // Taken from the "vr" button's Active state.
        bool on;
        bool enabled;
    };
    CellView CellOf(const QString& row, int column)
    {
        // The "ed" and "ud" widgets of the same cell are checked against the "vr" button's Enabled
        // state.
        auto* button = Get<PowerButton>(Cell("vr", row, column));
        EXPECT_EQ(Get<QWidget>(Cell("ed", row, column))->isEnabled(), button->isEnabled());
        EXPECT_EQ(Get<QWidget>(Cell("ud", row, column))->isEnabled(), button->isEnabled());
        return {button->Active(), button->isEnabled()};
    }

    void ClickAuxInput(int input)
    {
        // Input 1 gives "rzbBMatrixAux", the In2 Aux button.
        const QString name = QStringLiteral("rzb") + QChar(char16_t(u'A' + input)) + QStringLiteral("MatrixAux");
        QTest::mouseClick(Button(name), Qt::LeftButton);
    }
};

// Columns: Out1 takes In2 directly, Out3 and Out5 take In2 and the Aux,
// Out7 the Aux only, Dante Out1 the Aux and In4.
TEST_F(BusesTest, JoiningTheAuxRemovesDirectRoutesWhereTheAuxGoesAndLeavingSwitchesNothingBack)
{
    Fill([](LUnitControl& u) {
        u.SetMatrix(26, Bit(1));
        u.SetMatrix(27, Bit(5));
        u.SetMatrix(28, Bit(1) | kAuxBit);
        u.SetMatrix(30, Bit(1) | kAuxBit);
        u.SetMatrix(32, kAuxBit);
        u.SetMatrix(34, kAuxBit | Bit(3));
        // The fourth word is the automix input mask, and it starts empty. The last word is the
        // on/off word, which the later payloads keep.
        u.SetAutoMix({26, 0, 0, 0, 1});
    });
    // Fill only stored the image, so the controls are refreshed from it here.
    window->ShowUnitImage();
    OpenPage("rzbMenuAux");
    // Drops the frames sent while the page opened, so only the click's frames are checked.
    log->sent.clear();

    ClickAuxInput(1);
    const auto sent = Sent();
    // The order is the automix mask first, then one frame per output where both In2 and the Aux go
    // (rows 28 and 30), and finally the Aux membership row 24.
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x5A, 0x3A, 0x3A, 0x3A}));
    EXPECT_EQ(Payload(sent[0]), Words({26, 0, 0, 0x0002, 1})) << "the automix input mask first";
    // Row 28 held Bit(1) | kAuxBit; In2 is removed, leaving only the Aux.
    EXPECT_EQ(Payload(sent[1]), MatrixPayload(28, kAuxBit));
    EXPECT_EQ(Payload(sent[2]), MatrixPayload(30, kAuxBit));
    EXPECT_EQ(Payload(sent[3]), MatrixPayload(24, 0x0002));
    // The automix frame is skipped; every matrix frame is queued alongside the others.
    for (const auto& s : std::vector(sent.begin() + 1, sent.end()))
        EXPECT_TRUE(s.append) << "no matrix frame replaces another";
    EXPECT_EQ(Unit().GetMatrix(24), 0x0002u);
    EXPECT_EQ(Unit().GetMatrix(28), kAuxBit);
    // Rows 32 and 34 held no In2 route, so they get no frame either.
    EXPECT_EQ(Unit().GetMatrix(26), Bit(1)) << "no Aux there: the direct route stays";
    EXPECT_EQ(Get<Label>(QStringLiteral("lbMatrixDelayInB"))->FontColor(), TColor(0x00FF00));

    const QString in2 = QStringLiteral("B");
    const QString aux = QStringLiteral("Aux");
    // Columns 2 and 4 are rows 28 and 30, whose In2 routes were just removed. Their cells are
    // disabled because the Aux already carries In2 there.
    for (int column : {2, 4}) {
        SCOPED_TRACE(column);
        const CellView cell = CellOf(in2, column);
        EXPECT_FALSE(cell.on);
        EXPECT_FALSE(cell.enabled);
    }
    EXPECT_FALSE(CellOf(in2, 6).enabled) << "Aux only: the input's cell disabled";
    EXPECT_FALSE(CellOf(in2, 8).enabled);
    EXPECT_TRUE(CellOf(QStringLiteral("D"), 8).on) << "another input's route is left alone";
    EXPECT_TRUE(CellOf(in2, 0).on);
    EXPECT_TRUE(CellOf(in2, 0).enabled);
    // Member In2 is routed directly to Out1, so the Aux cell of column 0 is blocked.
    EXPECT_FALSE(CellOf(aux, 0).enabled) << "direct only: the Aux cell disabled";
    // Column 1 (row 27) carries only In6, which is not a member.
    EXPECT_TRUE(CellOf(aux, 1).enabled) << "a non-member only";

    // In5 joins too, routed directly to Out1 beside In2.
    Fill([](LUnitControl& u) { u.SetMatrix(26, Bit(1) | Bit(4)); });
    // The route was stored without a refresh, so column 0's buttons are redrawn before In5 joins.
    // After that the Aux mask is 0x0012.
    window->RefreshMatrixButtons(0);
    ClickAuxInput(4);
    log->sent.clear();

    // In2 leaves: only the automix mask and row 24 change, and no route is put back.
    ClickAuxInput(1);
    EXPECT_EQ(SentCodes(), (std::vector<int>{0x5A, 0x3A}));
    // 0x0010 is In5 alone.
    EXPECT_EQ(Payload(Sent()[0]), Words({26, 0, 0, 0x0010, 1})) << "the on/off word stays";
    EXPECT_EQ(Payload(Sent()[1]), MatrixPayload(24, 0x0010));
    // As a non-member, In2 has every cell enabled again in all 16 columns.
    for (int column = 0; column < 16; ++column)
        EXPECT_TRUE(CellOf(in2, column).enabled) << column;
    EXPECT_FALSE(CellOf(in2, 2).on) << "removed routes stay removed";
    EXPECT_FALSE(CellOf(aux, 0).enabled) << "In5 is still a member routed to Out1";
    EXPECT_EQ(Get<Label>(QStringLiteral("lbMatrixDelayInB"))->FontColor(), TColor(0xFFFFFF));

    // In5 leaves, so no member is routed to Out1 any more and the mask drops to 0.
    ClickAuxInput(4);
    EXPECT_TRUE(CellOf(aux, 0).enabled) << "no member left routed to Out1";
    EXPECT_EQ(Unit().GetAutoMixRecord().inputMask, 0);
}

TEST_F(BusesTest, EffectPageSendsItsInputsGainMuteAndOnOff)
{
    OpenPage("rzbMenuEff");
    // Letters C and P are Bit(2) and Bit(15). The clicks turn C on, then P on, then C off, and
    // each click sends the whole row 25 mask.
    QTest::mouseClick(Button(QStringLiteral("rzbCMatrixEff")), Qt::LeftButton);
    QTest::mouseClick(Button(QStringLiteral("rzbPMatrixEff")), Qt::LeftButton);
    QTest::mouseClick(Button(QStringLiteral("rzbCMatrixEff")), Qt::LeftButton);
    auto sent = Sent();
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x3A, 0x3A, 0x3A}));
    EXPECT_EQ(Payload(sent[0]), MatrixPayload(25, Bit(2)));
    EXPECT_EQ(Payload(sent[1]), MatrixPayload(25, Bit(2) | Bit(15)));
    EXPECT_EQ(Payload(sent[2]), MatrixPayload(25, Bit(15)));
    EXPECT_EQ(Unit().GetMatrix(24), 0u) << "the Aux is not touched";

    log->sent.clear();
    // The fader counts in tenths of a dB. The gain word sent below is position + 280, so -100
    // gives 180.
    Fader(QStringLiteral("isGainEff"))->SetPosition(-100);
    EXPECT_EQ(BoxText(QStringLiteral("cvdGainEff")), QStringLiteral("-10.0dB"));
    QTest::mouseClick(Button(QStringLiteral("rzbMuteEff")), Qt::LeftButton);
    auto* onOff = Button(QStringLiteral("rzbOnOffEff"));
    const bool wasOn = onOff->Down();
    QTest::mouseClick(onOff, Qt::LeftButton);
    sent = Sent();
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x34, 0x35, 0x63}));
    EXPECT_EQ(Payload(sent[0]), (ByteVector{25, 180, 0}));
    EXPECT_EQ(Payload(sent[1]), (ByteVector{25, 1}));
    // The on/off frame carries the new on state and then the current effect volume.
    EXPECT_EQ(Payload(sent[2]), (ByteVector{std::uint8_t(!wasOn), std::uint8_t(Unit().GetEffectVolume())}));
    // The caption changes with the switched state.
    EXPECT_EQ(onOff->Caption(), wasOn ? QStringLiteral("Off") : QStringLiteral("On"));
}

TEST_F(BusesTest, EchoAndReverbFadersSendTheirWholeBlock)
{
    // Echo words are pre-delay, delay, repeat and gain; reverb words are pre-delay, reflect, time
    // and gain.
    Fill([](LUnitControl& u) {
        u.SetEchoParams(LEchoBlock{11, 222, 33, 44});
        u.SetReverbParams(LReverbBlock{55, 66, 77, 88});
    });
    window->ShowUnitImage();
    log->sent.clear();

    // One word changes, but each fader sends its whole four-word block: code 0x62 for echo and
    // 0x60 for reverb.
    Fader(QStringLiteral("isEchoDelay"))->SetPosition(400);
    Fader(QStringLiteral("isRvbTime"))->SetPosition(99);
    const auto sent = Sent();
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x62, 0x60}));
    EXPECT_EQ(Payload(sent[0]), Words({11, 400, 33, 44})) << "pre-delay, delay, repeat, gain";
    EXPECT_EQ(Payload(sent[1]), Words({55, 66, 99, 88})) << "pre-delay, reflect, time, gain";
    // Unlike the matrix frames, the block is sent with append false.
    EXPECT_FALSE(sent[0].append);
    EXPECT_EQ(BoxText(QStringLiteral("cvdEchoDelay")), QStringLiteral("400 ms"));
    EXPECT_EQ(BoxText(QStringLiteral("cvdEchoGain")), QStringLiteral("44"));
    EXPECT_EQ(BoxText(QStringLiteral("cvdRvbTime")), QStringLiteral("1.00 s"));
    EXPECT_EQ(Unit().GetEchoParams(), (LEchoBlock{11, 400, 33, 44}));
    EXPECT_EQ(Unit().GetReverbParams(), (LReverbBlock{55, 66, 99, 88}));

    // While the image is shown: box and word follow, nothing is sent or stored.
    log->sent.clear();
    {
        // While filling, the box and the effect page's own block follow the fader. The unit image
        // and the link are left alone.
        UpdatingGuard filling(window->FUpdatingControls);
        Fader(QStringLiteral("isEchoGain"))->SetPosition(48);
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(BoxText(QStringLiteral("cvdEchoGain")), QStringLiteral("48"));
    EXPECT_EQ(Unit().GetEchoParams().gain, 44);
    // Index 3 is the gain word.
    EXPECT_EQ(window->Effect().EchoParams()[3], 48);
}

// The effect dialog edits the image; when it closes the page and both blocks
// follow, so the next fader move sends the dialog's words, not stale ones.
TEST_F(BusesTest, EffectPageFollowsTheImageAfterTheEffectDialog)
{
    const LEchoBlock echo{20, 300, 70, 90};
    const LReverbBlock reverb{100, 50, 150, 25};
    // This only stores the dialog's words in the page's blocks, with nothing sent or shown until
    // RefreshEffectPage.
    window->Effect().StoreEchoParams(echo.Word0(), echo.Word1());
    window->Effect().StoreReverbParams(reverb.Word0(), reverb.Word1());
    EXPECT_TRUE(Sent().empty()) << "storing sends nothing";
    window->Effect().RefreshEffectPage();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Fader(QStringLiteral("isEchoDelay"))->Position(), 300);
    EXPECT_EQ(Fader(QStringLiteral("isRvbTime"))->Position(), 150);
    EXPECT_EQ(BoxText(QStringLiteral("cvdRvbPreDelay")), QStringLiteral("100 ms"));

    // Each frame carries the stored dialog words plus the one changed word, showing the blocks
    // were refreshed.
    Fader(QStringLiteral("isEchoRepeat"))->SetPosition(10);
    Fader(QStringLiteral("isRvbGain"))->SetPosition(30);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Payload(Sent()[0]), Words({20, 300, 10, 90}));
    EXPECT_EQ(Payload(Sent()[1]), Words({100, 50, 150, 30}));
}

TEST_F(BusesTest, AuxThresholdGainMuteAndSwitches)
{
    OpenPage("rzbMenuAux");
    auto* threshold = Fader(QStringLiteral("isCompThresholdAux"));
    // The threshold moves in half-dB steps, so -180 reads -90.0 dB. The word sent is position +
    // 180, so 40 gives 220 in the last frame.
    threshold->SetPosition(-180);
    EXPECT_EQ(BoxText(QStringLiteral("cvdCompThresholdAux")), QStringLiteral(" -90.0dB"));
    threshold->SetPosition(40);
    EXPECT_EQ(BoxText(QStringLiteral("cvdCompThresholdAux")), QStringLiteral(" +20.0dB"));
    // Each fader move sends a whole compressor frame for row 24.
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x30, 0x30}));
    const LCompRecord comp = Unit().GetComp(24);
    EXPECT_EQ(Payload(Sent()[1]), (ByteVector{24, std::uint8_t(comp.ratio), 0, std::uint8_t(comp.attack),
                                              std::uint8_t(comp.attack >> 8), std::uint8_t(comp.release),
                                              std::uint8_t(comp.release >> 8), 220, 0}));

    log->sent.clear();
    Fader(QStringLiteral("isGainAux"))->SetPosition(120);
    EXPECT_EQ(BoxText(QStringLiteral("cvdGainAux")), QStringLiteral("+12.0dB"));
    QTest::mouseClick(Button(QStringLiteral("rzbMuteAux")), Qt::LeftButton);
    auto* automix = Button(QStringLiteral("rzbAutoMixOnOffAux"));
    auto* camera = Button(QStringLiteral("rzbCameraOnOffAux"));
    auto* aec = Button(QStringLiteral("rzbAecOnOffAux"));
    // The buttons are set down first so that each click switches its function off.
    for (BmpButton* b : {automix, camera, aec})
        b->SetDown(true);
    QTest::mouseClick(automix, Qt::LeftButton);
    QTest::mouseClick(camera, Qt::LeftButton);
    QTest::mouseClick(aec, Qt::LeftButton);
    const auto sent = Sent();
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x34, 0x35, 0x5A, 0x64, 0x5C}));
    // A position of 120 gives 400 = 144 + 1 * 256, the same + 280 rule as the effect gain.
    EXPECT_EQ(Payload(sent[0]), (ByteVector{24, 144, 1}));
    EXPECT_EQ(Payload(sent[1]), (ByteVector{24, 1}));
    EXPECT_EQ(Payload(sent[2]).back(), 0) << "automix off";
    EXPECT_EQ(Payload(sent[3]).back(), 0) << "camera off";
    // AEC word 5 is set to 0, which is the value GetAecParams()[5] reads back.
    EXPECT_EQ(Payload(sent[4]), (ByteVector{5, 0}));
    for (BmpButton* b : {automix, camera, aec})
        EXPECT_EQ(b->Caption(), QStringLiteral("Off"));
    EXPECT_EQ(window->Dialogs().fmAutoMix->AutoMixRecord(), Unit().GetAutoMixRecord()) << "the dialog's copy follows";
    EXPECT_EQ(Unit().GetAecParams()[5], 0);

    // While the image is shown the threshold box follows and nothing goes out.
    log->sent.clear();
    {
        // Neither the fader nor the AEC click sends anything while the guard is held.
        UpdatingGuard filling(window->FUpdatingControls);
        threshold->SetPosition(0);
        QTest::mouseClick(aec, Qt::LeftButton);
    }
    // The text is right-aligned to eight characters.
    EXPECT_EQ(BoxText(QStringLiteral("cvdCompThresholdAux")), QStringLiteral("  +0.0dB"));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BusesTest, BusEqBypassTogglesTheWholeEqAndAlwaysSends)
{
    auto* aux = Get<DemoButton>(QStringLiteral("vrbEqBypassAux"));
    auto* eff = Get<DemoButton>(QStringLiteral("vrbEqBypassEff"));
    // Each click toggles a bus's EQ bypass and sends code 0x3C: Aux on, Effect on, then Aux off.
    aux->Click();
    eff->Click();
    aux->Click();
    // Any stored word other than 0 reads as bypassed, so the next click turns the Effect bus's
    // bypass off.
    Fill([](LUnitControl& u) { u.StoreEqBypassMask(25, 7); });
    {
        // The bypass is sent even inside the updating guard.
        UpdatingGuard filling(window->FUpdatingControls);
        eff->Click();
    }
    const auto sent = Sent();
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x3C, 0x3C, 0x3C, 0x3C}));
    EXPECT_EQ(Payload(sent[0]), (ByteVector{24, 1}));
    EXPECT_EQ(Payload(sent[1]), (ByteVector{25, 1}));
    EXPECT_EQ(Payload(sent[2]), (ByteVector{24, 0}));
    EXPECT_EQ(Payload(sent[3]), (ByteVector{25, 0})) << "any word but 0 counts as bypassed";
    EXPECT_EQ(Unit().GetEqBypassMask(24), 0);
    EXPECT_EQ(Unit().GetEqBypassMask(25), 0);
}

TEST_F(BusesTest, SetUpButtonsFillTheirDialogsWithoutSending)
{
    struct Case {
        std::uint16_t ratio;
        bool automatic;
    };
    TfmAutoMix* automix = window->Dialogs().fmAutoMix;
    // A ratio of 0 selects the automatic mode, in which the ratio fader is disabled.
    for (const Case c : {Case{0, true}, Case{4, false}}) {
        SCOPED_TRACE(c.ratio);
        Fill([&](LUnitControl& u) {
            // The first word, 300, shows up on the time fader.
            u.SetAutoMix({300, c.ratio, 9, 0x0003, 1});
            u.SetAutoMixWeight(2, 250);
            // The dialog shows stored words minus 280: gain 200 gives -80 and weight 250 gives
            // -30. Input index 2 appears as the "In03" knob.
            u.SetGain(24, 200);
        });
        shows.clear();
        Button(QStringLiteral("rzbAutoMixSetAux"))->Click();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].dialog, QStringLiteral("fmAutoMix"));
        EXPECT_EQ(automix->AutoMixRecord(), Unit().GetAutoMixRecord());
        EXPECT_EQ(automix->AuxMask(), Unit().GetMatrix(24));
        EXPECT_EQ(automix->Find<BmpButton>(QStringLiteral("rzbDuganAuto"))->Down(), c.automatic);
        auto* ratio = automix->Find<TrackBar>(QStringLiteral("isDuganRatio"));
        EXPECT_EQ(ratio->isEnabled(), !c.automatic);
        if (!c.automatic) {
            EXPECT_EQ(ratio->Position(), 4);
        }
        EXPECT_EQ(automix->Find<TrackBar>(QStringLiteral("isDuganTime"))->Position(), 300);
        EXPECT_EQ(automix->Find<TrackBar>(QStringLiteral("isGainAux"))->Position(), -80);
        EXPECT_EQ(automix->Find<Knob>(QStringLiteral("kbDuganWeightIn03"))->Position(), -30);
        // Filling the dialog must not leave it in updating mode.
        EXPECT_FALSE(automix->IsUpdatingControls());
    }

    // The camera's default list holds inputs 1-8; its index never leaves the list.
    TfmCamera* camera = window->Dialogs().fmCamera;
    // Default positions 1 to 8 map to index position - 1; 0 and 12 fall outside the list and give
    // -1.
    for (const auto& [position, index] : {std::pair{3, 2}, std::pair{12, -1}, std::pair{0, -1}}) {
        SCOPED_TRACE(position);
        Fill([&](LUnitControl& u) {
            // A threshold word of 170 shows as 170 - 180 = -10.
            u.SetMixGate({99, 2999, 170, 1, 0});
            u.SetCameraDefault(std::uint16_t(position));
        });
        Button(QStringLiteral("rzbCameraSetAux"))->Click();
        EXPECT_EQ(camera->Find<QComboBox>(QStringLiteral("rzcCameraDefault"))->currentIndex(), index);
        EXPECT_EQ(camera->Find<TrackBar>(QStringLiteral("isThreshold"))->Position(), -10);
        EXPECT_EQ(camera->Params(), Unit().GetMixGateRecord());
    }

    // The fourth field is the threshold: 30 - 180 = -150.
    Fill([](LUnitControl& u) { u.SetComp(24, {3, 10, 100, 30}); });
    Button(QStringLiteral("rzbCompSetAux"))->Click();
    TfmComp* comp = window->Dialogs().fmComp;
    EXPECT_EQ(comp->Find<TrackBar>(QStringLiteral("isThreshold"))->Position(), -150);
    EXPECT_EQ(comp->Find<TrackBar>(QStringLiteral("isRatio"))->Position(), 3);
    EXPECT_EQ(comp->Find<TrackBar>(QStringLiteral("isRelease"))->Position(), 100);
    EXPECT_FALSE(comp->Find<Led>(QStringLiteral("ilrCompLed"))->Active());

    Button(QStringLiteral("rzbEffectSetEff"))->Click();
    EXPECT_EQ(window->Dialogs().fmRvb->Find<TrackBar>(QStringLiteral("isRvbTime"))->Position(), Unit().GetReverbParams().time);
    EXPECT_EQ(window->Dialogs().fmRvb->Find<TrackBar>(QStringLiteral("isEffectVol"))->Position(), Unit().GetEffectVolume());
    Button(QStringLiteral("rzbAecSetAux"))->Click();
    EXPECT_EQ(shows.back().dialog, QStringLiteral("fmAec"));
    // None of the set-up buttons sent a frame.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BusesTest, ForwardersPassTheirBlocksAndTheGuardedOnesWaitForTheFill)
{
    MainForwarders& f = window->Forwarders();
    {
        // The guarded forwarders neither store nor send while the guard is held.
        UpdatingGuard filling(window->FUpdatingControls);
        // The 32-bit arguments split into 16-bit words, low half first: 0x0004001A and 0x00050000
        // become 26, 4, 0, 5.
        f.ChangeAutoMix(0x0004001A, 0x00050000, 1);
        f.ChangeMixGate(1, 2, 1);
        f.ChangeAutoMixOption(0, 9);
        f.ChangeAec(0, 9);
        f.ChangeSubCtrl(0, 0xFFFF);
        f.ChangeGroupCtrl(0, 0xFFFF, 1);
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_NE(Unit().GetAutoMixRecord(), (LAutoMixBlock{26, 4, 0, 5, 1})) << "nothing stored while filling";

    f.ChangeAutoMix(0x0004001A, 0x00050000, 1);
    // Split the same way, 0x0BB70063 becomes 99 and 2999, and 0x000100B4 becomes 180 and 1.
    f.ChangeMixGate(0x0BB70063, 0x000100B4, 1);
    f.ChangeAutoMixOption(3, 300);
    f.ChangeAec(6, 2);
    // 0x00070150 is split into the byte 0x50, the byte 0x01 and the word 0x0007.
    f.ChangeSubCtrl(1, 0x00070150);
    f.ChangeGroupCtrl(5, 0x00031E01, 0x0004);
    f.ChangeLink(2, 0x000C);
    f.ChangeEffectVolume(80);
    // Each forwarder sends exactly one frame, in the order called.
    EXPECT_EQ(SentCodes(), (std::vector<int>{0x5A, 0x64, 0x47, 0x5C, 0x5B, 0x6B, 0x3B, 0x63}));
    EXPECT_EQ(Unit().GetAutoMixRecord(), (LAutoMixBlock{26, 4, 0, 5, 1}));
    EXPECT_EQ(Unit().GetMixGateRecord(), (LMixGateBlock{99, 2999, 180, 1, 1}));
    EXPECT_EQ(Unit().GetAutoMixInputWord(3), 300);
    EXPECT_EQ(Unit().GetSubCtrlRecord(1), (LSubCtrlRecord{0x50, 0x01, 0x0007}));
    EXPECT_EQ(Unit().GetGroupCtrlRecord(5), (LGroupCtrlRecord{0x01, 0x1E, 0x0003, 0x0004}));
    EXPECT_EQ(Unit().GetLinkWord(2), 0x000C);
    EXPECT_EQ(Unit().GetEffectVolume(), 80);
    // The volume frame leads with the current on state, like the page's on/off frame.
    EXPECT_EQ(Payload(Sent().back()), (ByteVector{std::uint8_t(Unit().GetEffectOn()), 80}));

    // The unguarded ones also store while filling.
    log->sent.clear();
    {
        UpdatingGuard filling(window->FUpdatingControls);
        // These two store even under the guard, unlike the ones above.
        f.ChangeEffectVolume(20);
        f.ChangeLink(2, 0);
    }
    EXPECT_EQ(Unit().GetEffectVolume(), 20);
    EXPECT_EQ(Unit().GetLinkWord(2), 0);

    Fill([](LUnitControl& u) { u.SetChannelName(41, "ABCDEFGH"); });
    // An unset channel and an out-of-range index both give an empty range.
    const auto name = f.GetChannelNamePtr(41);
    EXPECT_EQ(std::string(name.begin(), name.end()), "ABCDEFGH");
    EXPECT_TRUE(f.GetChannelNamePtr(42).empty());
    EXPECT_TRUE(f.GetChannelNamePtr(-1).empty());
}

TEST(BusTexts, ReverbTimeEchoAndThresholdTexts)
{
    // Positions up to 98 are shown in ms (98 gives 980 ms), and from 99 upward in seconds (99
    // gives 1.00 s, 199 gives 4.00 s).
    const std::pair<int, const char*> times[] = {{0, "0.1 ms"},  {1, "0.4 ms"},    {2, "0.9 ms"},
                                                 {3, "1 ms"},    {4, "2 ms"},      {10, "12 ms"},
                                                 {98, "980 ms"}, {99, "1.00 s"},   {100, "1.02 s"},
                                                 {139, "1.96 s"}, {199, "4.00 s"}};
    for (const auto& [p, text] : times)
        EXPECT_EQ(bustext::ReverbTimeText(p), QLatin1String(text)) << p;
    // Echo indices 2 and 3 are shown in ms; indices 0 and 1 are plain numbers.
    EXPECT_EQ(bustext::EchoText(2, 400), QStringLiteral("400 ms"));
    EXPECT_EQ(bustext::EchoText(3, 0), QStringLiteral("0 ms"));
    EXPECT_EQ(bustext::EchoText(0, 48), QStringLiteral("48"));
    EXPECT_EQ(bustext::EchoText(1, 100), QStringLiteral("100"));
    EXPECT_EQ(bustext::ReverbText(1, 80), QStringLiteral("80"));
    EXPECT_EQ(bustext::ReverbText(3, 65), QStringLiteral("65 ms"));
    // Reverb index 2 uses the same time table as ReverbTimeText.
    EXPECT_EQ(bustext::ReverbText(2, 139), QStringLiteral("1.96 s"));
    EXPECT_EQ(bustext::AuxThresholdText(-180), QStringLiteral(" -90.0dB"));
    EXPECT_EQ(bustext::AuxThresholdText(40), QStringLiteral(" +20.0dB"));
    EXPECT_EQ(bustext::AuxThresholdText(0), QStringLiteral("  +0.0dB"));
    // A step of -1 is half a dB, shown padded to eight characters.
    EXPECT_EQ(bustext::AuxThresholdText(-1), QStringLiteral("  -0.5dB"));
}
