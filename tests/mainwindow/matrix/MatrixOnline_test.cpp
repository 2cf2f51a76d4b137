// The Matrix page end to end: the editor over loopback TCP against the
// simulated unit, whose image follows the matrix commands.
#include "MatrixFixture.h"

#include "dialogs/FMatrixClear.h"
#include "support/SimUnit.h"

#include <QPushButton>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {
constexpr std::uint32_t Bit(int s) { return std::uint32_t{1} << s; }
} // namespace

class MatrixOnlineTest : public MatrixFixture
{
protected:
    SimUnit sim;

    void SetUp() override
    {
        MatrixFixture::SetUp();
        sim.AnswerAsTolven88();
        ASSERT_TRUE(sim.ListenTcp(0));
        TMainOptions options = Options();
        options.linkFactory = nullptr;
        options.loadPauseMs = 1;
        options.uploadSaveMs = 1;
        options.net.tcpPort = sim.TcpPort();
        Start(std::move(options));
        window->SetUnitIp({127, 0, 0, 1});
        window->resize(1125, 728);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::kMustHappenMs));
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(waitUntil([&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); }));
        QTest::mouseClick(window->Find<BmpButton>(QStringLiteral("rzbMenuMatrix")), Qt::LeftButton);
        for (int column = 0; column < 16; ++column)
            window->RefreshMatrixButtons(column);
    }

    void ClearThroughTheDialog()
    {
        // Only the clear question is answered with OK; any other box (the
        // scan dialog of a broken link) is cancelled and the checks tell.
        modal::SetDialogAnswer([](QDialog* dialog) {
            auto* clear = dynamic_cast<TfmMatrixClear*>(dialog);
            if (clear == nullptr)
                return 0;
            clear->btnOK->click();
            return 1;
        });
        QTest::mouseClick(window->Find<BmpButton>(QStringLiteral("rzbMatrixClear")), Qt::LeftButton);
    }

    // The level frames of one cell the unit has taken.
    int LevelsHeard(int channel, int source) const
    {
        int n = 0;
        for (const SimUnit::Request& r : sim.Requests())
            n += r.frame.size() > 8 && r.frame[5] == 0x65 && r.frame[6] == channel && r.frame[7] == source ? 1 : 0;
        return n;
    }

    // The unit holds what the editor holds and shows, for every output.
    bool UnitMatchesTheEditor()
    {
        for (int channel = 26; channel <= 41; ++channel) {
            if (sim.MatrixMask(channel) != Unit().GetMatrix(channel))
                return false;
            for (int source = 0; source < 26; ++source)
                if (sim.MixLevel(channel, source) != Unit().GetMix(channel, source))
                    return false;
        }
        return true;
    }
};

TEST_F(MatrixOnlineTest, RoutesAndGainsReachTheUnitAndClearingEmptiesIt)
{
    ClearThroughTheDialog();
    ASSERT_TRUE(waitUntil([&] { return UnitMatchesTheEditor(); }));
    EXPECT_EQ(sim.MatrixMask(26), 0u);
    EXPECT_EQ(sim.MixLevel(41, 25), 280);

    // Three sources into two outputs: In1 and In2 into Out1, the Eff into Dante 3.
    ClickCell(0, 0);
    ClickCell(1, 0);
    ClickCell(25, 10);
    // A gain typed, another stepped.
    ShowColumn(0);
    ValueBox* box = Ed(0, 0);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-6"));
    QTest::keyClick(box, Qt::Key_Return);
    UpDown* arrows = Ud(1, 0);
    const QPoint down(arrows->width() / 2, arrows->height() - 3);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, down);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, down);

    ASSERT_TRUE(waitUntil([&] { return sim.MatrixMask(36) == Bit(25) && sim.MixLevel(26, 1) == 278; }));
    ASSERT_TRUE(waitUntil([&] { return UnitMatchesTheEditor(); }));
    EXPECT_EQ(sim.MatrixMask(26), Bit(0) | Bit(1));
    EXPECT_EQ(sim.MixLevel(26, 0), 220);
    EXPECT_EQ(box->text(), QStringLiteral("-6.0dB"));
    EXPECT_EQ(Ed(1, 0)->text(), QStringLiteral("-0.2dB"));
    for (int column = 0; column < 16; ++column)
        for (int source = 0; source < 26; ++source)
            EXPECT_EQ(Vr(source, column)->Active(), (sim.MatrixMask(26 + column) & Bit(source)) != 0)
                << "cell " << source << "/" << column;

    ClearThroughTheDialog();
    ASSERT_TRUE(waitUntil([&] { return UnitMatchesTheEditor() && sim.MatrixMask(36) == 0; }));
    for (int channel = 26; channel <= 41; ++channel) {
        EXPECT_EQ(sim.MatrixMask(channel), 0u);
        for (int source = 0; source < 26; ++source)
            EXPECT_EQ(sim.MixLevel(channel, source), 280);
    }
}

// A cell's step waits in the queue of a stalled link, Clear queues its frames
// behind it, and the user steps the same cell again: that step must reach the
// unit after the clearing, as the editor shows it.
TEST_F(MatrixOnlineTest, AStepAfterAQueuedClearReachesTheUnitLast)
{
    ClearThroughTheDialog();
    ASSERT_TRUE(waitUntil([&] { return UnitMatchesTheEditor(); }));
    // Only the user's input goes out meanwhile: a level poll between the
    // steps would take the waiting step's place as the frame to collapse on.
    window->tmInLevelDet->stop();
    window->SetLinkTimeout(60000); // the held unit's silence is no failure
    ShowColumn(0);
    UpDown* arrows = Ud(1, 0);
    const QPoint down(arrows->width() / 2, arrows->height() - 3);
    sim.Hold(true);
    // One step goes out and waits for its answer, the next waits in the queue.
    QTest::mouseClick(arrows, Qt::LeftButton, {}, down);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, down);
    EXPECT_EQ(Ed(1, 0)->text(), QStringLiteral("-0.2dB"));
    ClearThroughTheDialog();
    QTest::mouseClick(arrows, Qt::LeftButton, {}, down);
    EXPECT_EQ(Ed(1, 0)->text(), QStringLiteral("-0.1dB"));
    sim.Hold(false);

    // Everything queued has arrived once the clearing's last frame has.
    ASSERT_TRUE(waitUntil([&] { return LevelsHeard(41, 25) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return UnitMatchesTheEditor(); }))
        << "the unit holds " << sim.MixLevel(26, 1) << ", the editor " << Unit().GetMix(26, 1);
    EXPECT_EQ(sim.MixLevel(26, 1), 279);
}
