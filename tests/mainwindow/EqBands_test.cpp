// The band editors of the channel and bus pages: band buttons, rows, side
// faders, keys, the deferred side edit, EQ bypass, read-out switch and reset.
#include "MainFixture.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/curve/Plot.h"
#include "dialogs/FPeqRst.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/EqBandEditing.h"
#include "mainwindow/MainPages.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ExitEdit.h"
#include "platform/widgets/FileDialogSeam.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using testsupport::waitUntil;

// Each test starts from a started main window. The helpers open pages, attach a recording link,
// make model edits with the updating-controls flag raised, and cut the sent EQ frames down to
// their payloads.
class EqBandsTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
    }

    void Open(int page)
    {
        // The test stops here if MainPages::ButtonName(page) names no button. The button is
        // clicked and then left down, as a selected page button is.
        auto* button = window->Find<BmpButton>(MainPages::ButtonName(page));
        ASSERT_NE(button, nullptr) << page;
        button->Click();
        button->SetDown(true);
    }
    // A link that records every frame and answers none.
    void Connect()
    {
        unit->silent = true;
        window->ConnectNet();
        ASSERT_TRUE(window->HasNetLink());
        // Frames sent while connecting are dropped, so Payloads sees only what the test itself
        // causes.
        log->sent.clear();
    }
    template <class F>
    void Edit(F f)
    {
        // The flag stays raised while f runs, and f gets the window's own unit control, so its
        // changes land in the image the window shows.
        window->SetUpdatingControls(true);
        f(window->UnitControl());
        window->SetUpdatingControls(false);
    }
    std::vector<ByteVector> Payloads(int code) const
    {
        std::vector<ByteVector> found;
        // A payload is the frame without its first 6 and last 3 bytes. A 20-byte frame gives an
        // 11-byte payload, and payload byte 0 is frame byte 6.
        for (const auto& s : log->sent)
            if (s.code() == code)
                found.emplace_back(s.frame.begin() + 6, s.frame.end() - 3);
        return found;
    }
    // The deferred side edit has been applied.
    void Settle() { ASSERT_TRUE(waitUntil([&] { return !window->tmEqCurve->isActive(); })); }

    TMyPEQAllpassBandPassStop* Peq(const char* suffix)
    {
        // The editor's object name is "peqPeq" plus the suffix, for example "peqPeqInA".
        return window->Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeq") + QLatin1String(suffix));
    }
    TrackBar* Bar(const char* name) { return window->Find<TrackBar>(QLatin1String(name)); }
    QString BoxText(const char* name) { return window->Find<ValueBox>(QLatin1String(name))->Text(); }
    LUnitControl& Unit() { return window->UnitControl(); }
};

TEST_F(EqBandsTest, QRulesOfTheBandTypes)
{
    Open(0);
    Connect();
    auto* peq = Peq("InA");
    ASSERT_NE(peq, nullptr);
    ASSERT_EQ(peq->GetNowIndex(), 0);
    // Peak to Low Shelf: Q 0.71, the band stored and sent twice alike.
    peq->SetTypeValue(0, 1);
    // A Low Shelf gets Q 0.71, which is stored as index 10, as the payload check below also shows.
    EXPECT_DOUBLE_EQ(peq->GetQValue(0), 0.71);
    EXPECT_EQ(Unit().GetPeqBand(0, 0).q, 10);
    EXPECT_EQ(Unit().GetPeqBand(0, 0).type, 1);
    // Frames with code 0x33 carry one band. This edit produces exactly two of them, and they are
    // byte-for-byte equal.
    auto sent = Payloads(0x33);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(sent[0][6], 10); // Q index
    EXPECT_EQ(sent[0][7], 1);  // type
    // Back to Peak: the default image's Q of the band.
    peq->SetTypeValue(0, 0);
    EXPECT_EQ(Unit().GetPeqBand(0, 0).q, Unit().GetDefaultPeqBand(0, 0).q);
    EXPECT_DOUBLE_EQ(peq->GetQValue(0), grids::IndexToQ(Unit().GetDefaultPeqBand(0, 0).q));
    // A shelf's Q stops at 3.0: the fader, and a Q typed into the row.
    peq->SetTypeValue(0, 2);
    // Position 60 is past the shelf limit, so the fader clamps to 35, the index that reads as Q
    // 3.0.
    Bar("isEqBwInA")->SetPosition(60);
    EXPECT_EQ(Bar("isEqBwInA")->Position(), 35);
    // The fader edit is deferred, so the model holds 35 only after the timer has run.
    Settle();
    EXPECT_EQ(Unit().GetPeqBand(0, 0).q, 35);
    // Q 50 typed for a shelf is cut to 3.0, and the stored index stays at 35.
    peq->SetQValue(0, 50);
    EXPECT_DOUBLE_EQ(peq->GetQValue(0), 3.0);
    EXPECT_EQ(Unit().GetPeqBand(0, 0).q, 35);
    // A peak keeps a high Q.
    peq->SetTypeValue(0, 0);
    peq->SetQValue(0, 80);
    EXPECT_EQ(Unit().GetPeqBand(0, 0).q, 80);
}

TEST_F(EqBandsTest, SideTextsOfTheFaders)
{
    Open(0);
    struct Case {
        const char* bar;
        int position;
        const char* box;
        const char* text;
    };
    const Case cases[] = {
        {"isEqFreqInA", 169, "cvdEqFreqInA", " 977.2Hz"}, {"isEqFreqInA", 170, "cvdEqFreqInA", "1.00KHz"},
        {"isEqFreqInA", 0, "cvdEqFreqInA", " 19.7Hz"},    {"isEqFreqInA", 300, "cvdEqFreqInA", "20.16KHz"},
        {"isEqGainInA", 119, "cvdEqGainInA", "-0.1dB"},   {"isEqGainInA", 120, "cvdEqGainInA", "+0.0dB"},
        {"isEqGainInA", 240, "cvdEqGainInA", "+12.0dB"},  {"isEqGainInA", 0, "cvdEqGainInA", "-12.0dB"},
        {"isEqBwInA", 25, "cvdEqBwInA", "1.70"},          {"isEqBwInA", 100, "cvdEqBwInA", "128.00"},
    };
    for (const Case& c : cases) {
        auto* bar = Bar(c.bar);
        // The fader first moves to a neighbouring position (1 for a target of 0), so the second
        // SetPosition is a real change and the handler writes the text.
        bar->SetPosition(c.position == 0 ? 1 : c.position - 1);
        bar->SetPosition(c.position);
        EXPECT_EQ(BoxText(c.box), QLatin1String(c.text)) << c.bar << " " << c.position;
    }
    // The Eff editor writes its labels.
    Open(49);
    Bar("isEqFreqEff")->SetPosition(168);
    Bar("isEqFreqEff")->SetPosition(169);
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbEqFreqValueEff"))->Caption(), QStringLiteral(" 977.2Hz"));
    Bar("isEqGainEff")->SetPosition(118);
    Bar("isEqGainEff")->SetPosition(119);
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbEqGainValueEff"))->Caption(), QStringLiteral("-0.1dB"));
    Bar("isEqBwEff")->SetPosition(35);
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbEqBwValueEff"))->Caption(), QStringLiteral("3.00"));
    Settle();
    EXPECT_EQ(Unit().GetPeqBand(25, 0).q, 35);
}

TEST_F(EqBandsTest, FaderStepsBeforeTheTimerGiveOneCommandWithTheLastValue)
{
    Open(1);
    Connect();
    // This selects band 4 (index 3) of the page's channel 1.
    window->Find<BmpButton>(QStringLiteral("rzbEq4InA"))->Click();
    for (int p : {100, 110, 120})
        Bar("isEqFreqInA")->SetPosition(p);
    EXPECT_TRUE(Payloads(0x33).empty()) << "nothing before the timer";
    // The edit waits, remembered for channel 1, until the timer applies it.
    EXPECT_EQ(window->PendingCurveEdit().Channel, 1);
    Settle();
    const auto sent = Payloads(0x33);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 1);                       // channel
    EXPECT_EQ(sent[0][1], 3);                       // band 4
    // The frequency index is a little-endian word at payload bytes 4 and 5. Here 120 is sent as
    // 0x78, 0x00, and only the last of the three positions goes out.
    EXPECT_EQ(sent[0][4] | sent[0][5] << 8, 120);   // frequency index
    EXPECT_EQ(Unit().GetPeqBand(1, 3).frequency, 120);
    // The curve plot of channel 1 takes the same frequency.
    EXPECT_NEAR(window->PlotOf(1)->Band(3)->Frequency, grids::IndexToFrequency(120), 0.01);
}

TEST_F(EqBandsTest, LinkedMemberEditsGoToTheMaster)
{
    // In3 linked under In1: In1's word holds bit 2, In3's word is 0.
    Edit([](LUnitControl& u) {
        // 0x0005 sets bits 0 and 2.
        u.SetLink(0, 0x0005);
        u.SetLink(2, 0x0000);
    });
    Open(2);
    // The page for In3 edits channel 0, the link's master.
    ASSERT_EQ(window->EditChannel(), 0);
    Connect();
    Bar("isEqGainInA")->SetPosition(150);
    Settle();
    const auto sent = Payloads(0x33);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0) << "sent for the master";
    // The gain is a little-endian word at payload bytes 2 and 3.
    EXPECT_EQ(sent[0][2] | sent[0][3] << 8, 150);
    EXPECT_EQ(Unit().GetPeqBand(0, 0).gain, 150);
    // The master and the member both store the new gain.
    EXPECT_EQ(Unit().GetPeqBand(2, 0).gain, 150);
    // Position 150 draws as 3.0 dB, one 0.1 dB step for each position above 120: (150 - 120) × 0.1
    // = 3.0.
    EXPECT_NEAR(window->PlotOf(0)->Band(0)->Gain, 3.0, 1e-9) << "the master's plot is redrawn";
}

TEST_F(EqBandsTest, EqBypassOfALinkedInput)
{
    Edit([](LUnitControl& u) {
        u.SetLink(0, 0x0005);
        u.SetLink(2, 0x0000);
    });
    Connect();
    auto* bypass = window->Find<DemoButton>(QStringLiteral("vrbEqBypassInC"));
    ASSERT_NE(bypass, nullptr);
    bypass->Click();
    // Bypassing In3 sets the bits of the whole linked group, channels 0 and 2, in channel 2's
    // mask: 0x0005.
    EXPECT_EQ(Unit().GetEqBypassMask(2) & 0x0007, 0x0005);
    auto sent = Payloads(0x3C);
    ASSERT_EQ(sent.size(), 1u);
    // The 0x3C payload is the channel, then 1 for bypassed and 0 for active. Only one frame is
    // sent, for the clicked channel.
    EXPECT_EQ(sent[0], (ByteVector{2, 1}));
    EXPECT_FALSE(log->sent.back().append);
    bypass->Click();
    EXPECT_EQ(Unit().GetEqBypassMask(2) & 0x0007, 0);
    sent = Payloads(0x3C);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (ByteVector{2, 0}));
    // An unlinked output: its own bit only.
    window->Find<DemoButton>(QStringLiteral("vrbEqBypassOutB"))->Click();
    // OutB is channel 27 and the outputs start at 26, so its own bit is bit 1 (0x0002).
    EXPECT_EQ(Unit().GetEqBypassMask(27) & 0x00FF, 0x0002);
    EXPECT_EQ(Payloads(0x3C).back(), (ByteVector{27, 1}));
}

TEST_F(EqBandsTest, WheelOverATypeListChangesNothing)
{
    Open(0);
    auto* list = Peq("InA")->PeqType(1);
    const int before = list->currentIndex();
    // The wheel event lands at the list's centre, given in local and global coordinates, one notch
    // each way.
    const QPointF at(list->width() / 2.0, list->height() / 2.0);
    for (int delta : {-120, 120}) {
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        EXPECT_EQ(list->currentIndex(), before);
    }
}

TEST_F(EqBandsTest, NoBandSelectedStoresAndSendsNothing)
{
    Open(0);
    Connect();
    // After the refresh no band is selected, which GetNowIndex reports as 15.
    window->Curves().RefreshPeqSelection();
    ASSERT_EQ(Peq("InA")->GetNowIndex(), 15);
    std::vector<LPeqBand> before;
    for (int b = 0; b < 5; ++b)
        before.push_back(Unit().GetPeqBand(0, b));
    // Fader moves and keys in the frequency box must neither start the deferred edit timer nor
    // send input frames, and all five bands must keep their values.
    Bar("isEqFreqInA")->SetPosition(40);
    Bar("isEqBwInA")->SetPosition(70);
    Bar("isEqGainInA")->SetPosition(30);
    auto* box = window->Find<ValueBox>(QStringLiteral("cvdEqFreqInA"));
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_FALSE(window->tmEqCurve->isActive());
    EXPECT_TRUE(InputFrames().empty());
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(Unit().GetPeqBand(0, b), before[std::size_t(b)]) << b;
}

TEST_F(EqBandsTest, KeysInTheFrequencyBoxStepTheFaders)
{
    Open(0);
    window->Find<BmpButton>(QStringLiteral("rzbEq2InA"))->Click();
    auto* box = window->Find<ValueBox>(QStringLiteral("cvdEqFreqInA"));
    const int f = Bar("isEqFreqInA")->Position();
    const int g = Bar("isEqGainInA")->Position();
    const int q = Bar("isEqBwInA")->Position();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int df, dg, dq;
    };
    // Each row holds the offsets from the positions read above as they stand after that key, so
    // they add up in order. Right/Left step the frequency, Up/Down the gain, and +/- (main or
    // keypad) the Q. Shift and A change nothing.
    const Key keys[] = {
        {Qt::Key_Right, {}, 1, 0, 0},  {Qt::Key_Right, {}, 2, 0, 0}, {Qt::Key_Left, {}, 1, 0, 0},
        {Qt::Key_Up, {}, 1, 1, 0},     {Qt::Key_Down, {}, 1, 0, 0},  {Qt::Key_Plus, Qt::KeypadModifier, 1, 0, 1},
        {Qt::Key_Plus, {}, 1, 0, 2},   {Qt::Key_Minus, {}, 1, 0, 1}, {Qt::Key_Shift, {}, 1, 0, 1},
        {Qt::Key_A, {}, 1, 0, 1},
    };
    for (const Key& k : keys) {
        QTest::keyClick(box, k.key, k.mods);
        EXPECT_EQ(Bar("isEqFreqInA")->Position(), f + k.df) << k.key;
        EXPECT_EQ(Bar("isEqGainInA")->Position(), g + k.dg) << k.key;
        EXPECT_EQ(Bar("isEqBwInA")->Position(), q + k.dq) << k.key;
    }
    // After the keys the frequency sits one step above where it started, and the box shows the
    // text for that frequency.
    EXPECT_EQ(box->Text(), filltext::EqFrequencyText(grids::IndexToFrequency(f + 1)));
    Settle();
    // The Q ends one step up and reaches band 2 (index 1) once the deferred edit has run.
    EXPECT_EQ(Unit().GetPeqBand(0, 1).q, q + 1);
}

// A value typed into a band box belongs to the channel whose editor it was
// typed in: opening another page afterwards writes no other channel, in the
// image or at the unit, and neither does the box the focus passes to.
TEST_F(EqBandsTest, ATypedBandValueStaysWithItsChannelAcrossPageSwitches)
{
    // The window must be shown and active for real mouse clicks and keyboard focus to reach the
    // boxes.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Connect();
    auto click = [&](int page) {
        auto* button = window->Find<BmpButton>(MainPages::ButtonName(page));
        ASSERT_NE(button, nullptr) << page;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(window->CurrentPage(), page);
    };
    struct Case {
        int page, band, next;
    };
    // Each case is the page to type on, the band, and the page opened next. Page 42 follows every
    // case, and the checks below read the page number as the channel.
    const Case cases[] = {{1, 1, 26}, {29, 2, 48}, {2, 3, 49}, {30, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        click(c.page);
        // Pages below 16 use the input editor, the others the output editor.
        auto* box = Peq(c.page < 16 ? "InA" : "OutA")->QfactorEdit(c.band);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return box->hasFocus(); }));
        // Ctrl+A selects the box's text, so the typed "5" replaces it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("5"));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(box->hasFocus()) << "Enter keeps the focus";
        ASSERT_EQ(Unit().GetPeqBand(c.page, c.band).q, grids::QToIndex(5.0));
        // This copies the whole image after the edit, so any later write to any channel shows as a
        // difference.
        const std::vector<std::uint8_t> image(Unit().Image().Data(), Unit().Image().Data() + img::kSize);
        const std::size_t sent = log->sent.size();
        click(c.next);
        click(42);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), Unit().Image().Data())) << "another channel changed";
        for (std::size_t i = sent; i < log->sent.size(); ++i) {
            if (log->sent[i].code() == 0x33) {
                // Frame byte 6 is payload byte 0, the channel.
                EXPECT_EQ(log->sent[i].frame[6], c.page) << "a band sent for another channel";
            }
        }
    }
}

// File > Open releases the band selection before it looks at the file.
TEST_F(EqBandsTest, OpeningAFileReleasesTheBandSelectionEvenWhenRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The 100-byte file is not a valid preset, which the error box below shows.
    const QString path = dir.filePath(QStringLiteral("short.prs"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'x'));
    file.close();
    // Every file dialog returns this path until ClearAnswer.
    filedialog::SetAnswer([&](filedialog::Kind, const QString&) { return path; });
    for (const auto& [page, suffix] : {std::pair{2, "InA"}, std::pair{27, "OutA"}}) {
        Open(page);
        auto* band3 = window->Find<BmpButton>(QStringLiteral("rzbEq3") + QLatin1String(suffix));
        // On both the input and the output page, band 3 (index 2) is pressed and selected.
        band3->SetDown(true);
        band3->Click();
        ASSERT_EQ(Peq(suffix)->GetNowIndex(), 2);
    }
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    // The refused file raises exactly one message box, yet both editors must have released their
    // band.
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].message, QStringLiteral("Open File Error !!"));
    for (const char* suffix : {"InA", "OutA"}) {
        SCOPED_TRACE(suffix);
        // 15 means no band is selected, and none of the five band buttons stays down.
        EXPECT_EQ(Peq(suffix)->GetNowIndex(), 15);
        for (int b = 1; b <= 5; ++b)
            EXPECT_FALSE(window->Find<BmpButton>(QStringLiteral("rzbEq%1").arg(b) + QLatin1String(suffix))->Down()) << b;
    }
    filedialog::ClearAnswer();
}

TEST_F(EqBandsTest, BandButtonAndRowClickSelectTheBand)
{
    // The band fields map onto the faders as gain 170, frequency 200, Q 40 and type 0.
    Edit([](LUnitControl& u) { u.SetPeqBand(0, 2, LPeqBand{170, 200, 40, 0}, false); });
    Open(0);
    window->Find<BmpButton>(QStringLiteral("rzbEq3InA"))->Click();
    auto* peq = Peq("InA");
    EXPECT_EQ(peq->GetNowIndex(), 2);
    EXPECT_EQ(Bar("isEqFreqInA")->Position(), 200);
    EXPECT_EQ(Bar("isEqGainInA")->Position(), 170);
    EXPECT_EQ(Bar("isEqBwInA")->Position(), 40);
    // Gain 170 reads as (170 - 120) × 0.1 = +5.0 dB.
    EXPECT_EQ(BoxText("cvdEqGainInA"), QStringLiteral("+5.0dB"));
    // A press into band 5's gain box selects band 5 and presses its button.
    QTest::mouseClick(peq->GainEdit(4), Qt::LeftButton);
    EXPECT_EQ(peq->GetNowIndex(), 4);
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbEq5InA"))->Down());
    EXPECT_FALSE(window->Find<BmpButton>(QStringLiteral("rzbEq3InA"))->Down());
}

TEST_F(EqBandsTest, ResetAsksTheDialogAndRestoresTheDefaults)
{
    // Band 1 of channel 26 is moved off its defaults, with type 3.
    Edit([](LUnitControl& u) { u.SetPeqBand(26, 1, LPeqBand{30, 30, 30, 3}, true); });
    Open(26);
    QDialog* asked = nullptr;
    // The answer records which dialog was shown, confirms it with OK, and returns 1.
    modal::SetDialogAnswer([&](QDialog* dialog) {
        asked = dialog;
        window->Dialogs().fmPeqRst->btnOK->click();
        return 1;
    });
    window->Find<DemoButton>(QStringLiteral("vrbEqResetOutA"))->Click();
    EXPECT_EQ(asked, window->Dialogs().fmPeqRst);
    // The reset dialog holds the channel of the page it was opened from.
    EXPECT_EQ(window->Dialogs().fmPeqRst->Channel(), 26);
    EXPECT_EQ(Unit().GetPeqBand(26, 1), Unit().GetDefaultPeqBand(26, 1));
    // The reset also clears the band's bypass.
    EXPECT_FALSE(Unit().GetPeqBypass(26, 1));
}

TEST_F(EqBandsTest, LanguageChangeAndResetSendOnlyTheReset)
{
    Open(3);
    Connect();
    // Switching the language away and back re-captions the editors without sending anything.
    window->ChangeLanguage(QStringLiteral("ChineseGB"));
    window->ChangeLanguage(QStringLiteral("English"));
    EXPECT_TRUE(Payloads(0x33).empty()) << "re-captioned editors send nothing";
    window->ShowChannelPeq(3);
    const auto sent = Payloads(0x33);
    // Showing channel 3's EQ sends five bands, each twice.
    ASSERT_EQ(sent.size(), 10u) << "each band twice";
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i][0], 3) << i;
        // The bands go out from the highest down, two frames each: i = 0 and 1 give band 4, and i
        // = 8 and 9 give band 0.
        EXPECT_EQ(sent[i][1], 4 - int(i / 2)) << i;
    }
}
