/*
 * Drives the four confirmation dialogs through one table of cases against a FakeDialogHost. It
 * checks their texts, what OK carries out, and that every way of closing acts as Cancel. Each
 * ConfirmCase names a dialog's factory, its child widget names, its language keys, and the host
 * calls expected after OK and after a cancel. The host's calls list records main-window services
 * in order, so comparing it with okCalls or cancelCalls checks both which actions ran and their
 * sequence. A few single-dialog tests check the order of the quit steps, the non-modal quit show
 * and when the reset calls run.
 */
#include "FakeDialogHost.h"
#include "KeyInput.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FMatrixClear.h"
#include "dialogs/FPeqRst.h"
#include "resources/LanguageTable.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Calls = std::vector<std::string>;

// One row of the dialog table; the const char* fields point at string literals in kCases, so they
// outlive every test.
struct ConfirmCase
{
    const char* name;
    // Builds a fresh dialog bound to the given host, so each loop pass starts with its own dialog
    // and an empty record of calls.
    std::function<std::unique_ptr<TConfirmForm>(FakeDialogHost&)> make;
    // Object name of the QLabel that carries the message; it is found by name with findChild, so
    // it must match the dialog's widget name.
    const char* messageName;
    const char* cancelName;
    // Whether the dialog has an Image1 icon; the text test compares Image1's nullness with this.
    bool withIcon;
    const char* titleKey;
    const char* messageKey;
    const char* okKey;
    const char* cancelKey;
    // Host calls expected, in this order, after a single OK click.
    Calls okCalls;
    // True when OK hides and accepts the dialog; the exit row is false because that dialog stays
    // shown while the main window closes.
    bool okCloses;
    // What Cancel (and every other way of closing) leaves of the quit flag.
    Calls cancelCalls;
};

// Turns a dialog type into a factory for the case table, so dialogs of different types share one
// make signature that returns the common TConfirmForm base.
template <class T>
std::function<std::unique_ptr<TConfirmForm>(FakeDialogHost&)> Maker()
{
    return [](FakeDialogHost& host) { return std::make_unique<T>(host); };
}

// Rows with empty cancelCalls expect the quit flag to stay true after a cancel, because
// EveryWayOfClosingIsCancel compares quitConfirmed with cancelCalls.empty(); only the exit row
// resets it.
const ConfirmCase kCases[] = {
    {"Exit", Maker<TfmExit>(), "lbExit", "btnCancel", true, "SID_INFO_TITLE", "SID_EXIT_QUIT", "SID_EXIT_OK",
     "SID_EXIT_CANCEL", {"SendLastWord", "SetQuitConfirmed(true)", "CloseMainWindow"}, false,
     {"SetQuitConfirmed(false)"}},
    {"Factory", Maker<TfmFactory>(), "lbMessage", "bnCancel", true, "SID_INFO_TITLE", "SID_FACTORY_DEFAULT",
     "SID_EXIT_OK", "SID_EXIT_CANCEL", {"StartFactoryDefault"}, true, {}},
    {"MatrixClear", Maker<TfmMatrixClear>(), "lbReset", "btnCancel", false, "SID_PEQRST", "SID_MATRIX_CLEAR_MSG",
     "SID_PEQRST_OK", "SID_PEQRST_CANCEL", {"ClearOutputMatrix"}, true, {}},
    {"PeqRst", Maker<TfmPeqRst>(), "lbReset", "btnCancel", false, "SID_PEQRST", "SID_PEQRST_RESET", "SID_PEQRST_OK",
     "SID_PEQRST_CANCEL", {"ShowChannelPeq(0)"}, true, {}},
};

// Returns null when no QPushButton has that object name, so callers guard with ASSERT_NE before
// dereferencing.
QPushButton* Button(QWidget& dlg, const char* name)
{
    return dlg.findChild<QPushButton*>(QLatin1String(name));
}

QLabel* Label(QWidget& dlg, const char* name)
{
    return dlg.findChild<QLabel*>(QLatin1String(name));
}

} // namespace

TEST(ConfirmDialogs, EachShowTakesItsTextsFromTheCurrentLanguage)
{
    for (const ConfirmCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeDialogHost host;
        host.texts.clear(); // every text is its key
        auto dlg = c.make(host);
        // Texts are read on show, not only at construction; the second show below depends on that.
        dlg->show();
        EXPECT_EQ(dlg->windowTitle(), QLatin1String(c.titleKey));
        ASSERT_NE(Label(*dlg, c.messageName), nullptr);
        EXPECT_EQ(Label(*dlg, c.messageName)->text(), QLatin1String(c.messageKey));
        EXPECT_EQ(dlg->btnOK->text(), QLatin1String(c.okKey));
        ASSERT_NE(Button(*dlg, c.cancelName), nullptr);
        EXPECT_EQ(Button(*dlg, c.cancelName)->text(), QLatin1String(c.cancelKey));
        // Image1 is null on dialogs without an icon, so comparing its nullness covers both kinds
        // of row.
        EXPECT_EQ(dlg->Image1 != nullptr, c.withIcon);
        EXPECT_NE(dlg->findChild<QGroupBox*>(QStringLiteral("GroupBox1")), nullptr);

        // A language change between two shows is picked up.
        dlg->hide();
        // Only the message key gets a real text; the title and buttons still show their keys.
        host.texts.insert(QLatin1String(c.messageKey), QStringLiteral("changed"));
        dlg->show();
        EXPECT_EQ(Label(*dlg, c.messageName)->text(), QStringLiteral("changed"));
        // Showing, hiding and relabelling must reach no host service.
        EXPECT_TRUE(host.calls.empty());
    }
}

TEST(ConfirmDialogs, EveryTextStandsInBothLanguages)
{
    for (const ConfirmCase& c : kCases) {
        // Streams the key into each failure message, so a failure names the missing key.
        for (const char* key : {c.titleKey, c.messageKey, c.okKey, c.cancelKey}) {
            EXPECT_TRUE(language::English().Contains(QLatin1String(key))) << key;
            EXPECT_TRUE(language::Simplified().Contains(QLatin1String(key))) << key;
        }
    }
}

TEST(ConfirmDialogs, OkCarriesOutTheActionOnce)
{
    for (const ConfirmCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeDialogHost host;
        auto dlg = c.make(host);
        dlg->show();
        // One OK click must produce exactly okCalls, with nothing repeated.
        dlg->btnOK->click();
        EXPECT_EQ(host.calls, c.okCalls);
        // Dialogs that close end hidden and accepted; the exit dialog must still be visible.
        EXPECT_EQ(dlg->isVisible(), !c.okCloses);
        if (c.okCloses) {
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
        }
    }
}

TEST(ConfirmDialogs, QuitOkReleasesTheUnitThenLetsTheWindowClose)
{
    FakeDialogHost host;
    TfmExit dlg(host);
    dlg.show();
    // onCall runs before the call is recorded, so this check sees the flag at the moment the main
    // window is asked to close; SetQuitConfirmed(true) must already have run.
    host.onCall = [&](const std::string& call) {
        if (call == "CloseMainWindow") {
            EXPECT_TRUE(host.quitConfirmed);
        }
    };
    dlg.btnOK->click();
    // Exactly one frame, stored by SendLastWord; its packed bytes are compared whole.
    ASSERT_EQ(host.frames.size(), 1u);
    EXPECT_EQ(host.frames[0].bytes, (ByteVector{0x10, 0x02, 0x00, 0x01, 0x01, 0x11, 0x10, 0x03, 0x10}));
    EXPECT_TRUE(host.frames[0].lastWord) << "not behind the queue, which the closing links drop";
    // The dialog stays: the closing main window ends the program.
    EXPECT_TRUE(dlg.isVisible());
}

TEST(ConfirmDialogs, ACloseRequestShowsTheQuitDialogOnceWithoutWaiting)
{
    FakeDialogHost host;
    host.texts.insert(QStringLiteral("SID_EXIT_QUIT"), QStringLiteral("first"));
    TfmExit dlg(host);
    // Shows non-modal and returns at once, so the test carries on while the dialog is up.
    dlg.ShowWithoutWaiting();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.isModal());
    EXPECT_EQ(dlg.lbExit->text(), QStringLiteral("first"));
    // Asked again while open: the same dialog, not shown anew.
    host.texts.insert(QStringLiteral("SID_EXIT_QUIT"), QStringLiteral("second"));
    // A second request while the dialog is visible keeps the first text, so the label is not
    // refreshed.
    dlg.ShowWithoutWaiting();
    EXPECT_EQ(dlg.lbExit->text(), QStringLiteral("first"));
    EXPECT_TRUE(host.calls.empty());
}

TEST(ConfirmDialogs, ResetsRunWithTheDialogOffTheScreen)
{
    FakeDialogHost host;
    TfmMatrixClear clear(host);
    TfmPeqRst peq(host);
    // Every recorded call checks that both dialogs are hidden, so each reset must run only after
    // its dialog has left the screen.
    host.onCall = [&](const std::string&) {
        EXPECT_FALSE(clear.isVisible());
        EXPECT_FALSE(peq.isVisible());
    };
    clear.show();
    clear.btnOK->click();
    // The channel is the reset button's Tag: Aux, Eff, an output.
    for (int channel : {24, 25, 33}) {
        // The channel set before show reaches ShowChannelPeq unchanged; for example, 24 yields
        // "ShowChannelPeq(24)".
        peq.SetChannel(channel);
        peq.show();
        peq.btnOK->click();
    }
    EXPECT_EQ(host.calls, (Calls{"ClearOutputMatrix", "ShowChannelPeq(24)", "ShowChannelPeq(25)", "ShowChannelPeq(33)"}));
}

// Cancel, Escape and the close box leave the same state: the dialog gone,
// nothing sent or carried out, and the quit not confirmed.
TEST(ConfirmDialogs, EveryWayOfClosingIsCancel)
{
    struct Way
    {
        const char* name;
        // Closes the dialog one way; only the Cancel way uses the button's name.
        std::function<void(TConfirmForm&, const char* cancelName)> close;
    };
    const Way ways[] = {
        {"Cancel", [](TConfirmForm& d, const char* cancel) { Button(d, cancel)->click(); }},
        {"Escape", [](TConfirmForm& d, const char*) { keys::Click(&d, Qt::Key_Escape); }},
        {"close box", [](TConfirmForm& d, const char*) { d.close(); }},
    };
    for (const ConfirmCase& c : kCases) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(c.name) + " by " + way.name);
            FakeDialogHost host;
            // Starts with the quit flag set, so a cancel that resets it shows up; the exit dialog
            // must drop it to false, and the others leave it true.
            host.quitConfirmed = true;
            auto dlg = c.make(host);
            dlg->show();
            way.close(*dlg, c.cancelName);
            EXPECT_FALSE(dlg->isVisible());
            // All three ways must end as Rejected, the Escape key and the close box included.
            EXPECT_EQ(dlg->result(), QDialog::Rejected);
            EXPECT_EQ(host.calls, c.cancelCalls);
            EXPECT_TRUE(host.frames.empty());
            EXPECT_EQ(host.quitConfirmed, c.cancelCalls.empty());
        }
    }
}
