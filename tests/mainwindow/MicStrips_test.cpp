// Line/microphone, preamplifier steps, phantom power and feedback
// suppression: the frames SendCmd hands over and the strips' states.
#include "StripFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace {
// Codes that SentOf filters the sent frames by. Each frame it returns holds the channel first and
// the value second. For example, {3, 1} is channel D switched to Mic, since the letters count from
// A as 0.
constexpr std::uint8_t kMic = 0x55, kPhantom = 0x56, kFbq = 0x61;
} // namespace

class MicStripsTest : public StripFixture
{
protected:
    // Every test here starts online, so a click on a strip yields frames that SentOf and
    // ChannelsOf can see.
    void SetUp() override
    {
        StripFixture::SetUp();
        StartOnline();
    }
};

// The first click turns D to Mic at "0 dB", sent as value 1. The list's dB figure is one less than
// the value sent, which later tests rely on too.
TEST_F(MicStripsTest, GainPageSwitchToMicrophoneAndBackToLine)
{
    BmpButton* line = Button(QStringLiteral("rzbLineBackupInD"));
    ComboBox* combo = Combo(QStringLiteral("rzcLineBackupInD"));
    UpDown* arrows = Arrows(QStringLiteral("udLineBackupInD"));
    BmpButton* phantom = Button(QStringLiteral("rzbPhantomBackupInD"));

    UserClick(line);
    EXPECT_EQ(line->Caption(), QStringLiteral("Mic"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("0 dB"));
    EXPECT_TRUE(combo->isEnabled() && arrows->isEnabled() && phantom->isEnabled());
    EXPECT_EQ(SentOf(kMic), (std::vector<ByteVector>{{3, 1}}));

    UserClick(phantom);
    ASSERT_TRUE(phantom->Down());
    // Clearing the log first makes the checks below see only what the switch back to Line sends.
    // That is one kMic frame with 0 and no phantom frame, although the phantom button goes up and
    // the unit's copy turns phantom off.
    log->sent.clear();
    UserClick(line);
    EXPECT_EQ(line->Caption(), QStringLiteral("Line"));
    EXPECT_FALSE(combo->isEnabled() || arrows->isEnabled() || phantom->isEnabled());
    EXPECT_FALSE(phantom->Down());
    EXPECT_EQ(SentOf(kMic), (std::vector<ByteVector>{{3, 0}}));
    EXPECT_TRUE(SentOf(kPhantom).empty());
    EXPECT_FALSE(Unit().GetPhantom(3));
    EXPECT_FALSE(window->IsUpdatingControls());
}

TEST_F(MicStripsTest, PreamplifierStepsAndTheirEnds)
{
    // E is channel 4. It is switched to Mic before the log is cleared, so only the steps are
    // counted.
    UserClick(Button(QStringLiteral("rzbLineBackupInE")));
    ComboBox* combo = Combo(QStringLiteral("rzcLineBackupInE"));
    UpDown* arrows = Arrows(QStringLiteral("udLineBackupInE"));
    log->sent.clear();

    // From "0 dB": up is 1 dB more, down at the end sends 0 dB again.
    arrows->Click(UpDown::TUDBtnType::btNext);
    EXPECT_EQ(combo->currentText(), QStringLiteral("1 dB"));
    // Worked trace: from 0 dB one step up sends 2. The first step down sends 1, and the second,
    // already at the floor, sends 1 again.
    arrows->Click(UpDown::TUDBtnType::btPrev);
    arrows->Click(UpDown::TUDBtnType::btPrev);
    EXPECT_EQ(combo->currentText(), QStringLiteral("0 dB"));
    EXPECT_EQ(SentOf(kMic), (std::vector<ByteVector>{{4, 2}, {4, 1}, {4, 1}}));

    // At "50dB" a further step up sends 51 again, however often it is asked.
    log->sent.clear();
    // Fifty-two steps up from 0 dB: step 50 reaches "50dB" and sends 51 (sent[49]). Steps 51 and
    // 52 send 51 again, so every click yields a frame even when the level no longer moves.
    for (int i = 0; i < 52; ++i)
        arrows->Click(UpDown::TUDBtnType::btNext);
    EXPECT_EQ(combo->currentText(), QStringLiteral("50dB"));
    const auto sent = SentOf(kMic);
    ASSERT_EQ(sent.size(), 52u);
    EXPECT_EQ(sent[49], (ByteVector{4, 51}));
    EXPECT_EQ(sent[51], (ByteVector{4, 51}));
    EXPECT_EQ(Unit().GetMicGain(4), 51);
}

TEST_F(MicStripsTest, LinkedStepSendsForTheChannelThenTheOtherMembers)
{
    // The link setup groups A, B and C, as the checks below against D show.
    LinkWords({{0, 0x0007}, {1, 0}, {2, 0}});
    OpenPage(QStringLiteral("rzbMenuInB"));
    UserClick(Button(QStringLiteral("rzbLineInA")));
    // The Mic switch made on channel B's page goes out for B (1) first, then for the other members
    // 0 and 2.
    EXPECT_EQ(ChannelsOf(kMic), (std::vector<int>{1, 0, 2}));
    log->sent.clear();

    Arrows(QStringLiteral("udLineInA"))->Click(UpDown::TUDBtnType::btNext);

    // One step up sends value 2 in the same member order. Each member's strip on the gain page
    // then reads "1 dB" and is switched to Mic, while D, outside the group, stays up.
    EXPECT_EQ(SentOf(kMic), (std::vector<ByteVector>{{1, 2}, {0, 2}, {2, 2}}));
    for (const char* x : {"A", "B", "C"}) {
        EXPECT_EQ(Combo(QStringLiteral("rzcLineBackupIn") + QLatin1String(x))->currentText(), QStringLiteral("1 dB")) << x;
        EXPECT_TRUE(Button(QStringLiteral("rzbLineBackupIn") + QLatin1String(x))->Down()) << x;
    }
    EXPECT_EQ(Combo(QStringLiteral("rzcLineInA"))->currentText(), QStringLiteral("1 dB"));
    EXPECT_FALSE(Button(QStringLiteral("rzbLineBackupInD"))->Down());
}

TEST_F(MicStripsTest, ChannelPageSwitchCopiesItsStateToTheGainPage)
{
    OpenPage(QStringLiteral("rzbMenuInF"));
    log->sent.clear();
    UserClick(Button(QStringLiteral("rzbLineInA")));
    UserClick(Button(QStringLiteral("rzbPhantomInA")));

    // The channel page's Mic and phantom buttons also set F's strip on the gain page: down,
    // captioned "Mic", list enabled and phantom down.
    EXPECT_TRUE(Button(QStringLiteral("rzbLineBackupInF"))->Down());
    EXPECT_EQ(Button(QStringLiteral("rzbLineBackupInF"))->Caption(), QStringLiteral("Mic"));
    EXPECT_TRUE(Combo(QStringLiteral("rzcLineBackupInF"))->isEnabled());
    EXPECT_TRUE(Button(QStringLiteral("rzbPhantomBackupInF"))->Down());
    EXPECT_EQ(SentOf(kMic), (std::vector<ByteVector>{{5, 1}}));
    // Unlinked: the channel's own command, then the group's (itself).
    EXPECT_EQ(SentOf(kPhantom), (std::vector<ByteVector>{{5, 1}, {5, 1}}));
    EXPECT_TRUE(Unit().GetPhantom(5));
}

TEST_F(MicStripsTest, FeedbackSuppressionGoesToTheGroupMaster)
{
    LinkWords({{0, 0x0007}, {1, 0}, {2, 0}});
    OpenPage(QStringLiteral("rzbMenuInC"));
    // Opening channel C's page of the A-to-C group leaves the edit channel at 0.
    ASSERT_EQ(window->EditChannel(), 0);
    log->sent.clear();

    UserClick(Button(QStringLiteral("rzbFbtLevel3InA")));

    // The level-3 button sends one frame, for channel 0 only. Yet the unit's copy holds level 3
    // for all three members and stays 0 for D.
    EXPECT_EQ(SentOf(kFbq), (std::vector<ByteVector>{{0, 3}}));
    for (int c : {0, 1, 2})
        EXPECT_EQ(Unit().GetFbqLevel(c), 3) << c;
    EXPECT_EQ(Unit().GetFbqLevel(3), 0);
}

TEST_F(MicStripsTest, TheWheelLeavesEveryLevelListAlone)
{
    for (const char* name : {"rzcLineInA", "rzcLineBackupInB", "rzcLineBackupInK"}) {
        ComboBox* combo = Combo(QLatin1String(name));
        // The list is enabled by hand so that a list disabled in Line mode also meets the wheel.
        combo->setEnabled(true);
        const int before = combo->ItemIndex();
        // A delta of 120 is one notch up.
        QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        EXPECT_EQ(combo->ItemIndex(), before) << name;
    }
    // The wheel also sends no kMic frame.
    EXPECT_TRUE(SentOf(kMic).empty());
}

// The lists only show the preamplifier level: keys, the wheel, a click and the
// drop-down pick nothing, so the next step goes on from the level the unit has.
TEST_F(MicStripsTest, TheUserPicksNoLevelFromTheLists)
{
    // The window must be shown and exposed so that key, mouse and popup events reach the lists.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const struct {
        const char* page;  // page to open first, or null
        const char* line;
        const char* combo;
        const char* arrows;
        int channel;
    } surfaces[] = {{nullptr, "rzbLineBackupInK", "rzcLineBackupInK", "udLineBackupInK", 10},
                    {nullptr, "rzbLineBackupInC", "rzcLineBackupInC", "udLineBackupInC", 2},
                    {"rzbMenuInB", "rzbLineInA", "rzcLineInA", "udLineInA", 1}};
    for (const auto& s : surfaces) {
        SCOPED_TRACE(s.combo);
        if (s.page)
            OpenPage(QLatin1String(s.page));
        UserClick(Button(QLatin1String(s.line)));
        ComboBox* combo = Combo(QLatin1String(s.combo));
        ASSERT_TRUE(combo->isEnabled());
        ASSERT_EQ(combo->currentText(), QStringLiteral("0 dB"));
        log->sent.clear();

        combo->setFocus();
        // These keys move a plain combo box, and the digits would jump to a matching item.
        // Alt+Down, F4 and Space can open the popup, which hidePopup closes if it did.
        for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End, Qt::Key_4, Qt::Key_1})
            QTest::keyClick(combo, Qt::Key(key));
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(combo, Qt::Key_F4);
        QTest::keyClick(combo, Qt::Key_Space);
        EXPECT_EQ(combo->currentText().toStdString(), "0 dB") << "keys";
        combo->hidePopup();

        // One notch each way.
        for (int delta : {120, -120}) {
            QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
        }
        EXPECT_EQ(combo->currentText().toStdString(), "0 dB") << "wheel";

        QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
        EXPECT_FALSE(combo->view()->isVisible()) << "drop-down";
        // If the drop-down did open, clicking its tenth row makes a wrong pick show in the text
        // check as well as in the visibility check.
        if (combo->view()->isVisible()) {
            QAbstractItemView* view = combo->view();
            const QPoint item = view->visualRect(view->model()->index(9, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
            combo->hidePopup();
        }
        EXPECT_EQ(combo->currentText().toStdString(), "0 dB") << "click";
        EXPECT_TRUE(combo->isEnabled());

        // One step from the unit's 0 dB sends value 2 for that channel and the list reads "1 dB".
        // This shows that none of the attempts above moved the level the arrows start from.
        Arrows(QLatin1String(s.arrows))->Click(UpDown::TUDBtnType::btNext);
        EXPECT_EQ(SentOf(kMic), (std::vector<ByteVector>{{std::uint8_t(s.channel), 2}}));
        EXPECT_EQ(combo->currentText().toStdString(), "1 dB");
        EXPECT_EQ(Unit().GetMicGain(s.channel), 2);
    }
}
