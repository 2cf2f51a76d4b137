// The Matrix page on the real main window: cross-point clicks, the Aux rule,
// the column refresh, the clearing, the column pages and the gain boxes,
// driven with real input events; frames recorded by the fake link.
#include "MatrixFixture.h"

#include "dialogs/FMatrixClear.h"

#include <QPushButton>

namespace {
// Mask with only source bit s; kAux and kEff are the Aux and Eff source indices, and channel 24
// also holds the Aux bus's member mask.
constexpr std::uint32_t Bit(int s) { return std::uint32_t{1} << s; }
constexpr int kAux = 24, kEff = 25;
} // namespace

// Runs on the real main window; each test starts on the Matrix page with all 16 output masks empty
// and no Aux members.
class MatrixWindowTest : public MatrixFixture
{
protected:
    void SetUp() override
    {
        MatrixFixture::SetUp();
        StartOnTheMatrixPage();
        // From an empty matrix (the default image routes a few inputs).
        Fill([](LUnitControl& unit) {
            for (int channel = 26; channel <= 41; ++channel)
                unit.SetMatrix(channel, 0);
        });
        Members(0);
    }

    // Writes the Aux bus's member mask, then refreshes every column, since which Aux and member
    // cells are enabled is worked out per column from those members.
    void Members(std::uint16_t members)
    {
        Fill([&](LUnitControl& unit) { unit.SetMatrix(kAux, members); });
        for (int column = 0; column < 16; ++column)
            window->RefreshMatrixButtons(column);
    }

    // The last route-mask frame (code 0x3A), or an empty vector when none was sent.
    ByteVector LastMatrixFrame() const
    {
        const auto frames = SentOf(0x3A);
        return frames.empty() ? ByteVector{} : frames.back().frame;
    }
};

TEST_F(MatrixWindowTest, ACrossPointClickSendsOneMatrixFrameAndKeepsTheAuxRule)
{
    Members(0x0001); // In1 feeds the Aux bus

    ClickCell(0, 0);
    EXPECT_TRUE(Vr(0, 0)->Active());
    ASSERT_EQ(SentOf(0x3A).size(), 1u);
    // Layout: 10 02, two header bytes, a count (6 = code, channel and four mask bytes), 3A,
    // channel 1A (26, Out1), the mask low byte first (01 00 00 00 = In1), 10 03, then the XOR of
    // count through mask: 06 ^ 3A ^ 1A ^ 01 = 27.
    EXPECT_EQ(SentOf(0x3A)[0].frame, Hex({0x10, 0x02, 0x00, 0x01, 0x06, 0x3A, 0x1A, 0x01, 0x00, 0x00, 0x00, 0x10, 0x03, 0x27}));
    EXPECT_TRUE(SentOf(0x3A)[0].append);
    EXPECT_FALSE(CellEnabled(kAux, 0)) << "a member on: the Aux cell is disabled";
    EXPECT_EQ(Unit().GetMatrix(26), Bit(0));

    // Clicks the Aux button itself rather than through ClickCell, to show its disabled state
    // swallows the click.
    QTest::mouseClick(Vr(kAux, 0), Qt::LeftButton);
    EXPECT_EQ(SentOf(0x3A).size(), 1u) << "a disabled button takes no click";

    ClickCell(0, 0);
    EXPECT_FALSE(Vr(0, 0)->Active());
    EXPECT_TRUE(CellEnabled(kAux, 0));
    EXPECT_EQ(LastMatrixFrame(), Hex({0x10, 0x02, 0x00, 0x01, 0x06, 0x3A, 0x1A, 0x00, 0x00, 0x00, 0x00, 0x10, 0x03, 0x26}));

    // With a second member still on, the Aux cell stays disabled.
    Members(0x0003);
    ClickCell(0, 0);
    ClickCell(1, 0);
    ClickCell(0, 0);
    EXPECT_FALSE(CellEnabled(kAux, 0));
    ClickCell(1, 0);
    EXPECT_TRUE(CellEnabled(kAux, 0));

    // Non-members, a Dante input and the Eff never disable it.
    for (int source : {4, 16, kEff}) {
        ClickCell(source, 0);
        EXPECT_TRUE(Vr(source, 0)->Active());
        EXPECT_TRUE(CellEnabled(kAux, 0));
    }
    // With the two clicks before the members changed, these seven make the 9 frames counted next,
    // one per click, each with channel byte 0x1A.
    EXPECT_EQ(Unit().GetMatrix(26), Bit(4) | Bit(16) | Bit(kEff));

    // Each click one frame for the clicked output only, and no gain frame.
    EXPECT_EQ(SentOf(0x3A).size(), 9u);
    for (const auto& frame : SentOf(0x3A))
        EXPECT_EQ(frame.frame[6], 0x1A);
    EXPECT_TRUE(SentOf(0x65).empty());

    // A Dante output's column is clicked on its own page.
    ClickCell(17, 13);
    EXPECT_EQ(LastMatrixFrame()[6], 26 + 13);
    EXPECT_EQ(Unit().GetMatrix(26 + 13), Bit(17));
}

TEST_F(MatrixWindowTest, TheAuxSwitchedOnAndOffInAColumnWithMembers)
{
    Members(0x0003);
    ClickCell(kAux, 0);
    // The Aux alone in Out1: mask bytes 00 00 00 01 set bit 24, checked as 06 ^ 3A ^ 1A ^ 01 = 27.
    EXPECT_EQ(LastMatrixFrame(), Hex({0x10, 0x02, 0x00, 0x01, 0x06, 0x3A, 0x1A, 0x00, 0x00, 0x00, 0x01, 0x10, 0x03, 0x27}));
    EXPECT_FALSE(CellEnabled(0, 0));
    EXPECT_FALSE(CellEnabled(1, 0));

    ClickCell(4, 2); // In5, not a member, in Out3
    ClickCell(kAux, 2);
    // Out3 is channel 0x1C; mask 10 00 00 01 is In5 (bit 4) plus the Aux, checked as 06 ^ 3A ^ 1C
    // ^ 10 ^ 01 = 31.
    EXPECT_EQ(LastMatrixFrame(), Hex({0x10, 0x02, 0x00, 0x01, 0x06, 0x3A, 0x1C, 0x10, 0x00, 0x00, 0x01, 0x10, 0x03, 0x31}));
    for (int member : {0, 1}) {
        EXPECT_FALSE(Vr(member, 2)->Active());
        EXPECT_FALSE(CellEnabled(member, 2));
    }
    EXPECT_TRUE(CellEnabled(2, 2));
    EXPECT_TRUE(Vr(4, 2)->Active());

    // Switching the Aux off leaves only In5: the members stay off, since their bits went when the
    // Aux came on, but become clickable again.
    ClickCell(kAux, 2);
    EXPECT_EQ(Unit().GetMatrix(28), Bit(4));
    for (int member : {0, 1}) {
        EXPECT_FALSE(Vr(member, 2)->Active());
        EXPECT_TRUE(CellEnabled(member, 2));
    }

    // No members: the Aux changes no other cell.
    Members(0);
    ClickCell(kAux, 3);
    for (int source = 0; source < 24; ++source)
        EXPECT_TRUE(CellEnabled(source, 3));
}

TEST_F(MatrixWindowTest, RefreshShowsTheImageAndSendsNothing)
{
    Members(0x0001);
    Fill([](LUnitControl& unit) {
        unit.SetMatrix(26, Bit(kAux) | Bit(0) | Bit(3)); // Aux and its member, as a preset file may hold it
        unit.SetMatrix(27, Bit(0) | Bit(kEff));
    });
    // Frames from earlier steps are dropped, so the check below sees only what the refresh sends.
    log->sent.clear();
    window->RefreshMatrixButtons(0);
    window->RefreshMatrixButtons(1);
    EXPECT_TRUE(InputFrames().empty());
    EXPECT_EQ(Unit().GetMatrix(26), Bit(kAux) | Bit(0) | Bit(3)) << "refresh only reads the image";
    // The image's Aux bit hides its member In1 in Out1: the Aux shows on and enabled, In1 off and
    // disabled though its bit is set, non-member In4 on.
    EXPECT_TRUE(Vr(kAux, 0)->Active());
    EXPECT_TRUE(CellEnabled(kAux, 0));
    EXPECT_FALSE(Vr(0, 0)->Active());
    EXPECT_FALSE(CellEnabled(0, 0));
    EXPECT_TRUE(Vr(3, 0)->Active());
    // In Out2 the member In1 is on, so the Aux cell there is disabled.
    EXPECT_TRUE(Vr(0, 1)->Active());
    EXPECT_TRUE(Vr(kEff, 1)->Active());
    EXPECT_FALSE(CellEnabled(kAux, 1));

    // Switching that Aux off drops the hidden member: the unit never routes
    // In1 directly while its button shows off.
    ClickCell(kAux, 0);
    EXPECT_EQ(Unit().GetMatrix(26), Bit(3));
    // Byte 7 is the mask's low byte; 0x08 is In4 alone.
    EXPECT_EQ(LastMatrixFrame()[7], 0x08);
    EXPECT_FALSE(Vr(0, 0)->Active());
    EXPECT_TRUE(CellEnabled(0, 0));
}

TEST_F(MatrixWindowTest, ClearSendsEveryOutputsMaskAndLevelsAfterTheConfirmation)
{
    Members(0x0001);
    Fill([](LUnitControl& unit) {
        unit.SetMatrix(26, Bit(kAux) | Bit(2));
        unit.SetMatrix(41, Bit(20) | Bit(kEff));
        unit.SetMix(26, 2, 100);
        unit.SetMix(41, kEff, 0);
    });
    window->RefreshMatrixButtons(0);
    window->RefreshMatrixButtons(15);
    Fill([&](LUnitControl&) {
        // Arrow positions are level minus 280, so level 100 is -180 and level 0 the bottom, -280.
        Ud(2, 0)->SetPosition(100 - 280);
        Ud(kEff, 15)->SetPosition(-280);
    });
    Vr(kEff, 4)->setEnabled(false);
    Ed(kEff, 4)->setEnabled(false);
    Ud(kEff, 4)->setEnabled(false);

    // Cancel: nothing changes, nothing is sent.
    modal::SetDialogAnswer([](QDialog* dialog) {
        static_cast<TfmMatrixClear*>(dialog)->btnCancel->click();
        return 0;
    });
    QTest::mouseClick(window->Find<BmpButton>(QStringLiteral("rzbMatrixClear")), Qt::LeftButton);
    EXPECT_TRUE(InputFrames().empty());
    EXPECT_EQ(Unit().GetMatrix(26), Bit(kAux) | Bit(2));

    int shown = 0;
    // The answer runs while the dialog is open and clicks OK; shown proves the confirmation
    // appears once.
    modal::SetDialogAnswer([&](QDialog* dialog) {
        ++shown;
        EXPECT_EQ(dialog->objectName(), QStringLiteral("fmMatrixClear"));
        static_cast<TfmMatrixClear*>(dialog)->btnOK->click();
        return 1;
    });
    QTest::mouseClick(window->Find<BmpButton>(QStringLiteral("rzbMatrixClear")), Qt::LeftButton);
    EXPECT_EQ(shown, 1);

    const auto sent = InputFrames();
    // 16 outputs, each one mask frame and then 26 gain frames (one per source), make 16 × 27 =
    // 432, all appended.
    ASSERT_EQ(sent.size(), 432u);
    std::size_t k = 0;
    for (int channel = 26; channel <= 41; ++channel) {
        // The cleared mask is all zero, so the check byte is only 06 ^ 3A ^ channel.
        EXPECT_EQ(sent[k].frame, Hex({0x10, 0x02, 0x00, 0x01, 0x06, 0x3A, channel, 0, 0, 0, 0, 0x10, 0x03, 0x06 ^ 0x3A ^ channel}));
        EXPECT_TRUE(sent[k++].append);
        for (int source = 0; source < 26; ++source, ++k) {
            const ByteVector& f = sent[k].frame;
            ASSERT_EQ(f.size(), 13u);
            // Each gain frame carries code 65, the channel, the source and level 18 01, low byte
            // first: 0x0118 = 280, which is 0 dB.
            EXPECT_EQ(ByteVector(f.begin() + 5, f.begin() + 10), Hex({0x65, channel, source, 0x18, 0x01}));
            EXPECT_TRUE(sent[k].append);
        }
    }
    for (int column = 0; column < 16; ++column) {
        EXPECT_EQ(Unit().GetMatrix(26 + column), 0u);
        for (int source = 0; source < 26; ++source) {
            SCOPED_TRACE(testing::Message() << "cell " << source << "/" << column);
            // Level 280 is arrow position 0, shown as +0.0dB.
            EXPECT_EQ(Unit().GetMix(26 + column, source), 280);
            EXPECT_FALSE(Vr(source, column)->Active());
            EXPECT_EQ(Ud(source, column)->Position(), 0);
            EXPECT_EQ(Ed(source, column)->text(), QStringLiteral("+0.0dB"));
            if (!(source == kEff && column == 4)) {
                EXPECT_TRUE(CellEnabled(source, column));
            }
        }
    }
    EXPECT_FALSE(Vr(kEff, 4)->isEnabled()) << "the Eff cell's Enabled state is left alone";
    EXPECT_EQ(Unit().GetMatrix(kAux), 0x0001u) << "the buses' own masks stay";
}

TEST_F(MatrixWindowTest, PageButtonsSlideTheColumns)
{
    auto* columns = window->Find<QWidget>(QStringLiteral("plMatrixSliderOutput"));
    const std::pair<const char*, int> pages[] = {
        {"rzbMatrixSelEH", -992}, {"rzbMatrixSelIL", -1984}, {"rzbMatrixSelMP", -2976}, {"rzbMatrixSelAD", 0}};
    for (const auto& [name, left] : pages) {
        SCOPED_TRACE(name);
        QTest::mouseClick(window->Find<BmpButton>(QLatin1String(name)), Qt::LeftButton);
        EXPECT_EQ(columns->x(), left);
    }
    QTest::mouseClick(window->Find<BmpButton>(QStringLiteral("rzbMatrixSelIL")), Qt::LeftButton);
    // IL shows columns 8 to 11, so column 8's first cell is now on screen.
    EXPECT_TRUE(Vr(0, 8)->isVisible());
    EXPECT_TRUE(InputFrames().empty()) << "a page sends nothing";
}

TEST_F(MatrixWindowTest, TypingMinusSixAndEnterSendsOneGainFrame)
{
    ValueBox* box = Ed(0, 0);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-6"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(InputFrames().size(), 1u);
    // Count 5, code 65, channel 1A, source 0, level DC 00 (220 = 280 - 60), 10 03 and 05 ^ 65 ^ 1A
    // ^ 00 ^ DC ^ 00 = A6; unlike matrix frames it is not appended.
    EXPECT_EQ(InputFrames()[0].frame, Hex({0x10, 0x02, 0x00, 0x01, 0x05, 0x65, 0x1A, 0x00, 0xDC, 0x00, 0x10, 0x03, 0xA6}));
    EXPECT_FALSE(InputFrames()[0].append);
    EXPECT_EQ(box->text(), QStringLiteral("-6.0dB"));
    EXPECT_EQ(Ud(0, 0)->Position(), -60);
    EXPECT_EQ(Unit().GetMix(26, 0), 220);
    EXPECT_FALSE(Vr(0, 0)->Active()) << "the gain is sent with the cross-point off";

    // Leaving the box only tidies the text.
    Ed(1, 0)->setFocus();
    EXPECT_EQ(InputFrames().size(), 1u);
    // The value already shown sends nothing.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-6"));
    // Shift+Enter acts as Enter: the text is tidied back to -6.0dB, but the position is already
    // -60, so no frame goes out.
    QTest::keyClick(box, Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), QStringLiteral("-6.0dB"));
    EXPECT_EQ(InputFrames().size(), 1u);

    // Any other key does nothing.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-12"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), QStringLiteral("-12"));
}

TEST_F(MatrixWindowTest, RejectedAndUnreadableEntries)
{
    ValueBox* box = Ed(3, 1);
    ShowColumn(1);
    for (const char* typed : {"3x", "dB-6", "5.", "--3"}) {
        SCOPED_TRACE(typed);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(typed));
        // The caret is put at the start before Enter, so the check below shows the refusal moves
        // it to the end.
        box->setCursorPosition(0);
        QTest::keyClick(box, Qt::Key_Return);
        // A rejected entry puts back the box's current gain, here 0 dB, and sends nothing.
        EXPECT_EQ(box->text(), QStringLiteral("+0.0dB"));
        EXPECT_EQ(box->cursorPosition(), box->text().size()) << "the caret goes to the end";
    }
    EXPECT_TRUE(InputFrames().empty());

    // Below -20 dB a decimal that is no digit: a message, the text stays.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-25. "));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("'-25. ' is not a valid number."));
    EXPECT_EQ(box->text(), QStringLiteral("-25. "));
    EXPECT_TRUE(InputFrames().empty());

    // Column L reads typed gains as columns A-K do: "1,5" is 0 dB.
    ShowColumn(11);
    // The box starts at -10 dB, so reading "1,5" as 0 dB is a change and sends one frame.
    Fill([&](LUnitControl&) { Ud(0, 11)->SetPosition(-100); });
    ValueBox* dante = Ed(0, 11);
    dante->setFocus();
    dante->selectAll();
    QTest::keyClicks(dante, QStringLiteral("1,5"));
    QTest::keyClick(dante, Qt::Key_Return);
    EXPECT_EQ(dante->text(), QStringLiteral("+0.0dB"));
    ASSERT_EQ(InputFrames().size(), 1u);
    const ByteVector frame = InputFrames()[0].frame;
    // Channel 37 is 26 + 11 (column L), source 0, level 280.
    EXPECT_EQ(ByteVector(frame.begin() + 5, frame.begin() + 10), Hex({0x65, 37, 0, 0x18, 0x01}));
    EXPECT_EQ(messages.size(), 1u);

    // The refusal in the user's language.
    window->FLanguage = QStringLiteral("ChineseGB");
    dante->setFocus();
    dante->selectAll();
    QTest::keyClicks(dante, QStringLiteral("-25. "));
    QTest::keyClick(dante, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], QStringLiteral("“-25. ”不是有效的数值。"));
}

TEST_F(MatrixWindowTest, ArrowsStepTheGainAndStopAtTheEnds)
{
    UpDown* arrows = Ud(kAux, 0);
    // Points 3 px above the bottom and 2 px below the top hit the lower and the upper arrow.
    const QPoint down(arrows->width() / 2, arrows->height() - 3);
    const QPoint up(arrows->width() / 2, 2);

    Fill([&](LUnitControl&) { arrows->SetPosition(-200); });
    // One step down from -200 (-20 dB) is -201, a half-dB step: -20.5 dB and level 280 - 201 = 79,
    // sent as 4F 00.
    QTest::mouseClick(arrows, Qt::LeftButton, {}, down);
    ASSERT_EQ(InputFrames().size(), 1u);
    const ByteVector frame = InputFrames()[0].frame;
    EXPECT_EQ(ByteVector(frame.begin() + 5, frame.begin() + 10), Hex({0x65, 0x1A, kAux, 0x4F, 0x00}));
    EXPECT_EQ(Ed(kAux, 0)->text(), QStringLiteral("-20.5dB"));
    EXPECT_EQ(Unit().GetMix(26, kAux), 79);

    Fill([&](LUnitControl&) { arrows->SetPosition(-280); });
    // A down click at the bottom (-280) and an up click at the top (0) change nothing and send
    // nothing.
    QTest::mouseClick(arrows, Qt::LeftButton, {}, down);
    Fill([&](LUnitControl&) { arrows->SetPosition(0); });
    QTest::mouseClick(arrows, Qt::LeftButton, {}, up);
    EXPECT_EQ(InputFrames().size(), 1u);
    EXPECT_EQ(arrows->Position(), 0);
    EXPECT_EQ(Ed(kAux, 0)->text(), QStringLiteral("+0.0dB"));
}

TEST_F(MatrixWindowTest, NothingIsSentWhileControlsAreFilled)
{
    {
        // While the guard holds, arrow positions still update the text boxes but send no frame:
        // -201 reads -20.5 dB, -200 reads -20.0 dB.
        UpdatingGuard filling(window->FUpdatingControls);
        for (int column = 0; column < 16; ++column)
            Ud(5, column)->SetPosition(-201 + column);
        Unit().SetMatrix(30, Bit(5));
    }
    EXPECT_TRUE(InputFrames().empty());
    EXPECT_EQ(Ed(5, 0)->text(), QStringLiteral("-20.5dB"));
    EXPECT_EQ(Ed(5, 1)->text(), QStringLiteral("-20.0dB"));
    EXPECT_EQ(Unit().GetMix(26, 5), 280) << "the image writer stores the levels itself";
}
