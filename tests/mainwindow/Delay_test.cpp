// The output delays on the real window: faders, typed values, the unit
// buttons, linked outputs, the Dante delays and dragging the speaker, online
// through a recording fake link.
#include "MainFixture.h"

#include "mainwindow/DelayEditor.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "model/ValueText.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QTest>

using testsupport::waitUntil;

namespace {
// Channels 26-41 map to letters A-P: 26 gives 'A', 34 gives 'I', 41 gives 'P'.
QString Named(const char* base, int channel)
{
    return QLatin1String(base) + QChar(char16_t(u'A' + channel - 26));
}

QString Text(int samples, int unit)
{
    // Expected texts come from the same formatter the window uses, so unit cases need no
    // hand-written strings.
    return QString::fromStdString(grids::DelayText(samples, unit));
}
} // namespace

class DelayTest : public MainFixture
{
protected:
    void SetUp() override
    {
        // The window is shown and linked, and the loading chain has finished, before the delay
        // page opens. The log is then cleared so only each test's own frames are counted.
        MainFixture::SetUp();
        Start();
        window->resize(1125, 728);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::kMustHappenMs));
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainAtRest(); }));
        OpenPage("rzbMenuDelay");
        log->sent.clear();
    }

    void OpenPage(const char* button)
    {
        auto* page = window->Find<BmpButton>(QLatin1String(button));
        // A fatal assertion in a helper returns only from the helper; the test itself keeps
        // running.
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page, Qt::LeftButton);
    }

    LUnitControl& Unit() { return window->UnitControl(); }

    TrackBar& Fader(int c) { return *window->Find<TrackBar>(Named("isDelayOut", c)); }
    ValueBox& Box(int c) { return *window->Find<ValueBox>(Named("cvdDelayOut", c)); }
    Label& Line(int c) { return *window->Find<Label>(Named("lbDelayLineOut", c)); }
    Label& Time(int c) { return *window->Find<Label>(Named("lbFftDelayTimeOut", c)); }
    QWidget& Speaker(int c) { return *window->Find<QWidget>(Named("imDelayOut", c)); }

    // Writes image fields as a preset load would: stored, not sent.
    template <class F>
    void Fill(F&& write)
    {
        // The guard holds FUpdatingControls for the lambda's scope, so widget changes inside are
        // stored but send no frame.
        UpdatingGuard filling(window->FUpdatingControls);
        write(Unit());
    }

    void ClickUnit(int unit)
    {
        QTest::mouseClick(window->Find<BmpButton>(QStringLiteral("rzbUnit%1").arg(unit)), Qt::LeftButton);
    }

    // The delay frames sent: channel and samples of each.
    std::vector<std::pair<int, int>> DelayFrames() const
    {
        std::vector<std::pair<int, int>> frames;
        for (const auto& s : log->sent)
            if (s.code() == 0x38 && s.frame.size() > 8)
                frames.emplace_back(s.frame[6], s.frame[7] | s.frame[8] << 8);
        return frames;
    }
    std::vector<int> UnitFrames() const
    {
        std::vector<int> units;
        for (const auto& s : log->sent)
            if (s.code() == 0x15 && s.frame.size() > 6)
                units.push_back(s.frame[6]);
        return units;
    }

    // The dash line's caption length, which grows with the speaker's distance from the line's
    // start.
    int DashCount(int c) { return int(Line(c).Caption().size()); }
};

TEST_F(DelayTest, FaderPlacesTheSpeakerWritesTheTextsAndSendsOnce)
{
    Fader(28).SetPosition(480);
    // 40 + (1006 - 90) x 480 / 32640, the product first.
    EXPECT_EQ(Speaker(28).x(), 53);
    // The time label sits 30 pixels right of the speaker (53 + 30) and 7 below it.
    EXPECT_EQ(Time(28).x(), 83);
    EXPECT_EQ(Time(28).y(), Speaker(28).y() + 7);
    // 13 pixels past the start, divided by 6 pixels per dash, gives 2.
    EXPECT_EQ(DashCount(28), 2);
    // 480 samples show as 10 ms, and 32640 as 680 ms: 48 samples per millisecond.
    EXPECT_EQ(Box(28).Text(), QStringLiteral("10.000 ms"));
    EXPECT_EQ(Time(28).Caption(), QStringLiteral("10.000 ms"));
    EXPECT_EQ(Unit().GetDelay(28), 480);
    EXPECT_EQ(DelayFrames(), (std::vector<std::pair<int, int>>{{28, 480}}));

    Fader(28).SetPosition(32640);
    // 916 * 32640 / 32640 = 916, so the speaker stops at 956.
    EXPECT_EQ(Speaker(28).x(), 40 + 1006 - 90) << "90 pixels short of the line's end";
    EXPECT_EQ(Box(28).Text(), QStringLiteral("680.000 ms"));
    EXPECT_EQ(DashCount(28), 916 / 6);

    // Filling from the image sends nothing.
    log->sent.clear();
    Fill([&](LUnitControl&) { Fader(28).SetPosition(96); });
    EXPECT_TRUE(InputFrames().empty());
}

TEST_F(DelayTest, LinkedOutputsFollowWithOneCommand)
{
    // Out1's word holds Out1 and Out2; Out2's own bit is clear.
    Fill([](LUnitControl& u) {
        // Bits 0 and 1 of Out1's link word make Out1 and Out2 one group.
        u.SetLink(26, 0x0003);
        u.SetLink(27, 0x0000);
    });
    Fader(27).SetPosition(1000); // an earlier place of Out2's speaker
    log->sent.clear();

    Fader(26).SetPosition(32640);
    // Only the moved output is sent; the follower is updated locally to the same value.
    EXPECT_EQ(DelayFrames(), (std::vector<std::pair<int, int>>{{26, 32640}}));
    EXPECT_EQ(Fader(27).Position(), 32640);
    EXPECT_EQ(Speaker(27).x(), Speaker(26).x());
    EXPECT_EQ(Time(27).x(), Speaker(27).x() + 30);
    EXPECT_EQ(Box(27).Text(), QStringLiteral("680.000 ms"));
    EXPECT_EQ(Time(27).Caption(), QStringLiteral("680.000 ms"));
    EXPECT_EQ(DashCount(27), DashCount(26));
    EXPECT_EQ(Unit().GetDelay(27), 32640);
    EXPECT_EQ(Fader(28).Position(), 0) << "Out3 is not in the group";
    // The follow must release the updating flag, or later edits would stop sending.
    EXPECT_FALSE(window->IsUpdatingControls());

    // The member moves the master the same way; the command names the member.
    log->sent.clear();
    Fader(27).SetPosition(480);
    // Out2's own link word is clear, yet it still moves Out1: the group is found from the master's
    // word.
    EXPECT_EQ(DelayFrames(), (std::vector<std::pair<int, int>>{{27, 480}}));
    EXPECT_EQ(Fader(26).Position(), 480);
    EXPECT_EQ(Unit().GetDelay(26), 480);
}

TEST_F(DelayTest, DanteDelaysStandAlone)
{
    OpenPage("rzbMenuDante");
    OpenPage("rzbDanteSelDelay");
    // A link word covering Out1-8 does not reach the Dante outputs.
    Fill([](LUnitControl& u) { u.SetLink(26, 0x00FF); });
    log->sent.clear();

    Fader(34).SetPosition(16320);
    // 60 + (990 - 90) x 16320 / 32640; dashes counted from the line's own start.
    EXPECT_EQ(Speaker(34).x(), 510);
    EXPECT_EQ(DashCount(34), 75);
    EXPECT_EQ(Time(34).x(), 540);
    EXPECT_EQ(Box(34).Text(), QStringLiteral("340.000 ms"));
    EXPECT_EQ(DelayFrames(), (std::vector<std::pair<int, int>>{{34, 16320}}));
    for (int c = 26; c < 42; ++c)
        if (c != 34) {
            EXPECT_EQ(Fader(c).Position(), 0) << c;
            EXPECT_EQ(Unit().GetDelay(c), 0) << c;
        }
}

TEST_F(DelayTest, UnitButtonsRelabelEveryOutputAndSendTheUnit)
{
    // The same eight values are used for the outputs and for the Dante delays, so both get
    // relabelled.
    const int samples[16] = {0, 1, 96, 480, 32640, 1397, 425, 47, 0, 1, 96, 480, 32640, 1397, 425, 47};
    Fill([&](LUnitControl&) {
        for (int c = 26; c < 42; ++c)
            Fader(c).SetPosition(samples[c - 26]);
    });
    for (int unit : {1, 2, 0}) {
        SCOPED_TRACE(unit);
        log->sent.clear();
        // Each unit click sends one unit frame and relabels all sixteen boxes and time labels, but
        // sends no delay frame.
        ClickUnit(unit);
        EXPECT_EQ(UnitFrames(), std::vector<int>{unit});
        EXPECT_EQ(Unit().GetDelayUnit(), unit);
        for (int c = 26; c < 42; ++c) {
            EXPECT_EQ(Box(c).Text(), Text(samples[c - 26], unit)) << c;
            EXPECT_EQ(Time(c).Caption(), Text(samples[c - 26], unit)) << c;
        }
        EXPECT_TRUE(DelayFrames().empty());
    }
    // The loop ends on milliseconds, where 480 samples read as 10 ms.
    EXPECT_EQ(Box(29).Text(), QStringLiteral("10.000 ms"));

    // Later texts follow the unit; in a fill the click only re-labels.
    ClickUnit(1);
    Fader(26).SetPosition(480);
    // In metres, 480 samples read as 3.435 m; in feet, as 11.270 ft.
    EXPECT_EQ(Box(26).Text(), QStringLiteral("3.435 m"));
    log->sent.clear();
    // Inside a fill the unit click only relabels; no unit frame is sent.
    Fill([&](LUnitControl&) { window->Find<BmpButton>(QStringLiteral("rzbUnit2"))->Click(); });
    EXPECT_TRUE(UnitFrames().empty());
    EXPECT_EQ(Box(26).Text(), QStringLiteral("11.270 ft"));
}

TEST_F(DelayTest, TypedEntries)
{
    struct Case {
        const char* what;
        int unit;
        const char* typed;
        int samples; // -1: refused, the old value stays
    };
    // 10 ms gives 480 samples, 10 m gives 1397 and 10 ft gives 425. "1000" ms is clamped to 32640.
    // "5,5" stops at the comma and gives 5 ms, or 240. "  2" gives 96, and a lone point reads as
    // zero.
    const Case cases[] = {
        {"ms with suffix", 0, "10ms", 480},
        {"ms, other spelling", 0, "10 MS", 480},
        {"metres", 1, "10", 1397},
        {"metres with suffix", 1, "10 m", 1397},
        {"feet", 2, "10", 425},
        {"feet with suffix", 2, "10ft", 425},
        {"clamped", 0, "1000", 32640},
        {"a number too long for any integer", 0, "99999999999999999999999999999999999999", 32640},
        {"the number ends at the comma", 0, "5,5", 240},
        {"leading blanks", 0, "  2", 96},
        {"a point alone is zero", 0, ".", 0},
        {"letters", 0, "abc", -1},
        {"a bare suffix", 0, "ms", -1},
        {"nothing", 0, "", -1},
        {"a sign", 0, "-5", -1},
        {"another unit's suffix", 1, "10ft", -1},
    };
    constexpr int kBefore = 47;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first sets the unit and 47 samples through a fill, so its starting point does
        // not depend on the case before it.
        Fill([&](LUnitControl& u) {
            u.SetDelayUnit(std::uint16_t(c.unit));
            u.SetDelay(30, kBefore);
            Fader(30).SetPosition(kBefore);
        });
        Box(30).SetText(QString::fromLatin1(c.typed));
        log->sent.clear();
        QTest::keyClick(&Box(30), Qt::Key_Return);
        const int expected = c.samples < 0 ? kBefore : c.samples;
        EXPECT_EQ(Fader(30).Position(), expected);
        EXPECT_EQ(Unit().GetDelay(30), expected);
        EXPECT_EQ(Box(30).Text(), Text(expected, c.unit));
        EXPECT_EQ(Box(30).cursorPosition(), Box(30).Text().size()) << "the caret goes to the end";
        // A frame goes out only when the value changes; a refused entry, or one equal to 47, sends
        // nothing.
        if (c.samples < 0 || c.samples == kBefore)
            EXPECT_TRUE(DelayFrames().empty());
        else
            EXPECT_EQ(DelayFrames(), (std::vector<std::pair<int, int>>{{30, expected}}));
    }
}

TEST_F(DelayTest, EnterLeaveAndOtherKeys)
{
    ValueBox& box = Box(26);
    box.SetText(QStringLiteral("29.104"));
    QTest::keyClick(&box, Qt::Key_Left);
    EXPECT_TRUE(InputFrames().empty()) << "only Enter applies";
    EXPECT_EQ(Fader(26).Position(), 0);

    // 29.104 * 48 = 1396.99, which becomes 1396 samples; 1396 / 48 then shows as 29.083 ms.
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Fader(26).Position(), 1396);
    EXPECT_EQ(box.Text(), QStringLiteral("29.083 ms"));
    // Leaving after Enter finds the box showing the fader's value: nothing
    // moves, although its rounded text would read back a sample lower.
    window->Delays().cvdDelayOutAExit(&box);
    EXPECT_EQ(Fader(26).Position(), 1396);
    EXPECT_EQ(DelayFrames().size(), 1u);

    // Leaving the box by the focus applies what was typed.
    ASSERT_TRUE(testsupport::Focus(box));
    box.SetText(QStringLiteral("2"));
    // Moving focus to another widget triggers the exit handler, so "2" is applied as 96 samples.
    Fader(27).setFocus();
    ASSERT_TRUE(waitUntil([&] { return !box.hasFocus(); }));
    EXPECT_EQ(Fader(26).Position(), 96);
    EXPECT_EQ(box.Text(), QStringLiteral("2.000 ms"));
    EXPECT_EQ(DelayFrames().back(), (std::pair<int, int>{26, 96}));
}

TEST_F(DelayTest, DraggingTheSpeaker)
{
    Label& line = Line(28);
    const int middle = line.height() / 2;
    // The speaker's centre in the line's pixels, at delay 0.
    const QPoint speaker(Speaker(28).x() - line.x() + 15, middle);

    // Hovering shows the hand over the speaker only.
    QTest::mouseMove(&line, speaker);
    EXPECT_EQ(line.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&line, QPoint(500, middle));
    EXPECT_EQ(line.cursor().shape(), Qt::ArrowCursor);

    // A press beside the speaker drags nothing.
    QTest::mousePress(&line, Qt::LeftButton, {}, QPoint(500, middle));
    EXPECT_EQ(window->Delays().DelayDragging(), 0);
    QTest::mouseMove(&line, QPoint(600, middle));
    QTest::mouseRelease(&line, Qt::LeftButton, {}, QPoint(600, middle));
    EXPECT_EQ(Fader(28).Position(), 0);
    EXPECT_TRUE(InputFrames().empty());

    // Onto the speaker and to the far right.
    QTest::mousePress(&line, Qt::LeftButton, {}, speaker);
    EXPECT_EQ(window->Delays().DelayDragging(), 1);
    // A move past the end is clamped to 32640, leaving the speaker at 40 + 916 = 956.
    QTest::mouseMove(&line, QPoint(1000, middle));
    EXPECT_EQ(Fader(28).Position(), 32640);
    EXPECT_EQ(Speaker(28).x(), 956);
    EXPECT_EQ(DashCount(28), 916 / 6);
    EXPECT_EQ(Box(28).Text(), QStringLiteral("680.000 ms"));
    EXPECT_EQ(Unit().GetDelay(28), 32640);
    QTest::mouseRelease(&line, Qt::LeftButton, {}, QPoint(1000, middle));
    EXPECT_EQ(window->Delays().DelayDragging(), 0);
    EXPECT_EQ(DelayFrames().back(), (std::pair<int, int>{28, 32640}));

    // Back from the far right to left of the line's start.
    const QPoint right(Speaker(28).x() - line.x() + 15, middle);
    QTest::mousePress(&line, Qt::LeftButton, {}, right);
    ASSERT_EQ(window->Delays().DelayDragging(), 1);
    // (473 - 15) * 32640 / 916 = 458 * 32640 / 916 = 16320.
    QTest::mouseMove(&line, QPoint(473, middle));
    EXPECT_EQ(Fader(28).Position(), 16320);
    // A point left of the start clamps to 0, and the dash line empties.
    QTest::mouseMove(&line, QPoint(3, middle));
    EXPECT_EQ(Fader(28).Position(), 0);
    EXPECT_EQ(Speaker(28).x(), line.x());
    EXPECT_EQ(line.Caption(), QString()) << "no dashes left of the start";
    QTest::mouseRelease(&line, Qt::LeftButton, {}, QPoint(3, middle));
    EXPECT_EQ(window->Delays().DelayDragging(), 0);

    // Moves after the release drag nothing.
    QTest::mouseMove(&line, QPoint(700, middle));
    EXPECT_EQ(Fader(28).Position(), 0);
}

TEST_F(DelayTest, DraggingADanteSpeaker)
{
    OpenPage("rzbMenuDante");
    OpenPage("rzbDanteSelDelay");
    Label& line = Line(35);
    ASSERT_TRUE(line.isVisible());
    const int middle = line.height() / 2;
    // 15 is the speaker's centre at delay 0. At 985 the distance is 970 pixels, more than the 900
    // available, so the delay clamps to 32640.
    QTest::mousePress(&line, Qt::LeftButton, {}, QPoint(15, middle));
    QTest::mouseMove(&line, QPoint(985, middle));
    QTest::mouseRelease(&line, Qt::LeftButton, {}, QPoint(985, middle));
    // 60 + (990 - 90): the speaker stops 90 pixels short of the line's end.
    EXPECT_EQ(Fader(35).Position(), 32640);
    EXPECT_EQ(Speaker(35).x(), 960);
    // 900 / 6 gives 150 dashes.
    EXPECT_EQ(DashCount(35), 150);
    EXPECT_EQ(Box(35).Text(), QStringLiteral("680.000 ms"));
    EXPECT_EQ(DelayFrames(), (std::vector<std::pair<int, int>>{{35, 32640}}));
    EXPECT_EQ(Fader(34).Position(), 0);
}

TEST(DelayEntry, SuffixesAndNumbers)
{
    using delayentry::LeadingNumber;
    using delayentry::StripUnitSuffix;
    // The suffix matching each unit is stripped; as the two mixed-spelling cases show, how much
    // goes depends on the order of the spellings.
    EXPECT_EQ(StripUnitSuffix("10ms", 0), "10");
    EXPECT_EQ(StripUnitSuffix("10MSms", 0), "10") << "each spelling still found drops two";
    EXPECT_EQ(StripUnitSuffix("10msMS", 0), "10ms");
    EXPECT_EQ(StripUnitSuffix("ms", 0), "");
    EXPECT_EQ(StripUnitSuffix("m", 0), "m");
    EXPECT_EQ(StripUnitSuffix("10M", 1), "10");
    EXPECT_EQ(StripUnitSuffix("Mm", 1), "");
    EXPECT_EQ(StripUnitSuffix("10 FT", 2), "10 ");
    EXPECT_EQ(StripUnitSuffix("10 ms", 7), "10 ") << "an unknown unit reads as milliseconds";
    // The number is read up to the first comma, blank or second point; a leading comma gives 0 and
    // a leading point is allowed.
    EXPECT_DOUBLE_EQ(LeadingNumber("5,5"), 5.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("1.5.3"), 1.5);
    EXPECT_DOUBLE_EQ(LeadingNumber(" 12 3"), 12.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(",5"), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(".25"), 0.25);
    // A 400-digit entry is clamped to the upper bound instead of failing.
    EXPECT_EQ(delayentry::TypedSamples(std::string(400, '9'), 2, 0, 32640), 32640);
    EXPECT_EQ(delayentry::Dashes(-3), QString());
    EXPECT_EQ(delayentry::Dashes(1000).size(), 396);
}
