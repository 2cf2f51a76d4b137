// The level meters, limiter lamps, LEDs and DSP load of the main window, fed
// with the unit's level replies.
#include "MainFixture.h"
#include "platform/UpdatingControls.h"

#include "controls/LProgressBar.h"
#include "mainwindow/meters/LevelReplies.h"
#include "mainwindow/meters/MainMeters.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/LevelBar.h"
#include "platform/widgets/TrackBar.h"

#include <cmath>
#include <limits>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {
// Turns a signed dB level into its two's-complement byte as the unit sends it, for example -3
// gives 0xFD and 12 gives 0x0C.
std::uint8_t Db(int level)
{
    return static_cast<std::uint8_t>(static_cast<std::int8_t>(level));
}

// An idle output-level reply with the free MIPS count written little-endian into bytes 28 to 31.
// For example, 4521 (0x11A9) gives A9 11 00 00. The shift goes through uint32 so a negative count
// such as -100 fills the high bytes with FF. The default 8266 reads as DSP:0.0%.
ByteVector OutputLevels(std::int32_t freeMips = 8266)
{
    ByteVector p = SimUnit::IdleOutputLevels();
    for (std::size_t i = 0; i < 4; ++i)
        p[28 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(freeMips) >> (8 * i));
    return p;
}

// Appends a letter to a control name: index 0 gives A, 15 gives P, 16 gives Q and 23 gives X.
QString Letter(const char* base, int index)
{
    return QLatin1String(base) + QChar(char16_t(u'A' + index));
}
} // namespace

// Every test starts with a window that is offline, since SetUp calls Start and not an online
// start.
class MetersTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
    }

    MainMeters& Meters() { return window->Meters(); }

    int Position(const QString& bar) const
    {
        // Returns -1 for a bar that is not found, so a wrong name fails the comparison instead of
        // crashing the test.
        auto* b = window->Find<LProgressBar>(bar);
        return b != nullptr ? b->Position() : -1;
    }
    int Position(const char* bar) const { return Position(QLatin1String(bar)); }

    void SetBar(const QString& bar, int position) { window->Find<LProgressBar>(bar)->SetPosition(position); }

    Label& Dsp() const { return *window->Find<Label>(QStringLiteral("lbDspMips")); }
    // The flash timer runs exactly while the DSP alarm is on, which the alarm tests rely on.
    bool Flashing() const { return window->tmMipsFlash->isActive(); }

    // As a fill writes it: moving a ratio fader by hand would also select its
    // channel for the Comp page's large meter.
    void SetRatio(int output, int position)
    {
        UpdatingGuard fill(window->FUpdatingControls);
        window->Find<TrackBar>(Letter("isCompRatioOut", output))->SetPosition(position);
    }

    // A reply as it arrives from the link.
    void Deliver(std::uint8_t code, const ByteVector& payload)
    {
        // The reply is addressed with the window's own unit id and goes through WMLinkFrame, the
        // same entry point as frames from the link.
        window->WMLinkFrame(fakeunit::Reply(window->GetUnitId(), code, payload));
    }

    void GoOnline()
    {
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        // Waits for the scan dialog to close as well as for the online state, so later replies are
        // not taken as part of the scan.
        ASSERT_TRUE(waitUntil([&] { return Online() && !fmNetwork->isVisible(); }));
    }

    // The Dante menu button's left edge moves when the window is laid out with or without the
    // Dante card, so its x serves as evidence of a relayout.
    int MenuDanteLeft() const { return window->Find<QWidget>(QStringLiteral("rzbMenuDante"))->x(); }
};

// Traced segment counts on the input bars: -3 dB gives 9, -45 gives 2 and -69 gives 1. The idle
// byte of In2 gives 0, and the Aux byte at -19 dB gives 6.
TEST_F(MetersTest, InputLevelsReachEveryBarOfTheirInput)
{
    LAutoMixBlock automix;
    automix.word4 = 1; // automix on: the dialog shows level + 20
    window->Dialogs().fmAutoMix->SetAutoMixRecord(automix);
    window->UnitControl().SetMatrix(24, 0x0001); // input 1 feeds the Aux bus
    // With mask 0x0006 (inputs 2 and 3) and flag byte 0xFB (only bit 2 clear), In3's camera LED
    // lights and In2's stays dark.
    window->Dialogs().fmCamera->SetAuxMask(0x0006); // the camera's LEDs light for Aux sources only

    ByteVector p = SimUnit::IdleInputLevels();
    p[0] = Db(-3);
    p[2] = Db(-45);
    p[15] = Db(-69);
    p[16] = Db(-19);  // Aux
    p[17] = 0xFB;     // camera flags: input 3 clear
    p[19] = Db(-3);   // Mic In
    p[20] = Db(0);    // VCS In
    p[21] = Db(-60);  // AEC Out
    p[22] = Db(12);   // Spk Out
    // Input 1 is in the Aux matrix, so its -10 shows as -10 + 20 = 10. Input 2 is not, so it shows
    // -100 + 20 = -80.
    p[24] = Db(-10);  // automix level of input 1
    p[25] = Db(-10);
    Deliver(0x42, p);

    for (const char* base : {"pbLevelBackupIn", "pbLevelGateIn"}) {
        EXPECT_EQ(Position(Letter(base, 0)), 9) << base;
        EXPECT_EQ(Position(Letter(base, 1)), 0) << base;
        EXPECT_EQ(Position(Letter(base, 2)), 2) << base;
        EXPECT_EQ(Position(Letter(base, 15)), 1) << base;
    }
    // The shared input page shows In1 and the Gate page's large meter In1.
    EXPECT_EQ(Position("pbLevelInA"), 9);
    // Without a letter, the name is the Gate page's large meter, which follows In1.
    EXPECT_EQ(Position("pbLevelGateIn"), 9);
    EXPECT_EQ(Position("pbLevelAux"), 6);
    EXPECT_EQ(Position(Letter("pbLevelBackupIn", 16)), 0) << "Dante inputs come with the output reply";

    EXPECT_EQ(window->Dialogs().fmCamera->Find<Led>(QStringLiteral("iledInB"))->Active(), false);
    EXPECT_EQ(window->Dialogs().fmCamera->Find<Led>(QStringLiteral("iledInC"))->Active(), true);
    EXPECT_EQ(window->Dialogs().fmAutoMix->Find<LevelBar>(QStringLiteral("pbLevelIn01"))->Position(), 10);
    EXPECT_EQ(window->Dialogs().fmAutoMix->Find<LevelBar>(QStringLiteral("pbLevelIn02"))->Position(), -80) << "not an Aux source: -100";
    EXPECT_EQ(window->Dialogs().fmAec->Find<QLabel>(QStringLiteral("lbMic0Level"))->text(), QStringLiteral("  -3 dB"));
    EXPECT_EQ(window->Dialogs().fmAec->Find<QLabel>(QStringLiteral("lbSpkOutLevel"))->text(), QStringLiteral("  12 dB"));
    EXPECT_EQ(window->Dialogs().fmAec->Find<LProgressBar>(QStringLiteral("pbAecLevelInput"))->Position(), 7);  // -9 dB
    EXPECT_EQ(window->Dialogs().fmAec->Find<LProgressBar>(QStringLiteral("pbAecLevelVcsIn"))->Position(), 8);  // -6 dB
    EXPECT_EQ(window->Dialogs().fmAec->Find<LProgressBar>(QStringLiteral("pbAecLevelVcsOut"))->Position(), 1); // -54 dB
    EXPECT_EQ(window->Dialogs().fmAec->Find<LProgressBar>(QStringLiteral("pbAecLevelOutput"))->Position(), 9);
}

// Byte layout traced from the expectations: bytes 0-7 reach outputs A-H, bytes 8-15 the Dante
// input bars Q-X of the backup page, and bytes 16-23 outputs I-P. The same -4 dB gives 7 segments
// on Out8 and 8 on Out9.
TEST_F(MetersTest, OutputLevelsDanteLevelsAndTheDspLoad)
{
    ByteVector p = OutputLevels(4521);
    p[0] = Db(-3);
    p[7] = Db(-4);
    p[8] = Db(-3);   // Dante input 1: nine segments on an eight-segment bar
    p[15] = Db(-45);
    p[16] = Db(-4);  // Dante output 1
    p[23] = Db(-69);
    p[24] = Db(-19); // Eff
    p[27] = 5;       // camera on input 5
    Deliver(0x43, p);

    for (const char* base : {"pbLevelCompOut", "pbLevelBackupOut"}) {
        EXPECT_EQ(Position(Letter(base, 0)), 8) << base;
        EXPECT_EQ(Position(Letter(base, 7)), 7) << base;
        EXPECT_EQ(Position(Letter(base, 8)), 8) << base;
        EXPECT_EQ(Position(Letter(base, 15)), 1) << base;
    }
    EXPECT_EQ(Position("pbLevelCompOut"), 8) << "Comp page's large meter: Out1";
    EXPECT_EQ(Position("pbLevelDanteCompOut"), 8) << "Dante compressor's large meter: Dante out 1";
    EXPECT_EQ(Position(Letter("pbLevelBackupIn", 16)), 8);
    EXPECT_EQ(Position(Letter("pbLevelBackupIn", 23)), 2);
    EXPECT_EQ(Position("pbLevelEff"), 6);
    EXPECT_EQ(Position("pbLevelOutA"), 0) << "the shared page shows an input";
    EXPECT_EQ(window->Dialogs().fmCamera->Find<QLabel>(QStringLiteral("lbCameraPos"))->text(), QStringLiteral("In5"));
    // The load is (8266 - free) / 8266. For 4521 free that is 3745 / 8266 = 45.3%.
    EXPECT_EQ(Dsp().text(), QStringLiteral("DSP:45.3%"));
    EXPECT_EQ(Dsp().FontColor(), colors::clWhite);
    EXPECT_EQ(Meters().FreeMips(), 4521);

    // A camera byte of 0 shows None instead of an input name.
    p[27] = 0;
    Deliver(0x43, p);
    EXPECT_EQ(window->Dialogs().fmCamera->Find<QLabel>(QStringLiteral("lbCameraPos"))->text(), QStringLiteral("None"));
}

// A lamp lights only when its flag bit is set and its ratio fader compresses. Out1 and Dante
// outputs 1-4 (bits 0-3 of byte 26, outputs I-L) light, while Out2 has its flag but ratio 0 and
// stays dark.
TEST_F(MetersTest, LimiterLampsNeedTheFlagAndACompressingRatio)
{
    for (int output = 0; output < 16; ++output)
        SetRatio(output, 4);
    SetRatio(1, 0); // Out2 does not compress
    ByteVector p = OutputLevels();
    p[25] = 0x03; // Out1, Out2
    p[26] = 0x0F; // Dante outputs 1-4
    Deliver(0x43, p);

    const int expected[16] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    for (int output = 0; output < 16; ++output) {
        EXPECT_EQ(Position(Letter("pbLimitCompOut", output)), expected[output]) << output;
        EXPECT_EQ(Position(Letter("pbLimitBackupOut", output)), expected[output]) << output;
    }
    EXPECT_EQ(Position("pbLimitCompOut"), 1);
    EXPECT_EQ(Position("pbLimitDanteCompOut"), 1);

    // The Aux compressor's LED needs its flag and a ratio above 1:1.
    auto* auxLed = window->Find<Led>(QStringLiteral("ilrCompLedAux"));
    // Byte 26 now holds only bit 4, the Aux compressor's flag, which clears the Dante output bits
    // set above.
    p[26] = 0x10;
    Deliver(0x43, p);
    EXPECT_FALSE(auxLed->Active());
    EXPECT_EQ(window->Dialogs().fmComp->Find<Led>(QStringLiteral("ilrCompLed"))->Active(), false);
    // Comp record 24 is the one whose ratio the Aux LED follows. Raising it to 3 lights both the
    // window's LED and the fmComp dialog's LED on the same flags.
    LCompRecord aux = window->UnitControl().GetComp(24);
    aux.ratio = 3;
    window->UnitControl().SetComp(24, aux);
    Deliver(0x43, p);
    EXPECT_TRUE(auxLed->Active());
    EXPECT_EQ(window->Dialogs().fmComp->Find<Led>(QStringLiteral("ilrCompLed"))->Active(), true);
    EXPECT_EQ(Position(Letter("pbLimitCompOut", 8)), 0) << "the flags are read anew";
    p[26] = 0x00;
    Deliver(0x43, p);
    EXPECT_FALSE(auxLed->Active());
}

// Each step feeds one reply or one flash tick, then checks text, colour, size and timer. The alarm
// starts on the 4th consecutive out-of-range reply and ends on the 3rd consecutive in-range one.
// Ticks swap the colour, and ticks while in range show white at 10 points. Above 100%, nothing
// changes.
TEST_F(MetersTest, DspAlarmStartsAfterFourRepliesOutOfRangeAndEndsAfterThreeInRange)
{
    struct Step {
        const char* what;
        std::int32_t freeMips; // < 0: a flash tick instead of a reply
        const char* text;
        TColor colour;
        int points;
        bool flashing;
    };
    // Any negative freeMips in a step would be taken as a tick, so only kTick (-1) marks a tick.
    // The -100 step compares unequal to kTick and is delivered as a reply.
    constexpr std::int32_t kTick = -1;
    // 9000 free is more than the 8266 that reads as 0%, so the load would be negative and the
    // alarm text reads Full load.
    constexpr std::int32_t kTooFree = 9000; // a negative load
    const Step steps[] = {
        {"in range", 4521, "DSP:45.3%", colors::clWhite, 10, false},
        {"1st out of range", kTooFree, "DSP:45.3%", colors::clWhite, 10, false},
        {"2nd", kTooFree, "DSP:45.3%", colors::clWhite, 10, false},
        {"3rd", kTooFree, "DSP:45.3%", colors::clWhite, 10, false},
        {"4th: alarm", kTooFree, "Full load", colors::clRed, 12, true},
        {"tick", kTick, "Full load", colors::clWhite, 12, true},
        {"tick", kTick, "Full load", colors::clRed, 12, true},
        {"5th re-arms", kTooFree, "Full load", colors::clRed, 12, true},
        {"1st in range", 4521, "DSP:45.3%", colors::clRed, 12, true},
        {"tick while in range", kTick, "DSP:45.3%", colors::clWhite, 10, true},
        {"2nd in range", 4521, "DSP:45.3%", colors::clWhite, 10, true},
        {"3rd in range: off", 4521, "DSP:45.3%", colors::clWhite, 10, false},
        {"99.4% once", 50, "DSP:45.3%", colors::clWhite, 10, false},
        {"twice", 50, "DSP:45.3%", colors::clWhite, 10, false},
        {"three times", 50, "DSP:45.3%", colors::clWhite, 10, false},
        {"four times: alarm with the load", 50, "DSP:99.4%", colors::clRed, 12, true},
        {"above 100%: nothing changes", -100, "DSP:99.4%", colors::clRed, 12, true},
    };
    // Before the 4th out-of-range reply, the label keeps the last in-range text. A 99.4% load
    // ((8266 - 50) / 8266) also counts as out of range but keeps its figure as the text.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.freeMips == kTick)
            Meters().tmMipsFlashTimer();
        else
            Deliver(0x43, OutputLevels(s.freeMips));
        EXPECT_EQ(Dsp().text(), QLatin1String(s.text));
        EXPECT_EQ(Dsp().FontColor(), s.colour);
        EXPECT_EQ(Dsp().font().pointSize(), s.points);
        EXPECT_EQ(Flashing(), s.flashing);
    }
    EXPECT_EQ(Meters().MipsHoldCount(), 3);
    EXPECT_EQ(Meters().MipsOverCount(), 3);
}

// Each gate meter is fed one three-byte group. 0 dB gives 9 segments and -6 dB gives 8. Negative,
// zero, unmeasured and not-a-number values give 0, and infinite gives 9.
TEST_F(MetersTest, GateLevelsDecodeThreeByteValues)
{
    struct Group {
        std::uint8_t b[3];
        int segments;
    };
    const Group groups[] = {
        {{0x80, 0x3F, 0x00}, 9}, // 1.0: 0 dB
        {{0xFF, 0xFF, 0xFF}, 0}, // nothing measured
        {{0x00, 0x00, 0x00}, 0}, // zero
        {{0x00, 0x3F, 0x00}, 8}, // 0.5: -6 dB
        {{0x80, 0xBF, 0x00}, 0}, // -1.0
        {{0xC0, 0x7F, 0x00}, 0}, // not a number
        {{0x80, 0x7F, 0x00}, 9}, // infinite
    };
    // 72 bytes hold 24 groups of three, one per gate source. Groups 17-24 are filled with 0 dB to
    // show they light nothing.
    ByteVector p(72, 0x00);
    for (std::size_t g = 0; g < std::size(groups); ++g)
        std::copy(groups[g].b, groups[g].b + 3, p.begin() + std::ptrdiff_t(3 * g));
    // Groups 17-24 have no meter.
    for (std::size_t g = 16; g < 24; ++g)
        std::copy(groups[0].b, groups[0].b + 3, p.begin() + std::ptrdiff_t(3 * g));
    // All gate bars start at 5, so a 0 afterwards proves the reply wrote that bar and did not skip
    // it.
    for (int input = 0; input < 16; ++input)
        SetBar(Letter("pbLevelGateIn", input), 5);

    Deliver(0x41, p);
    for (std::size_t g = 0; g < std::size(groups); ++g)
        EXPECT_EQ(Position(Letter("pbLevelGateIn", int(g))), groups[g].segments) << g;
    EXPECT_EQ(Position(Letter("pbLevelGateIn", 15)), 0);
    EXPECT_EQ(Position("pbLevelGateIn"), 9) << "the Gate page's large meter shows In1";
    EXPECT_EQ(Position(Letter("pbLevelBackupIn", 0)), 0) << "gate levels reach the gate meters only";

    // The unmeasured group decodes to -140 dB, which is below the lowest segment.
    EXPECT_NEAR(meters::GateLevelDb(std::span<const std::uint8_t, 3>(groups[1].b)), -140.0, 1e-4);
}

TEST_F(MetersTest, RegisterReadBack)
{
    // The two bytes are read low first and shown as four lowercase hex digits: 0x7A, 0x05 gives
    // 057a.
    Deliver(0x5F, {0x7A, 0x05});
    EXPECT_EQ(window->Dialogs().fmAec->lbReadData->text(), QStringLiteral("057a"));
}

// Full replies are 40 bytes for inputs, 32 for outputs, 72 for gate levels and 2 for a register
// read. The first round sets the state, then each reply one byte short, and an empty output reply,
// must leave every meter, the DSP figure, the Dante state and the read label untouched.
TEST_F(MetersTest, ShortRepliesChangeNothing)
{
    ByteVector in = SimUnit::IdleInputLevels();
    in[0] = Db(-3);
    ByteVector out = OutputLevels(4521);
    out[0] = Db(-3);
    ByteVector gate(72, 0x00);
    gate[0] = 0x80;
    gate[1] = 0x3F;
    Deliver(0x42, in);
    Deliver(0x43, out);
    Deliver(0x41, gate);
    Deliver(0x5F, {0x7A, 0x05});
    // Recorded before the short replies, so the test can show that neither the Dante check nor the
    // card state moves.
    const bool pending = Meters().DanteCheckPending();
    const int dante = window->DanteEnabled();

    // The same replies one byte short, with other values: through the link
    // and straight into the handlers.
    in.resize(39);
    in[0] = Db(-128);
    out.resize(31);
    out[0] = Db(-128);
    // 0x2F includes bit 0x20, which marks a missing Dante card in the connection test below, so a
    // short reply accepting it would change DanteEnabled.
    out[26] = 0x2F;
    out[28] = 0;
    gate.resize(71);
    gate[1] = 0;
    const ByteVector read{0x01};
    Deliver(0x42, in);
    Deliver(0x43, out);
    Deliver(0x41, gate);
    Deliver(0x5F, read);
    Meters().OnInputLevels(in);
    Meters().OnOutputLevels(out);
    Meters().OnGateLevels(gate);
    Meters().OnAecReadReply(read);
    Meters().OnOutputLevels({});

    EXPECT_EQ(Position(Letter("pbLevelBackupIn", 0)), 9);
    EXPECT_EQ(Position(Letter("pbLevelBackupOut", 0)), 8);
    EXPECT_EQ(Position(Letter("pbLevelGateIn", 0)), 9);
    EXPECT_EQ(Dsp().text(), QStringLiteral("DSP:45.3%"));
    EXPECT_EQ(Meters().FreeMips(), 4521);
    EXPECT_EQ(Meters().DanteCheckPending(), pending);
    EXPECT_EQ(window->DanteEnabled(), dante);
    EXPECT_EQ(window->Dialogs().fmAec->lbReadData->text(), QStringLiteral("057a"));
}

TEST_F(MetersTest, DanteCardIsCheckedOnTheFirstOutputReplyOfEveryConnection)
{
    // The first output reply of each connection decides whether the Dante card is present, and
    // byte 26 bit 0x20 means no card.
    GoOnline();
    const int withCard = MenuDanteLeft();
    EXPECT_TRUE(Meters().DanteCheckPending()) << "the first connection of the run is checked too";
    ByteVector noDante = OutputLevels();
    noDante[26] = 0x20;
    Deliver(0x43, noDante);
    EXPECT_EQ(window->DanteEnabled(), 0);
    EXPECT_FALSE(Meters().DanteCheckPending());
    EXPECT_NE(MenuDanteLeft(), withCard) << "the window was laid out again";
    const int withoutCard = MenuDanteLeft();

    // Later replies of the same connection do not change it.
    Deliver(0x43, OutputLevels());
    EXPECT_EQ(window->DanteEnabled(), 0);

    // The alarm is on when the link goes.
    for (int i = 0; i < 4; ++i)
        Deliver(0x43, OutputLevels(9000));
    ASSERT_TRUE(Flashing());
    // Losing the link re-arms the Dante check and resets the alarm: flashing stops, the hold count
    // goes to 0, and the label returns to white at 10 points.
    window->WMLinkError(0, 1); // the link is lost: offline, the scan dialog shows
    EXPECT_TRUE(Meters().DanteCheckPending());
    EXPECT_FALSE(Flashing());
    EXPECT_EQ(Meters().MipsHoldCount(), 0);
    EXPECT_EQ(Dsp().FontColor(), colors::clWhite);
    EXPECT_EQ(Dsp().font().pointSize(), 10);

    ASSERT_TRUE(waitUntil([&] { return fmNetwork->btnOK->isEnabled(); }));
    fmNetwork->btnOK->click();
    ASSERT_TRUE(waitUntil([&] { return Online() && !fmNetwork->isVisible(); }));
    // This reply is the first of the new connection and has no 0x20 bit, so the card is enabled
    // again and the menu button returns to its first position.
    Deliver(0x43, OutputLevels());
    EXPECT_EQ(window->DanteEnabled(), 1);
    EXPECT_EQ(MenuDanteLeft(), withCard);
    EXPECT_NE(withCard, withoutCard);
}

// Every meter, lamp and LED is driven on first. Byte 25 = 0xFF flags Out1-8, and byte 26 = 0x1F
// flags Dante outputs 1-4 and the Aux compressor. The Eff caption is turned red by hand.
TEST_F(MetersTest, ResetDarkensEveryMeterAndLamp)
{
    for (int output = 0; output < 16; ++output)
        SetRatio(output, 4);
    LCompRecord aux;
    aux.ratio = 3;
    window->UnitControl().SetComp(24, aux);
    ByteVector in(40, Db(0));
    ByteVector out(32, Db(0));
    out[25] = 0xFF;
    out[26] = 0x1F;
    out[27] = 0;
    for (std::size_t i = 0; i < 4; ++i)
        out[28 + i] = static_cast<std::uint8_t>(4521u >> (8 * i));
    Deliver(0x42, in);
    Deliver(0x43, out);
    window->Find<BmpButton>(QStringLiteral("rzbCMatrixEff"))->SetCaptionColor(colors::clRed);
    ASSERT_EQ(Position(Letter("pbLimitBackupOut", 0)), 1);
    ASSERT_TRUE(window->Find<Led>(QStringLiteral("ilrCompLedAux"))->Active());

    window->ResetMeters();

    std::vector<QString> bars = {QStringLiteral("pbLevelInA"),      QStringLiteral("pbLevelGateIn"),
                                 QStringLiteral("pbLevelCompOut"),  QStringLiteral("pbLimitCompOut"),
                                 QStringLiteral("pbLevelEff"),      QStringLiteral("pbLevelAux"),
                                 QStringLiteral("pbLevelDanteCompOut"), QStringLiteral("pbLimitDanteCompOut")};
    // 24 backup input bars: 16 inputs and 8 Dante inputs.
    for (int c = 0; c < 24; ++c)
        bars.push_back(Letter("pbLevelBackupIn", c));
    for (int c = 0; c < 16; ++c)
        for (const char* base : {"pbLevelGateIn", "pbLevelBackupOut", "pbLevelCompOut", "pbLimitBackupOut", "pbLimitCompOut"})
            bars.push_back(Letter(base, c));
    for (const QString& bar : bars)
        EXPECT_EQ(Position(bar), 0) << bar.toStdString();
    EXPECT_EQ(Dsp().text(), QStringLiteral("DSP:0.0%"));
    // The free MIPS count returns to 8266, the value that reads as 0% load.
    EXPECT_EQ(Meters().FreeMips(), 8266);
    EXPECT_FALSE(window->Find<Led>(QStringLiteral("ilrCompLedAux"))->Active());
    EXPECT_EQ(window->Dialogs().fmComp->Find<Led>(QStringLiteral("ilrCompLed"))->Active(), false);
    EXPECT_EQ(window->Dialogs().fmAec->Find<LProgressBar>(QStringLiteral("pbAecLevelInput"))->Position(), 0);
    EXPECT_EQ(window->Find<BmpButton>(QStringLiteral("rzbCMatrixEff"))->CaptionColor(), colors::clBlack);
}

TEST(DspLoad, TextAndRange)
{
    // 4521 free gives (8266 - 4521) / 8266 = 45.3%, 8266 gives 0% and 0 gives 100%. One above 8266
    // goes negative, -1 goes above 100%, and the int32 minimum still gives a finite load.
    EXPECT_EQ(meters::DspLoadText(meters::DspLoad(4521)), QStringLiteral("DSP:45.3%"));
    EXPECT_EQ(meters::DspLoadText(meters::DspLoad(8266)), QStringLiteral("DSP:0.0%"));
    EXPECT_EQ(meters::DspLoadText(meters::DspLoad(0)), QStringLiteral("DSP:100.0%"));
    EXPECT_LT(meters::DspLoad(8267), 0.0f);
    EXPECT_GT(meters::DspLoad(-1), 100.0f);
    EXPECT_TRUE(std::isfinite(meters::DspLoad(std::numeric_limits<std::int32_t>::min())));
}
