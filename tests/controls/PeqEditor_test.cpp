/*
 * Drives the band editors through their setters, key, mouse and wheel events and the focus chain.
 * The tests check the resulting box texts, spinner positions, colours, layout and OnChange calls.
 * The fixture builds a TMyPEQAllpassBandPassStop set up as in the main window and lays it out
 * once. count() installs an OnChange handler that checks the sender and tallies calls, so a test
 * calls it before the steps whose changes it counts. Values snap to index grids (frequency
 * -170..130, Q 0..100, gain -120..120), and typed text is parsed, clamped and rewritten in the
 * editor's own format. The gain editor, the older TMyPEQ and a check that every type name fits its
 * list come last.
 */
#include "controls/MyPEQ.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/MyPEQGain.h"
#include "controls/PeqValueText.h"
#include "model/ValueGrids.h"
#include "platform/widgets/ColorButton.h"
#include "platform/widgets/ColorConvert.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ExitEdit.h"
#include "platform/widgets/ShapeFrame.h"
#include "resources/LanguageTable.h"

#include "PeqTestOwner.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct MainWindowEditor : ::testing::Test {
    TMyPEQAllpassBandPassStop peq;
    // Counts OnChange calls since count() installed the handler; it stays 0 in tests that never
    // call count().
    int changes = 0;

    MainWindowEditor()
    {
        // Laid out once by RePaint, so row geometry already exists before the first test step.
        setUpAsMainWindowEditor(peq);
        peq.RePaint();
    }
    void count()
    {
        // Each call checks that the editor itself is the sender, so a change raised from a row's
        // child widget must be reported as the editor's.
        peq.OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, &peq);
            ++changes;
        };
    }
};

void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Sends only the key press, with no release; the tests rely on Return acting on the press
    // alone.
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &down);
}

// Types a text and confirms it with Return.
void enter(ExitEdit* box, const QString& text)
{
    box->setText(text);
    pressKey(box, Qt::Key_Return);
}

bool activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    // Window activation is asynchronous, so the helper polls until the window reports active; the
    // focus tests assert the result before relying on focus-out events.
    return testsupport::waitUntil([&] { return w.isActiveWindow(); });
}

} // namespace

TEST_F(MainWindowEditor, ConstructionLaysOut50RowsAt490x420)
{
    TMyPEQAllpassBandPassStop fresh;
    EXPECT_EQ(fresh.size(), QSize(490, 420));
    EXPECT_EQ(fresh.RowCapacity(), 50);
    EXPECT_EQ(fresh.ChannelNumber(), 50);
    EXPECT_EQ(fresh.TypeCount(), 9);
    EXPECT_EQ(fresh.FrequencyEdit(0)->text(), "1.00KHz");
    EXPECT_EQ(fresh.QfactorEdit(0)->text(), "1.26");
    EXPECT_EQ(fresh.GainEdit(0)->text(), "0dB");
    EXPECT_EQ(fresh.PeqType(0)->itemText(3), " Low Cut    ");
    EXPECT_EQ(fresh.ByPassButton(0)->text(), "   BYPASS   ");
    // Row 49 lies far below the visible rows. Its geometry is kept to show that RePaint at an
    // unchanged size does not lay the rows out again.
    const QRect row49 = fresh.FrequencyEdit(49)->geometry();
    fresh.RePaint(); // same size: nothing laid out again
    EXPECT_EQ(fresh.FrequencyEdit(49)->geometry(), row49);
    EXPECT_EQ(row49.top(), 15 + 7 * 49 + 8 - 1);
}

TEST_F(MainWindowEditor, LayoutOfTheMainWindowEditor)
{
    // Five rows are in use, 45 pixels apart starting at 23; each frequency box sits one pixel
    // above its row's number label.
    const int tops[] = {23, 68, 113, 158, 203};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(peq.NumberLabel(r)->y(), tops[r]);
        EXPECT_EQ(peq.NumberLabel(r)->text(), QString::number(r + 1));
        EXPECT_EQ(peq.FrequencyEdit(r)->geometry().topLeft(), QPoint(40, tops[r] - 1));
        EXPECT_EQ(peq.QfactorEdit(r)->x(), 141);
        EXPECT_EQ(peq.GainEdit(r)->x(), 242);
        EXPECT_EQ(peq.GainEdit(r)->width(), 93);
        EXPECT_EQ(peq.PeqType(r)->geometry().left(), 343);
        EXPECT_EQ(peq.PeqType(r)->width(), 101);
        EXPECT_EQ(peq.ByPassButton(r)->x(), 450);
        EXPECT_EQ(peq.ByPassButton(r)->width(), 79);
        EXPECT_EQ(peq.ByPassButton(r)->height(), peq.GainEdit(r)->height());
    }
    // Rows past the channel count are hidden, and their number labels are parked at y 10000.
    for (int r = 5; r < 50; ++r) {
        EXPECT_TRUE(peq.FrequencyEdit(r)->isHidden());
        EXPECT_TRUE(peq.ByPassButton(r)->isHidden());
        EXPECT_EQ(peq.NumberLabel(r)->y(), 10000);
    }
}

TEST_F(MainWindowEditor, TitleRowAndSpinnersMoveTheRows)
{
    // The title row pushes row 0 down to 15 + 13 + 8 = 36. Each spinner takes 20 pixels from its
    // box, so the frequency box is 73 wide and its spinner starts at 40 + 73 = 113.
    peq.SetTitleVisable(true);
    peq.SetUpdownVisable(true);
    peq.resize(536, 273); // a new size lays out again
    peq.RePaint();
    EXPECT_EQ(peq.NumberLabel(0)->y(), 15 + 13 + 8);
    EXPECT_FALSE(peq.TitleLabel(2)->isHidden());
    EXPECT_EQ(peq.TitleLabel(2)->text(), "Q");
    EXPECT_EQ(peq.FrequencyEdit(0)->width(), 93 - 20);
    EXPECT_EQ(peq.FrequencyUpDown(0)->x(), 40 + 73);
    EXPECT_FALSE(peq.FrequencyUpDown(0)->isHidden());
    EXPECT_FALSE(peq.FrequencyFrame(0)->isHidden());
}

TEST_F(MainWindowEditor, RowNumbersFollowTheFourteenBandColours)
{
    const TColor cycle[14] = {0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x00FF00, 0xFF0000, 0xF0CAA6,
                              0x800080, 0x808000, 0x000080, 0xF0FBFF, 0x008080, 0x808080, 0x800000};
    // Row r takes cycle[r % 14], so rows 14, 28 and 42 repeat row 0's colour.
    for (int r = 0; r < 50; ++r)
        EXPECT_EQ(peq.NumberLabel(r)->palette().color(QPalette::WindowText), toQColor(cycle[r % 14])) << r;
}

TEST_F(MainWindowEditor, ChannelNumberLimitAndChange)
{
    count();
    // 80 is capped at the 50-row capacity and raises one change; setting the count the editor
    // already has raises none.
    peq.SetChannelNumber(80);
    EXPECT_EQ(peq.ChannelNumber(), 50);
    EXPECT_EQ(changes, 1);
    peq.SetChannelNumber(50);
    EXPECT_EQ(changes, 1);
    peq.SetChannelNumber(0); // the layout divides by it
    EXPECT_EQ(peq.ChannelNumber(), 1);
}

TEST_F(MainWindowEditor, RowSelectionMarks)
{
    // Row 1 is never selected here, so its colour serves as the unselected one.
    const TColor normal = peq.FrequencyEdit(1)->FontColor();
    // Selecting 4 after 2 gives row 2 back its normal colour and marks all three boxes of row 4.
    peq.SetNowIndex(2);
    peq.SetNowIndex(4);
    EXPECT_EQ(peq.GetNowIndex(), 4);
    EXPECT_EQ(peq.FrequencyEdit(2)->FontColor(), normal);
    EXPECT_EQ(peq.QfactorEdit(4)->FontColor(), PeqBandEditor::kSelectedFontColor);
    EXPECT_EQ(peq.GainEdit(4)->FontColor(), PeqBandEditor::kSelectedFontColor);
    // -1 leaves the current index at 4 but removes its mark.
    peq.SetNowIndex(-1);
    EXPECT_EQ(peq.GetNowIndex(), 4);
    EXPECT_EQ(peq.FrequencyEdit(4)->FontColor(), normal);

    // A handler made row 3 current after row 1: selecting 3 moves the mark 1 -> 3.
    count();
    peq.SetNowIndex(1);
    peq.PeqType(3)->setCurrentIndex(2); // as a user pick: row 3 becomes current
    EXPECT_EQ(peq.GetNowIndex(), 3);
    EXPECT_EQ(changes, 1);
    peq.SetNowIndex(3);
    EXPECT_EQ(peq.FrequencyEdit(1)->FontColor(), normal);
    EXPECT_EQ(peq.FrequencyEdit(3)->FontColor(), PeqBandEditor::kSelectedFontColor);

    // Rows outside those in use, or outside the table, are never touched.
    peq.SetColor(7, 0x123456);
    peq.SetColor(-3, 0x123456);
    peq.SetColor(999, 0x123456);
    EXPECT_EQ(peq.FrequencyEdit(7)->FontColor(), normal);
}

TEST_F(MainWindowEditor, SettersSnapToTheGridsAndRaiseOneChange)
{
    count();
    struct FreqCase {
        double hz;
        int position;
        const char* text;
    };
    // Frequencies snap to the grid with 1 kHz at position 0. 20 Hz lands on -169 (20.1 Hz) and 20
    // kHz on the top step, 20.16 kHz. Each set raises exactly one change, and CurFrequency then
    // equals the row's snapped value.
    for (const FreqCase& c : {FreqCase{1000, 0, "1.00KHz"}, FreqCase{20, -169, "20.1Hz"},
                              FreqCase{20000, 130, "20.16KHz"}, FreqCase{100, -100, "99.2Hz"},
                              FreqCase{3777, 57, "3.73KHz"}}) {
        const int before = changes;
        peq.SetFreqValue(1, c.hz);
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(peq.FrequencyUpDown(1)->Position(), c.position) << c.hz;
        EXPECT_EQ(peq.FrequencyEdit(1)->text(), QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(peq.CurFrequency(), peq.GetFreqValue(1));
    }
    peq.SetFreqValue(1, 20000);
    // The read-back is the grid value, about 20158.7, not the 20000 that was asked for.
    EXPECT_NEAR(peq.GetFreqValue(1), 20158.7, 0.05);

    struct GainCase {
        double db;
        int position;
        double readBack;
        const char* text;
    };
    // Through SetEqParamValue, 0.26 and -0.26 reach positions 3 and -3 while 0.25 reaches 2. The
    // box keeps the digits given, such as 0.26dB, but GetGainValue returns the grid step, 0.3.
    for (const GainCase& c : {GainCase{-2.9, -29, -2.9, "-2.9dB"}, GainCase{2.9, 29, 2.9, "2.9dB"},
                              GainCase{0.26, 3, 0.3, "0.26dB"}, GainCase{-0.26, -3, -0.3, "-0.26dB"},
                              GainCase{0.25, 2, 0.2, "0.25dB"}}) {
        const int before = changes;
        peq.SetEqParamValue(2, 1000, 20, c.db, 0, false);
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(peq.GainUpDown(2)->Position(), c.position) << c.db;
        EXPECT_NEAR(peq.GetGainValue(2), c.readBack, 1e-12);
        EXPECT_EQ(peq.GainEdit(2)->text(), QString::fromLatin1(c.text));
    }
    // SetGainValue cuts toward zero where SetEqParamValue did not: 0.29 gives position 2 and -0.29
    // gives -2.
    peq.SetGainValue(2, 0.29);
    EXPECT_EQ(peq.GainUpDown(2)->Position(), 2);
    peq.SetGainValue(2, -0.29);
    EXPECT_EQ(peq.GainUpDown(2)->Position(), -2);

    // The five setter calls below each raise one change, including the Q values that get clamped.
    int before = changes;
    // SetQValue takes a grid index, not a Q: 20.7 shows the same 1.26 as the default, 0 shows 0.40
    // and 100 shows 128.00.
    peq.SetQValue(0, 20.7);
    EXPECT_EQ(peq.QfactorEdit(0)->text(), "1.26");
    peq.SetQValue(0, 0);
    EXPECT_EQ(peq.QfactorEdit(0)->text(), "0.40");
    peq.SetQValue(0, 100);
    EXPECT_EQ(peq.QfactorEdit(0)->text(), "128.00");
    EXPECT_DOUBLE_EQ(peq.GetQValue(0), 128.0);
    peq.SetTypeValue(0, 3);
    EXPECT_EQ(peq.GetTypeValue(0), 3);
    EXPECT_EQ(peq.PeqType(0)->currentText(), " Low Cut    ");
    peq.SetBypassValue(2, true);
    EXPECT_TRUE(peq.GetBypassValue(2));
    EXPECT_EQ(peq.ByPassButton(2)->Color(), PeqBandEditor::kBypassedColor);
    EXPECT_EQ(changes, before + 5);
}

TEST_F(MainWindowEditor, ValuesFromTheImageThatIndexTablesAreClamped)
{
    // The Q argument here is also an index: 250 clamps to 100 (Q 128), and type 200 clamps to 8,
    // the last of the nine types. Values below range clamp to 0.
    peq.SetEqParamValue(0, 1000, 250, 0, 200, false);
    EXPECT_EQ(peq.QfactorUpDown(0)->Position(), 100);
    EXPECT_DOUBLE_EQ(peq.GetQValue(0), 128.0);
    EXPECT_EQ(peq.GetTypeValue(0), 8);
    peq.SetEqParamValue(0, 1000, -7, 0, -1, false);
    EXPECT_EQ(peq.QfactorUpDown(0)->Position(), 0);
    EXPECT_EQ(peq.GetTypeValue(0), 0);
    peq.SetQValue(1, 1e9);
    EXPECT_DOUBLE_EQ(peq.GetQValue(1), 128.0);
    peq.SetTypeValue(1, 9);
    EXPECT_EQ(peq.GetTypeValue(1), 8);
    // Rows that do not exist are ignored, reads give neutral values.
    peq.SetFreqValue(50, 1000);
    EXPECT_EQ(peq.GetTypeValue(-1), 0);
    EXPECT_DOUBLE_EQ(peq.GetQValue(77), 0.0);
}

TEST_F(MainWindowEditor, TypedFrequencies)
{
    count();
    struct Case {
        const char* typed;
        int position;
        const char* shown;
    };
    // Typed frequencies take k or K and an optional Hz in any case. They snap to the grid and are
    // rewritten in the editor's format, with out-of-range values clamped to the ends (25k to 130,
    // 10 and 0.5 to -170). "1,5k" lands on 1 kHz, not 1.5 kHz.
    for (const Case& c : {Case{"1k", 0, "1.00KHz"}, Case{"1K", 0, "1.00KHz"}, Case{"1kHz", 0, "1.00KHz"},
                          Case{"1KHZ", 0, "1.00KHz"}, Case{"1000", 0, "1.00KHz"}, Case{"1000Hz", 0, "1.00KHz"},
                          Case{"440", -36, "435.3Hz"}, Case{"1500", 18, "1.52KHz"}, Case{"16000", 120, "16.00KHz"},
                          Case{"12.5k", 109, "12.41KHz"}, Case{"20000", 130, "20.16KHz"}, Case{"25k", 130, "20.16KHz"},
                          Case{"10", -170, "19.7Hz"}, Case{"0.5", -170, "19.7Hz"}, Case{"1,5k", 0, "1.00KHz"}}) {
        peq.SetFreqValue(2, 3777); // somewhere else first
        const int before = changes;
        enter(peq.FrequencyEdit(2), QString::fromLatin1(c.typed));
        EXPECT_EQ(peq.FrequencyUpDown(2)->Position(), c.position) << c.typed;
        EXPECT_EQ(peq.FrequencyEdit(2)->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(changes, before + 1) << c.typed;
        // Entering text also makes the row current.
        EXPECT_EQ(peq.GetNowIndex(), 2);
    }
}

TEST_F(MainWindowEditor, InvalidFrequencyTextsRestoreThePosition)
{
    count();
    enter(peq.FrequencyEdit(1), "440");
    // Texts that fail to parse or parse to zero leave the position at 440's -36. The box is
    // rewritten as 435.3Hz with the cursor at its end, 7, and Enter still raises one change.
    for (const char* typed : {"0", "0.0", "00", ".", "", "1.2.3", "1 k", "abc", "100Hz0"}) {
        const int before = changes;
        enter(peq.FrequencyEdit(1), QString::fromLatin1(typed));
        EXPECT_EQ(peq.FrequencyUpDown(1)->Position(), -36) << typed;
        EXPECT_EQ(peq.FrequencyEdit(1)->text(), "435.3Hz") << typed;
        EXPECT_EQ(peq.FrequencyEdit(1)->cursorPosition(), 7) << typed;
        EXPECT_EQ(changes, before + 1) << typed;
    }
}

TEST_F(MainWindowEditor, TypedQValues)
{
    count();
    struct Case {
        const char* typed;
        int position;
        const char* shown;
    };
    // Typed Q is a real Q, unlike SetQValue: it lands on a nearby grid index clamped to
    // 0.40..128.00. "13" lands on index 60, shown as 12.70, and "1,5" lands on 1.00.
    for (const Case& c : {Case{"200", 100, "128.00"}, Case{"0.1", 0, "0.40"}, Case{"0.4", 0, "0.40"},
                          Case{"0.0", 0, "0.40"}, Case{"13", 60, "12.70"}, Case{"3.3", 37, "3.40"},
                          Case{"100", 96, "102.00"}, Case{"1,5", 16, "1.00"}}) {
        // Index 50 differs from every expected result, so each case has to move the position.
        peq.SetQValue(0, 50);
        enter(peq.QfactorEdit(0), QString::fromLatin1(c.typed));
        EXPECT_EQ(peq.QfactorUpDown(0)->Position(), c.position) << c.typed;
        EXPECT_EQ(peq.QfactorEdit(0)->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    peq.SetQValue(0, 60);
    // Q texts that fail to parse or are zero keep index 60 and restore its text, still raising one
    // change.
    for (const char* typed : {"0", ".", "", "1.2.3", "q"}) {
        const int before = changes;
        enter(peq.QfactorEdit(0), QString::fromLatin1(typed));
        EXPECT_EQ(peq.QfactorUpDown(0)->Position(), 60) << typed;
        EXPECT_EQ(peq.QfactorEdit(0)->text(), "12.70") << typed;
        EXPECT_EQ(changes, before + 1);
    }
}

TEST_F(MainWindowEditor, TypedGains)
{
    count();
    struct Case {
        const char* typed;
        int position;
        const char* shown;
    };
    // Gain text may end in dB in any case. Values are cut toward zero to 0.1 dB steps (3.456 to
    // 3.4, -0.75 to -0.7), clamped to ±12 and shown without trailing zeros. "3-" reads as 3 and
    // "1,5" as 1.
    for (const Case& c : {Case{"12dB", 120, "12dB"}, Case{"3.456", 34, "3.4dB"}, Case{"-0.75dB", -7, "-0.7dB"},
                          Case{"0.05", 0, "0dB"}, Case{"-.5", -5, "-0.5dB"}, Case{".5", 5, "0.5dB"},
                          Case{"13", 120, "12dB"}, Case{"-20", -120, "-12dB"}, Case{"12.5", 120, "12dB"},
                          Case{"-12.05", -120, "-12dB"}, Case{"1,5", 10, "1dB"}, Case{"3-", 30, "3dB"},
                          Case{"-2.5db", -25, "-2.5dB"}}) {
        peq.SetGainValue(3, 7.7);
        enter(peq.GainEdit(3), QString::fromLatin1(c.typed));
        EXPECT_EQ(peq.GainUpDown(3)->Position(), c.position) << c.typed;
        EXPECT_EQ(peq.GainEdit(3)->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    peq.SetGainValue(3, -2.5);
    // These texts are refused: the gain stays at -25, the box is rewritten as -2.5dB with the
    // cursor after its six characters, and one change is still raised.
    for (const char* typed : {"12 dB", "3.", ".", "-", "--1", "1.2.3", "", "5dBdB"}) {
        const int before = changes;
        enter(peq.GainEdit(3), QString::fromLatin1(typed));
        EXPECT_EQ(peq.GainUpDown(3)->Position(), -25) << typed;
        EXPECT_EQ(peq.GainEdit(3)->text(), "-2.5dB") << typed;
        EXPECT_EQ(peq.GainEdit(3)->cursorPosition(), 6) << typed;
        EXPECT_EQ(changes, before + 1) << typed;
    }
}

TEST_F(MainWindowEditor, EveryTextTheEditorWritesReadsBackToItsPosition)
{
    // Round trip over every frequency step: the text the editor writes must parse back to the same
    // position on Enter, and writing back GetFreqValue must land on it again.
    for (int p = -170; p <= 130; ++p) {
        peq.SetFreqValue(0, grids::IndexToFrequency(p + 170));
        ASSERT_EQ(peq.FrequencyUpDown(0)->Position(), p);
        const QString text = peq.FrequencyEdit(0)->text();
        pressKey(peq.FrequencyEdit(0), Qt::Key_Return);
        EXPECT_EQ(peq.FrequencyUpDown(0)->Position(), p) << text.toStdString();
        EXPECT_EQ(peq.FrequencyEdit(0)->text(), text);
        // And the value read back writes back to the same place.
        peq.SetFreqValue(0, peq.GetFreqValue(0));
        EXPECT_EQ(peq.FrequencyUpDown(0)->Position(), p);
    }
    for (int q = 0; q <= 100; ++q) {
        peq.SetQValue(0, q);
        const QString text = peq.QfactorEdit(0)->text();
        // Keypad Enter must act like Return.
        pressKey(peq.QfactorEdit(0), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(peq.QfactorUpDown(0)->Position(), q) << text.toStdString();
        EXPECT_EQ(peq.QfactorEdit(0)->text(), text);
        EXPECT_EQ(grids::QToIndex(peq.GetQValue(0)), q);
    }
    // Each gain step is checked twice: once set from the gain grid, and once by writing
    // GetGainValue back through SetGainValue, since the two setters snap differently.
    for (int g = -120; g <= 120; ++g) {
        for (int how = 0; how < 2; ++how) {
            if (how == 0)
                peq.SetEqParamValue(0, 1000, 20, grids::IndexToGain(g + 120), 0, false);
            else
                peq.SetGainValue(0, peq.GetGainValue(0));
            ASSERT_EQ(peq.GainUpDown(0)->Position(), g);
            pressKey(peq.GainEdit(0), Qt::Key_Return);
            EXPECT_EQ(peq.GainUpDown(0)->Position(), g) << peq.GainEdit(0)->text().toStdString();
        }
    }
}

TEST_F(MainWindowEditor, TextsUseThePointInEveryLocale)
{
    const QLocale saved;
    // German uses a decimal comma, yet the editor's texts and parsing must keep the point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    peq.SetFreqValue(0, 12500);
    peq.SetQValue(0, 60);
    peq.SetGainValue(0, -2.5);
    EXPECT_EQ(peq.FrequencyEdit(0)->text(), "12.41KHz");
    EXPECT_EQ(peq.QfactorEdit(0)->text(), "12.70");
    EXPECT_EQ(peq.GainEdit(0)->text(), "-2.5dB");
    enter(peq.FrequencyEdit(0), "1.5k");
    EXPECT_EQ(peq.FrequencyUpDown(0)->Position(), 18);
    QLocale::setDefault(saved);
}

TEST_F(MainWindowEditor, OnlyEnterActsAndTypingIsLimitedTo7Characters)
{
    count();
    // setText goes around the key handling, and none of these keys is Enter, so the 440 is never
    // read and no change is raised.
    peq.FrequencyEdit(0)->setText("440");
    for (int key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Tab})
        pressKey(peq.FrequencyEdit(0), key);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(peq.FrequencyUpDown(0)->Position(), 0);

    peq.SetFreqValue(0, 20000); // 8 characters written by the editor stay whole
    EXPECT_EQ(peq.FrequencyEdit(0)->text(), "20.16KHz");
    peq.GainEdit(0)->clear();
    // Nine typed 1s stop at seven characters.
    for (int i = 0; i < 9; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
        QApplication::sendEvent(peq.GainEdit(0), &key);
    }
    EXPECT_EQ(peq.GainEdit(0)->text(), "1111111");
}

// The limit holds for what the user puts in, whatever the box held: from
// 10.08 kHz up the editor writes 8 characters, and a key typed into such a
// text must not reach the unit as a frequency nobody asked for.
TEST_F(MainWindowEditor, TypingNeverLeavesMoreThan7Characters)
{
    using Keys = std::vector<std::pair<int, Qt::KeyboardModifiers>>;
    const auto shift = Qt::ShiftModifier;
    const auto none = Qt::NoModifier;
    struct Case {
        const char* what;
        Keys keys;
        const char* typed;
        const char* shown;
    };
    // Every case starts from the editor's 8-character 16.00KHz, and a key is taken only if the
    // text it leaves has at most 7 characters. So replacing one selected character is refused but
    // replacing two is taken, and after one Backspace both z's are refused.
    const Case cases[] = {
        {"a digit after 16", {{Qt::Key_Home, none}, {Qt::Key_Right, none}, {Qt::Key_Right, none}}, "5", "16.00KHz"},
        {"a letter at the end", {{Qt::Key_End, none}}, "k", "16.00KHz"},
        {"one character over one selected", {{Qt::Key_Home, none}, {Qt::Key_Right, shift}}, "2", "16.00KHz"},
        {"deleting, then one too many", {{Qt::Key_End, none}, {Qt::Key_Backspace, none}}, "zz", "16.00KH"},
        {"deleting from the front", {{Qt::Key_Home, none}, {Qt::Key_Delete, none}, {Qt::Key_Delete, none}},
         "", ".00KHz"},
        {"one character over two selected", {{Qt::Key_Home, none}, {Qt::Key_Right, shift}, {Qt::Key_Right, shift}},
         "8", "8.00KHz"},
        {"all selected", {{Qt::Key_A, Qt::ControlModifier}}, "440", "440"},
        {"emptied", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete, none}}, "12345678", "1234567"},
    };
    ExitEdit* box = peq.FrequencyEdit(3);
    for (const Case& c : cases) {
        peq.SetFreqValue(3, 16000);
        ASSERT_EQ(box->text(), "16.00KHz");
        for (const auto& [key, modifiers] : c.keys)
            QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.what;
    }

    // Enter on the refused digit reads the editor's own text back: the band stays at 16 kHz.
    count();
    peq.SetFreqValue(3, 16000);
    const int before = changes;
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClicks(box, QStringLiteral("5"));
    QTest::keyClick(box, Qt::Key_Return);
    // 120 is 16 kHz, so the band has not moved, yet Enter still raised one change.
    EXPECT_EQ(peq.FrequencyUpDown(3)->Position(), 120);
    EXPECT_EQ(box->text(), "16.00KHz");
    EXPECT_EQ(changes, before + 1);

    // A paste is refused whole when it would overflow, taken when it fits.
    QGuiApplication::clipboard()->setText(QStringLiteral("2k"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "16.00KHz");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "2k");
    // The editor's rewrite on Enter keeps its full length.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("20000"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "20.16KHz");
    EXPECT_EQ(peq.FrequencyUpDown(3)->Position(), 130);
}

TEST_F(MainWindowEditor, ExitRunsOnEveryFocusLossEvenUnchanged)
{
    count();
    // Focus moves are checked only after the window is confirmed active.
    ASSERT_TRUE(activate(peq));
    peq.SetGainValue(1, 3); // row 0 current, 1 change
    peq.GainEdit(1)->setFocus();
    ASSERT_TRUE(testsupport::waitUntil([&] { return peq.GainEdit(1)->hasFocus(); }));
    const int before = changes;
    // Leaving the gain box unchanged still runs its exit: one change, row 1 current, and the value
    // re-read from its text.
    peq.QfactorEdit(4)->setFocus(); // leave unchanged
    ASSERT_TRUE(testsupport::waitUntil([&] { return peq.QfactorEdit(4)->hasFocus(); }));
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(peq.GetNowIndex(), 1);
    EXPECT_EQ(peq.GainUpDown(1)->Position(), 30);
    EXPECT_EQ(peq.GainEdit(1)->text(), "3dB");

    // Text typed without Enter is taken when focus leaves: "13" is read as a Q and lands on index
    // 60.
    peq.QfactorEdit(4)->setText("13");
    peq.PeqType(0)->setFocus(); // typed and left without Enter
    ASSERT_TRUE(testsupport::waitUntil([&] { return peq.PeqType(0)->hasFocus(); }));
    EXPECT_EQ(peq.QfactorUpDown(4)->Position(), 60);
    EXPECT_EQ(changes, before + 2);
}

TEST_F(MainWindowEditor, SpinnerClickMovesFocusAndRunsTheBoxExit)
{
    peq.SetUpdownVisable(true);
    peq.resize(536, 261);
    ASSERT_TRUE(activate(peq));
    peq.GainEdit(2)->setFocus();
    ASSERT_TRUE(testsupport::waitUntil([&] { return peq.GainEdit(2)->hasFocus(); }));
    count();
    // Click returns whether the spinner moved, here from 0 to 1, which is 0.1 dB.
    EXPECT_TRUE(peq.GainUpDown(2)->Click(UpDown::TUDBtnType::btNext));
    EXPECT_EQ(peq.GainUpDown(2)->Position(), 1);
    EXPECT_DOUBLE_EQ(peq.CurGain(), 0.1);
    EXPECT_EQ(peq.GainEdit(2)->text(), "0.1dB");
    // Its own change, then the box's exit on the text just written.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(peq.GainUpDown(2)->Position(), 1);

    // One step down from 1 kHz gives 977.2 Hz and makes row 0 current.
    EXPECT_TRUE(peq.FrequencyUpDown(0)->Click(UpDown::TUDBtnType::btPrev));
    EXPECT_EQ(peq.FrequencyEdit(0)->text(), "977.2Hz");
    EXPECT_EQ(peq.GetNowIndex(), 0);
    peq.QfactorUpDown(1)->SetPosition(100);
    const int before = changes;
    // At the top of the Q grid, 100, a further step returns false and raises nothing.
    EXPECT_FALSE(peq.QfactorUpDown(1)->Click(UpDown::TUDBtnType::btNext)); // at the end: nothing
    EXPECT_EQ(changes, before);
}

TEST_F(MainWindowEditor, BypassButtonTogglesStateAndColour)
{
    count();
    // Each click toggles bypass, makes the row current and raises one change, and the colour
    // alternates between kBypassedColor and clSilver.
    peq.ByPassButton(3)->click();
    EXPECT_TRUE(peq.GetBypassValue(3));
    EXPECT_EQ(peq.ByPassButton(3)->Color(), PeqBandEditor::kBypassedColor);
    EXPECT_EQ(peq.GetNowIndex(), 3);
    peq.ByPassButton(3)->click();
    EXPECT_FALSE(peq.GetBypassValue(3));
    EXPECT_EQ(peq.ByPassButton(3)->Color(), colors::clSilver);
    EXPECT_EQ(changes, 2);

    peq.OnChange = nullptr; // no handler: state changes, colour does not
    peq.SetBypassValue(1, true);
    EXPECT_TRUE(peq.GetBypassValue(1));
    EXPECT_EQ(peq.ByPassButton(1)->Color(), colors::clSilver);
}

TEST_F(MainWindowEditor, WheelNeverChangesTheTypeWithTheOwnersHandler)
{
    // With the test owner bound to the editor's mouse events, a wheel over a type list reaches the
    // owner's handler once. It leaves both the type and the owner's call log unchanged.
    PeqTestOwner owner(peq);
    owner.bindMouse(peq);
    peq.SetTypeValue(2, 4);
    const auto calls = owner.calls.size();
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(peq.PeqType(2), &wheel);
    EXPECT_EQ(owner.wheelCalls, 1);
    EXPECT_EQ(peq.GetTypeValue(2), 4);
    EXPECT_EQ(owner.calls.size(), calls);
}

TEST_F(MainWindowEditor, MousePressInABoxMakesItsRowCurrentFirst)
{
    PeqTestOwner owner(peq);
    owner.bindMouse(peq);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(peq.QfactorEdit(3), &press);
    // The owner records the current row when its mouse-down handler runs, so the press must
    // already have made row 3 current.
    ASSERT_EQ(owner.mouseDownRows.size(), 1u);
    EXPECT_EQ(owner.mouseDownRows[0], 3); // the sender was the editor, already on row 3
}

TEST_F(MainWindowEditor, OwnerToleratesChangesWhileFillingAndCorrectsQ)
{
    PeqTestOwner owner(peq);
    // While the owner fills its controls, every change still reaches it and is flagged as
    // updating, giving five calls for five bands.
    owner.updatingControls = true;
    for (int band = 0; band < 5; ++band)
        peq.SetEqParamValue(band, grids::IndexToFrequency(100 + band * 20), 25, grids::IndexToGain(100), 0, band == 4);
    EXPECT_EQ(owner.calls.size(), 5u);
    for (const auto& call : owner.calls)
        EXPECT_TRUE(call.updating);

    // A low shelf with a high Q is corrected by the owner from inside its handler.
    owner.calls.clear();
    peq.SetNowIndex(1);
    peq.SetEqParamValue(1, 1000, 60, 0, 1, false);
    ASSERT_EQ(owner.calls.size(), 2u);
    // Two calls arrive: the set itself and the owner's correction, which puts Q 3.0 at index 35.
    EXPECT_EQ(peq.QfactorUpDown(1)->Position(), 35);
    EXPECT_DOUBLE_EQ(owner.calls[1].band.q, 3.0);

    owner.updatingControls = false;
    owner.calls.clear();
    // The typed gain is stored by the owner for row 1, which keeps its type 1, and row 1 stays
    // marked.
    enter(peq.GainEdit(1), "-3");
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0].row, 1);
    EXPECT_DOUBLE_EQ(owner.stored[1].gain, -3.0);
    EXPECT_EQ(owner.stored[1].type, 1);
    EXPECT_EQ(peq.GainEdit(1)->FontColor(), PeqBandEditor::kSelectedFontColor);

    owner.dragging = true; // a plot drag writes values; the handler ignores them
    peq.SetFreqValue(1, 5000);
    EXPECT_EQ(owner.calls.size(), 1u);
}

TEST_F(MainWindowEditor, LanguageAndRelayoutKeepTheSelectedTypes)
{
    // The selections are made before the names change; ChangeLanguage must keep indexes 6 and 2
    // and swap only the texts. Index 9 is past the nine types and is ignored.
    peq.SetTypeValue(0, 6);
    peq.SetTypeValue(4, 2);
    const QStringList chinese = {"峰值", "低架", "高架", "低通", "高通", "全通1", "全通2", "带通", "带阻"};
    for (int i = 0; i < 9; ++i)
        peq.SetEqTypeString(chinese[i], i);
    peq.SetEqTypeString("ignored", 9);
    peq.SetBypassString("旁通");
    peq.ChangeLanguage();
    EXPECT_EQ(peq.PeqType(0)->currentText(), "全通2");
    EXPECT_EQ(peq.PeqType(4)->currentText(), "高架");
    EXPECT_EQ(peq.ByPassButton(2)->text(), "旁通");
    // A relayout at a new size keeps the selections and all nine entries.
    peq.resize(600, 300);
    peq.RePaint();
    EXPECT_EQ(peq.GetTypeValue(0), 6);
    EXPECT_EQ(peq.GetTypeValue(4), 2);
    EXPECT_EQ(peq.PeqType(0)->count(), 9);
}

TEST(PeqVariants, GainEditorHasFiveTypes)
{
    // The gain editor offers five types, so type 7 clamps to 4 and a name for index 5 is ignored.
    TMyPEQGain peq;
    EXPECT_EQ(peq.TypeCount(), 5);
    EXPECT_EQ(peq.PeqType(0)->count(), 5);
    peq.SetTypeValue(0, 7);
    EXPECT_EQ(peq.GetTypeValue(0), 4);
    peq.SetEqTypeString("x", 5); // beyond its names: ignored
    peq.ChangeLanguage();
    EXPECT_EQ(peq.PeqType(0)->count(), 5);
}

TEST(PeqVariants, OlderEditor)
{
    TMyPEQ peq;
    int changes = 0;
    peq.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &peq);
        ++changes;
    };
    // TMyPEQ has 15 rows, three types, a ByPass check box in place of a button, and 0.5 dB gain
    // steps.
    EXPECT_EQ(peq.size(), QSize(490, 220));
    EXPECT_EQ(peq.RowCapacity(), 15);
    EXPECT_EQ(peq.ChannelNumber(), 15);
    EXPECT_EQ(peq.TitleLabelCount(), 5);
    EXPECT_EQ(peq.PeqType(0)->count(), 3);
    EXPECT_EQ(peq.ByPassCheck(0)->text(), "ByPass");

    peq.SetGainValue(0, 3.7); // 0.5 dB steps, cut toward zero
    EXPECT_EQ(peq.GainUpDown(0)->Position(), 7);
    EXPECT_DOUBLE_EQ(peq.GetGainValue(0), 3.5);
    peq.SetGainValue(0, 30);
    EXPECT_DOUBLE_EQ(peq.GetGainValue(0), 12.0);
    // -2.7 is cut toward zero to -2.5.
    enter(peq.GainEdit(0), "-2.7dB");
    EXPECT_DOUBLE_EQ(peq.GetGainValue(0), -2.5);
    EXPECT_EQ(peq.GainEdit(0)->text(), "-2.5dB");
    enter(peq.GainEdit(0), "1,5");
    EXPECT_EQ(peq.GainEdit(0)->text(), "-2.5dB"); // no comma here
    enter(peq.FrequencyEdit(0), "1,5k");
    EXPECT_EQ(peq.FrequencyEdit(0)->text(), "1.00KHz"); // rejected: back to the position
    // Typed 3777 reaches index 58, while SetFreqValue with the same 3777 gives 57.
    enter(peq.FrequencyEdit(0), "3777");
    EXPECT_EQ(peq.FrequencyUpDown(0)->Position(), 58); // the same index rule as the newer editor

    peq.SetFreqValue(0, 3777); // whole part, first decimal 5: stays
    EXPECT_EQ(peq.FrequencyUpDown(0)->Position(), 57);

    int before = changes;
    peq.SetQValue(0, 60); // raises nothing here
    EXPECT_EQ(changes, before);
    EXPECT_EQ(peq.QfactorEdit(0)->text(), "12.70");

    peq.SetBypassValue(2, true);
    EXPECT_TRUE(peq.ByPassCheck(2)->isChecked());
    // Clicking the check box after the set clears it and makes row 2 current.
    peq.ByPassCheck(2)->click();
    EXPECT_FALSE(peq.GetBypassValue(2));
    EXPECT_EQ(peq.GetNowIndex(), 2);

    before = changes;
    peq.SetChannelNumber(4); // repaints instead of raising a change
    EXPECT_EQ(changes, before);
    // The one-pixel resize forces a relayout of the four rows in use.
    peq.resize(490, 221);
    peq.RePaint();
    EXPECT_TRUE(peq.FrequencyEdit(4)->isHidden());
    EXPECT_EQ(peq.NumberLabel(1)->y(), (37 + 2) * 1 + 37 + 17); // R = (221 - 30 - 4) / 5
    peq.SetColor(14, 0x00B000); // rows beyond those in use are still in the table
    EXPECT_EQ(peq.FrequencyEdit(14)->FontColor(), 0x00B000u);
    peq.SetColor(15, 0x00B000); // beyond the table: ignored
}

// Every type name, in either language, stands whole in its list at every size
// an editor is given: the four editors of the main window and the sizes the
// editors are made with.
TEST(PeqTypeNames, EveryNameFitsItsListAtEveryEditorSize)
{
    // The names as the language switch hands them to the editors.
    auto typeNames = [](const LanguageTable& table) {
        QStringList names;
        for (int i = 0; i < 9; ++i)
            names << table.Text(QStringLiteral("SID_EQ_TYPE%1").arg(i));
        return names;
    };
    // An empty list stands for the built-in names, and setLanguage then leaves the editor as it
    // was made.
    const std::pair<const char*, QStringList> languages[] = {
        {"built-in", {}}, {"English", typeNames(language::English())}, {"Chinese", typeNames(language::Simplified())}};
    // Checks that the English table is indexed as the loop assumes.
    ASSERT_EQ(languages[1].second.value(7), QStringLiteral("Band Pass"));
    const std::pair<const char*, QSize> sizes[] = {
        {"peqPeqInA", {536, 260}}, {"peqPeqOutA", {536, 266}}, {"peqPeqAux", {450, 260}}, {"peqPeqEff", {525, 212}}};

    // TextWidth and TextRoom are the list's own measure of a text and of the space it has for one;
    // every item of every row in use must fit.
    auto expectAllFit = [](const PeqBandEditor& peq, const std::string& where) {
        for (int row = 0; row < peq.ChannelNumber(); ++row) {
            const DropDownList* list = peq.PeqType(row);
            for (int i = 0; i < list->count(); ++i)
                EXPECT_LE(list->TextWidth(list->itemText(i)), list->TextRoom())
                    << where << ", row " << row << ": \"" << list->itemText(i).toStdString() << "\" in a list "
                    << list->width() << " wide";
        }
    };
    auto setLanguage = [](auto& peq, const QStringList& names) {
        if (names.isEmpty())
            return;
        for (int i = 0; i < names.size(); ++i)
            peq.SetEqTypeString(names[i], i);
        peq.SetBypassString(QStringLiteral("Bypass"));
        peq.ChangeLanguage();
    };

    for (const auto& [editor, size] : sizes) {
        for (const auto& [language, names] : languages) {
            // The language set after the first layout, and again before one.
            TMyPEQAllpassBandPassStop peq;
            peq.resize(size);
            peq.SetUpdownVisable(false);
            peq.SetChannelNumber(5);
            peq.RePaint();
            setLanguage(peq, names);
            expectAllFit(peq, std::string(editor) + " " + language);

            TMyPEQAllpassBandPassStop early;
            early.SetUpdownVisable(false);
            early.SetChannelNumber(5);
            setLanguage(early, names);
            early.resize(size);
            early.RePaint();
            expectAllFit(early, std::string(editor) + " " + language + ", language first");
        }
    }

    // The editors as they are made.
    for (const auto& [language, names] : languages) {
        TMyPEQAllpassBandPassStop made;
        setLanguage(made, names);
        expectAllFit(made, std::string("490 x 420 ") + language);
        TMyPEQGain gain;
        // The gain editor receives only the first five names, one for each type it has.
        setLanguage(gain, names.mid(0, 5));
        expectAllFit(gain, std::string("gain editor ") + language);
    }
    // The older editor keeps its built-in names.
    TMyPEQ older;
    expectAllFit(older, "older editor");
}
