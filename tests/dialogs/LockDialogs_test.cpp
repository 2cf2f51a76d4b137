/*
 * Checks the lock and unlock password dialogs against a fake host that records frames, disconnects
 * and messages. The lock dialog offers 9461 at each show, sends the typed password on OK and goes
 * offline when its close timer fires. The unlock dialog sends the typed password in upper case and
 * zero padded, then polls tmCheck for a verdict set through SetUnlockResult. A verdict of 0 shows
 * an error and clears the box; 1 starts tmCmd, which sends one frame and closes. Thirty-one ticks
 * without a verdict time out and disconnect. Most tests call the timer slots by hand to step
 * through ticks; two let the real timers run.
 */
#include "FakeDialogHost.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FLockSetup.h"
#include "support/TestWait.h"

#include <QLineEdit>
#include <QPushButton>
#include "KeyInput.h"
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Packs a command with the given code and payload, so expectations need not spell out the framing
// bytes.
ByteVector Frame(std::uint8_t code, ByteVector payload)
{
    LCmd cmd(1, code);
    cmd.SetPayload(std::move(payload));
    return cmd.Pack();
}

using LockSetup = ::testing::Test;

TEST_F(LockSetup, OkSendsTheOfferedPasswordThenGoesOffline)
{
    FakeDialogHost host;
    TfmLockSetup dlg(host);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Lock Setting");
    EXPECT_EQ(dlg.edName->text(), "9461");
    // Return in the box acts as OK.
    keys::Click(dlg.edName, Qt::Key_Return);
    ASSERT_EQ(host.frames.size(), 1u);
    EXPECT_EQ(host.frames[0].bytes, (ByteVector{0x10, 0x02, 0x00, 0x01, 0x05, 0x2F, 0x39, 0x34, 0x36, 0x31, 0x10, 0x03, 0x20}));
    EXPECT_TRUE(host.frames[0].append);
    // OK starts the close timer and sends one appended frame; the disconnect waits for the timer.
    EXPECT_TRUE(dlg.tmClose->isActive());
    EXPECT_EQ(host.disconnects, 0);
    // Calling the timer slot by hand fires the close at once.
    dlg.tmCloseTimer();
    EXPECT_EQ(host.disconnects, 1);
    EXPECT_FALSE(dlg.isVisible());
}

// The new password is seen as it will lock the unit: a slip shows before Set.
TEST_F(LockSetup, TheBoxShowsThePasswordInClearAndOffers9461AtEveryShow)
{
    FakeDialogHost host;
    TfmLockSetup dlg(host);
    dlg.show();
    EXPECT_EQ(dlg.edName->displayText(), "9461");
    keys::Type(dlg.edName, "xy7"); // replaces the selected offer
    EXPECT_EQ(dlg.edName->displayText(), "XY7");
    dlg.btnOK->click();
    // The three typed characters go out followed by one zero.
    EXPECT_EQ(host.frames.at(0).bytes, Frame(0x2F, {'X', 'Y', '7', 0}));
    dlg.tmCloseTimer();
    dlg.show();
    // The next show offers 9461 again instead of the last password.
    EXPECT_EQ(dlg.edName->displayText(), "9461");
    dlg.btnExit->click();
    // Exit sends nothing further.
    EXPECT_EQ(host.frames.size(), 1u);
}

TEST_F(LockSetup, ExitSendsNothing)
{
    FakeDialogHost host;
    TfmLockSetup dlg(host);
    dlg.show();
    dlg.btnExit->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(host.frames.empty());
    EXPECT_EQ(host.disconnects, 0);
}

struct Unlock : ::testing::Test
{
    FakeDialogHost host;
    TfmLockPassWord dlg{host};

    // Shows the dialog, types the text as key presses and submits it with Return.
    void Submit(const char* typed)
    {
        dlg.show();
        keys::Type(dlg.edName, typed);
        keys::Click(dlg.edName, Qt::Key_Return);
    }
};

TEST_F(Unlock, TheBoxStartsEmptyAndMaskedAndAnEmptyBoxIsNotSubmitted)
{
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "UnLock Setting");
    EXPECT_TRUE(dlg.edName->text().isEmpty());
    EXPECT_EQ(dlg.edName->echoMode(), QLineEdit::Password);
    dlg.btnOK->click();
    EXPECT_TRUE(host.frames.empty());
    // An empty box sends nothing and starts no poll.
    EXPECT_FALSE(dlg.tmCheck->isActive());
}

TEST_F(Unlock, TypedPasswordIsSentUpperCaseAndZeroPadded)
{
    Submit("ab1");
    ASSERT_EQ(host.frames.size(), 1u);
    // The payload is a leading zero, the upper-case characters, then a trailing zero.
    EXPECT_EQ(host.frames[0].bytes, Frame(0x2D, {0, 'A', 'B', '1', 0}));
    EXPECT_TRUE(host.frames[0].append);
    EXPECT_TRUE(dlg.tmCheck->isActive());
    // The result stays kAwaiting until SetUnlockResult gives a verdict.
    EXPECT_EQ(dlg.UnlockResult(), TfmLockPassWord::kAwaiting);
}

TEST_F(Unlock, VerdictsActOnTheNextTick)
{
    Submit("1234");
    dlg.tmCheckTimer(); // no verdict yet: polls on
    EXPECT_TRUE(dlg.tmCheck->isActive());
    dlg.SetUnlockResult(0);
    dlg.tmCheckTimer();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Password Error!!");
    EXPECT_TRUE(host.messages[0].information);
    // Verdict 0 shows the error as information, clears the box, stops polling and leaves the
    // dialog open for another try.
    EXPECT_TRUE(dlg.edName->text().isEmpty());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.tmCheck->isActive());

    keys::Type(dlg.edName, "5678");
    dlg.btnOK->click();
    dlg.SetUnlockResult(1);
    dlg.tmCheckTimer();
    EXPECT_TRUE(dlg.tmCmd->isActive());
    dlg.tmCmdTimer();
    // Verdict 1 starts tmCmd. Its tick sends code 0x22 without append and closes, with no message
    // and no disconnect.
    EXPECT_EQ(host.frames.back().bytes, Frame(0x22, {}));
    EXPECT_FALSE(host.frames.back().append);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.disconnects, 0);
}

TEST_F(Unlock, NoVerdictTimesOutOnTheThirtyFirstTick)
{
    Submit("1234");
    for (int i = 0; i < 30; ++i)
        dlg.tmCheckTimer();
    // Thirty ticks without a verdict keep polling and show nothing.
    EXPECT_TRUE(dlg.tmCheck->isActive());
    EXPECT_TRUE(host.messages.empty());
    dlg.tmCheckTimer();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Check Time Out!");
    EXPECT_FALSE(host.messages[0].information);
    // The 31st tick shows a non-information timeout, sends code 0x11 appended, disconnects and
    // closes.
    EXPECT_EQ(host.frames.back().bytes, Frame(0x11, {}));
    EXPECT_TRUE(host.frames.back().append);
    EXPECT_EQ(host.disconnects, 1);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Unlock, AVerdictBeforeTheLastTickIsActedOn)
{
    Submit("1234");
    for (int i = 0; i < 30; ++i)
        dlg.tmCheckTimer();
    dlg.SetUnlockResult(1);
    // A verdict that arrives before the 31st tick is acted on instead of timing out.
    dlg.tmCheckTimer();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(dlg.tmCmd->isActive());
}

TEST_F(Unlock, OkAgainWhileWaitingRestartsTheCount)
{
    Submit("1234");
    for (int i = 0; i < 20; ++i)
        dlg.tmCheckTimer();
    dlg.btnOK->click();
    // OK while waiting resends the password and resets the count to zero, so 30 more ticks still
    // do not time out.
    EXPECT_EQ(dlg.PollCount(), 0);
    EXPECT_EQ(host.frames.size(), 2u);
    for (int i = 0; i < 30; ++i)
        dlg.tmCheckTimer();
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Unlock, TheTimersCarryAnAcceptedPasswordOnToTheSlotRequest)
{
    Submit("1234");
    dlg.SetUnlockResult(1);
    // Real timers, run through waitUntil, carry the accepted password on to the 0x22 request.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dlg.isVisible(); }));
    EXPECT_EQ(host.frames.back().bytes, Frame(0x22, {}));
    EXPECT_EQ(host.disconnects, 0);
}

TEST_F(LockSetup, ItsTimerClosesTheDialogAndGoesOffline)
{
    FakeDialogHost host;
    TfmLockSetup dlg(host);
    dlg.show();
    dlg.btnOK->click();
    // The real close timer closes the dialog and disconnects once.
    ASSERT_TRUE(testsupport::waitUntil([&] { return host.disconnects == 1; }));
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Unlock, CancelReleasesTheUnitAndEndsThePoll)
{
    Submit("1234");
    dlg.bnCancel->click();
    // Cancel sends 0x11, disconnects and stops both timers.
    EXPECT_EQ(host.frames.back().bytes, Frame(0x11, {}));
    EXPECT_EQ(host.disconnects, 1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.tmCheck->isActive());
    EXPECT_FALSE(dlg.tmCmd->isActive());

    // Escape takes the same path.
    dlg.show();
    // Escape leads to a second disconnect, so it takes the same path as Cancel.
    keys::Click(&dlg, Qt::Key_Escape);
    EXPECT_EQ(host.disconnects, 2);
}

} // namespace
