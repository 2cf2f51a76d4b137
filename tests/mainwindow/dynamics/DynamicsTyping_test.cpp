// Typed values in the gate and compressor boxes, through real keys and focus
// changes, and end to end against the simulated unit over TCP.
#include "DynamicsFixture.h"

#include "support/SimUnit.h"

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {
// Turns a Latin-1 literal into a QString, so the case tables can hold plain char arrays for object
// names, typed texts and expected texts.
QString L(const char* text)
{
    return QString::fromLatin1(text);
}
} // namespace

class DynamicsTypingTest : public DynamicsFixture
{
protected:
    // Fails the test if the box cannot take focus. It selects all first so the typed text replaces
    // the box's current text instead of being inserted at the caret. Return is the default key
    // because it applies the entry; passing another key shows that only Enter applies it.
    void Type(ValueBox* box, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        ASSERT_TRUE(testsupport::Focus(*box));
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, key);
    }
    // Leaves the box for another of the page, as a click there would.
    void Leave(const char* other)
    {
        // Giving focus to another box of the page takes it from the edited one, which runs the
        // same focus-out path a click elsewhere would.
        ASSERT_TRUE(testsupport::Focus(*Box(L(other))));
    }
    // True when the caret is just after the last character. Refused entries are checked to bring
    // the text back with the caret in that place.
    bool CaretAtEnd(ValueBox* box) { return box->cursorPosition() == box->text().size(); }
};

TEST_F(DynamicsTypingTest, TheThreePatternsThroughTheKeyboard)
{
    StartOnline();
    Page("rzbMenuComp");
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
        const char* bar;
        int position;
    };
    const Case cases[] = {
        {"cvdCompAttackOutA", "0", "1ms", "isCompAttackOutA", 0},
        {"cvdCompAttackOutA", "5000", "999ms", "isCompAttackOutA", 998},
        {"cvdCompAttackOutA", "12.7", "12ms", "isCompAttackOutA", 11},
        {"cvdCompAttackOutA", "50 MS", "50ms", "isCompAttackOutA", 49},
        {"cvdCompReleaseOutA", "5", "11ms", "isCompReleaseOutA", 10},
        {"cvdCompReleaseOutI", "5", "10ms", "isCompReleaseOutI", 9},
        {"cvdCompThresholdOutC", "-100", "-90.0", "isCompThresholdOutC", -180},
        {"cvdCompThresholdOutC", "25", "+20.0", "isCompThresholdOutC", 40},
        {"cvdCompThresholdOutC", "12.7", "+12.5", "isCompThresholdOutC", 25},
        {"cvdCompThresholdOutC", "-12.3", "-12.0", "isCompThresholdOutC", -24},
        {"cvdCompThresholdOutC", "12.5dB", "+12.5", "isCompThresholdOutC", 25},
        {"cvdCompThresholdOutC", "+.7", "+0.5", "isCompThresholdOutC", 1},
        {"cvdGateThresholdInA", "10", "+0.0", "isGateThresholdInA", 0},
        {"cvdGateHoldInB", "250ms", "250ms", "isGateHoldInB", 249},
        {"cvdCompRatioOutD", "4", "1:4.0", "isCompRatioOutD", 9},
        {"cvdCompRatioOutD", "1:4", "1:4.0", "isCompRatioOutD", 9},
        {"cvdCompRatioOutD", "2.2", "1:2.5", "isCompRatioOutD", 6},
        {"cvdCompRatioOutD", "30", "Limit", "isCompRatioOutD", 15},
    };
    // The box is looked up again after typing. Each failure message names the box and the text
    // typed.
    for (const Case& c : cases) {
        Type(Box(L(c.box)), L(c.typed));
        EXPECT_EQ(Box(L(c.box))->Text(), L(c.shown)) << c.box << " " << c.typed;
        EXPECT_EQ(Bar(L(c.bar))->Position(), c.position) << c.box << " " << c.typed;
    }
}

TEST_F(DynamicsTypingTest, RefusedTextsBringTheFadersTextBackAndSendNothing)
{
    StartOnline();
    // Known starting values: -12.5 dB puts the threshold fader at -25, as checked after the loop.
    // The log is then cleared so that only the refused attempts could add frames.
    Type(Box(L("cvdCompThresholdOutB")), L("-12.5"));
    Type(Box(L("cvdCompRatioOutB")), L("4"));
    Type(Box(L("cvdCompAttackOutB")), L("20"));
    log->sent.clear();
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    };
    // Badly formed numbers, a reversed ratio and a bare unit are refused. Retyping the value
    // already shown ("-12.5", "20") is accepted but changes nothing. In every case the box must
    // again show the fader's text.
    const Case cases[] = {
        {"cvdCompThresholdOutB", "--1", "-12.5"}, {"cvdCompThresholdOutB", "1.2.3", "-12.5"},
        {"cvdCompThresholdOutB", "1.", "-12.5"},  {"cvdCompThresholdOutB", "1a", "-12.5"},
        {"cvdCompThresholdOutB", ".3", "-12.5"},  {"cvdCompThresholdOutB", "-.2", "-12.5"},
        {"cvdCompThresholdOutB", "12.x", "-12.5"}, {"cvdCompThresholdOutB", "-12.5", "-12.5"},
        {"cvdCompRatioOutB", "4:1", "1:4.0"},     {"cvdCompRatioOutB", ":4", "1:4.0"},
        {"cvdCompRatioOutB", "1:", "1:4.0"},      {"cvdCompAttackOutB", "ms", "20ms"},
        {"cvdCompAttackOutB", "-3", "20ms"},      {"cvdCompAttackOutB", "20", "20ms"},
    };
    for (const Case& c : cases) {
        auto* box = Box(L(c.box));
        Type(box, L(c.typed));
        EXPECT_EQ(box->Text(), L(c.shown)) << c.box << " " << c.typed;
        EXPECT_TRUE(CaretAtEnd(box)) << c.box << " " << c.typed;
    }
    // Neither a refused text nor a retyped unchanged value may send a frame.
    EXPECT_TRUE(InputFrames().empty());
    EXPECT_EQ(Bar(L("isCompThresholdOutB"))->Position(), -25);

    // Keys other than Enter leave the typing alone.
    auto* box = Box(L("cvdCompAttackOutB"));
    // Up instead of Enter leaves "500" as typed; the fader stays at 19 (20 ms) and nothing goes
    // out.
    Type(box, L("500"), Qt::Key_Up);
    EXPECT_EQ(box->Text(), L("500"));
    EXPECT_EQ(Bar(L("isCompAttackOutB"))->Position(), 19);
    EXPECT_TRUE(InputFrames().empty());
}

TEST_F(DynamicsTypingTest, EnterThenLeavingSendsOnceAndLeavingUntouchedSendsNothing)
{
    StartOnline();
    Page("rzbMenuGate");
    auto* box = Box(L("cvdGateAttackInC"));
    Type(box, L("77"));
    // Enter sends one gate frame. Its payload starts with the channel (input C is 2) followed by
    // the low byte of the attack word: 77 ms is stored as 76.
    ASSERT_EQ(InputFrames().size(), 1u);
    EXPECT_EQ(PayloadsOf(0x3E)[0][0], 2);
    EXPECT_EQ(PayloadsOf(0x3E)[0][1], 76);
    Leave("cvdGateHoldInA");
    EXPECT_EQ(box->Text(), L("77ms"));
    // Leaving after Enter runs the apply step a second time, but the value is already in place, so
    // no second frame is sent.
    EXPECT_EQ(InputFrames().size(), 1u) << "the second run finds nothing to change";

    // Typing then leaving applies the text as Enter does.
    ASSERT_TRUE(testsupport::Focus(*box));
    box->selectAll();
    QTest::keyClicks(box, L("100"));
    // No Enter this time: leaving the box alone applies "100" and adds the second frame.
    Leave("cvdGateHoldInA");
    EXPECT_EQ(box->Text(), L("100ms"));
    EXPECT_EQ(InputFrames().size(), 2u);

    // A ratio box left untouched is accepted at its own position: nothing is
    // sent and the caret stays where it was.
    Page("rzbMenuComp");
    log->sent.clear();
    auto* ratio = Box(L("cvdCompRatioOutE"));
    Type(ratio, L("2.5"));
    log->sent.clear();
    ASSERT_TRUE(testsupport::Focus(*ratio));
    // The caret is moved away from the end so the check below can show that an accepted untouched
    // box keeps it there.
    ratio->setCursorPosition(1);
    Leave("cvdCompAttackOutA");
    EXPECT_EQ(ratio->Text(), L("1:2.5"));
    EXPECT_EQ(ratio->cursorPosition(), 1);
    EXPECT_TRUE(InputFrames().empty());
}

TEST_F(DynamicsTypingTest, ATypedValueOnALinkedOutputSendsWhatAFaderMoveSends)
{
    StartOnline();
    Fill([](LUnitControl& u) {
        // Inside Fill, these are stored without being sent. Output 26's mask 0x0003 links outputs
        // 26 and 27.
        u.SetLink(26, 0x0003);
        u.SetLink(27, 0);
    });
    Type(Box(L("cvdCompThresholdOutB")), L("-6"));
    ASSERT_EQ(InputFrames().size(), 1u);
    // Only the edited output (27) goes out, yet the linked output 26 stores the value too: -6 dB
    // is position -12, stored as -12 + 180 = 168.
    EXPECT_EQ(PayloadsOf(0x30)[0][0], 27);
    EXPECT_EQ(Unit().GetComp(26).threshold, 168);
    EXPECT_EQ(Bar(L("isCompThresholdOutA"))->Position(), -12);
    EXPECT_EQ(Box(L("cvdCompThresholdOutA"))->Text(), L("-6.0"));
}

// Adds a simulated unit that the editor reaches over real TCP instead of the recording fake link.
class DynamicsOnlineTest : public DynamicsTypingTest
{
protected:
    SimUnit sim;
};

TEST_F(DynamicsOnlineTest, ATypedCompressorThresholdReachesTheUnitsImage)
{
    sim.AnswerAsTolven88();
    sim.SetState(SimUnit::SampleState(5));
    ASSERT_TRUE(sim.ListenTcp(0));
    TMainOptions options = Options();
    // With the link factory cleared, the window connects to the simulator's port at the loopback
    // address set below. The 1 ms pauses keep loading and saving short.
    options.linkFactory = nullptr;
    options.loadPauseMs = 1;
    options.uploadSaveMs = 1;
    options.net.tcpPort = sim.TcpPort();
    Start(std::move(options));
    window->SetUnitIp({127, 0, 0, 1});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::kMustHappenMs));
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // The link button is enabled again once connecting has finished, so the page can be used.
    ASSERT_TRUE(waitUntil([&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); }));
    Page("rzbMenuComp");

    // Output 3 (channel 28): its compressor record is the image's four words
    // at 102 of the output's record.
    constexpr int at = 1358 + 118 * 2 + 102;
    // Reads the simulator's image afresh on each call, so waitUntil sees it change.
    auto unitRecord = [&] {
        const auto image = sim.GetState().image;
        LCompRecord r;
        r.ratio = std::uint16_t(image[at] | image[at + 1] << 8);
        r.attack = std::uint16_t(image[at + 2] | image[at + 3] << 8);
        r.release = std::uint16_t(image[at + 4] | image[at + 5] << 8);
        r.threshold = std::uint16_t(image[at + 6] | image[at + 7] << 8);
        return r;
    };
    // "-12.7dB" rounds toward zero to -12.5, which is position -25 and is stored as 180 - 25 =
    // 155.
    Type(Box(L("cvdCompThresholdOutC")), L("-12.7dB"));
    EXPECT_EQ(Box(L("cvdCompThresholdOutC"))->Text(), L("-12.5"));
    ASSERT_TRUE(waitUntil([&] { return unitRecord().threshold == 180 - 25; }));
    // Beyond the threshold, every field on the unit must equal the editor's record for channel 28.
    EXPECT_EQ(unitRecord(), Unit().GetComp(28));
}
