/*
 * Checks CreateForms and the splash screen. The forms test records the class of the owner's newest
 * child each time the callback runs, so the made list shows the order of creation. It then checks
 * each Forms pointer for its class, owner, window flag and hidden state. The splash test covers
 * closing after its time-out once stepped to full, and closing when a watched main window is
 * shown, along with centring on its screen.
 */
#include "FakeDialogHost.h"
#include "dialogs/Forms.h"
#include "dialogs/SplashScreen.h"
#include "resources/LanguageTable.h"
#include "support/TestWait.h"

#include <QProgressBar>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using testsupport::waitUntil;

namespace {
// The program's forms after the main window, in the order it creates them.
const char* const kFormOrder[] = {
    "TfmHidData",     "TfmPeqRst",      "TfmAbout",        "TfmRs232Code",     "TfmRs232CodeEnglish",
    "TfmLockPassWord", "TfmLockSetup",  "TfmNetwork",      "TfmProcess",       "TfmInformation",
    "TfmExit",        "TfmMemo",        "TfmRecallPreset", "TfmChannelName",   "TfmStorePreset",
    "TfmFactory",     "TfmIdSelect",    "TfmTest",         "TfmLinkSel",       "TfmChNameList",
    "TfmStoreName",   "TfmNetworkSetup", "TfmCopy",        "TfmPhantomPotent", "TfmRvb",
    "TfmSubCtrl",     "TfmComp",        "TfmAutoMix",      "TfmCamera",        "TfmAec",
    "TfmRs232Cmd",    "TfmRs232CmdEnglish", "TfmGroupCtrl", "TfmMatrixClear",   "TForm1",
};
} // namespace

TEST(Forms, AllAreCreatedOnceHiddenInTheProgramsOrder)
{
    FakeDialogHost host;
    QWidget owner;
    std::vector<std::string> made;
    // The callback runs after each form is made; the newest child is last in owner.children(), so
    // its class name records what was just made, and an empty string marks a call with no child
    // yet.
    const Forms forms = CreateForms(host, &owner, [&] {
        const QObjectList& children = owner.children();
        made.push_back(children.isEmpty() ? "" : children.last()->metaObject()->className());
    });

    std::vector<std::string> expected(std::begin(kFormOrder), std::end(kFormOrder));
    // kFormOrder must list exactly Forms::kCount names, or the comparisons below would be off.
    ASSERT_EQ(int(expected.size()), Forms::kCount);
    // The name dialog is made before the preset lists that hold it.
    std::erase(expected, "TfmStoreName");
    // Moves TfmStoreName to just before TfmRecallPreset; the rest of the expected order follows
    // kFormOrder.
    expected.insert(std::find(expected.begin(), expected.end(), "TfmRecallPreset"), "TfmStoreName");
    EXPECT_EQ(made, expected);

    QObject* const pointers[] = {
        forms.fmHidData,      forms.fmPeqRst,       forms.fmAbout,        forms.fmRs232Code,
        forms.fmRs232CodeEnglish, forms.fmLockPassWord, forms.fmLockSetup, forms.fmNetwork,
        forms.fmProcess,      forms.fmInformation,  forms.fmExit,         forms.fmMemo,
        forms.fmRecallPreset, forms.fmChannelName,  forms.fmStorePreset,  forms.fmFactory,
        forms.fmIdSelect,     forms.fmTest,         forms.fmLinkSel,      forms.fmChNameList,
        forms.fmStoreName,    forms.fmNetworkSetup, forms.fmCopy,         forms.fmPhantomPotent,
        forms.fmRvb,          forms.fmSubCtrl,      forms.fmComp,         forms.fmAutoMix,
        forms.fmCamera,       forms.fmAec,          forms.fmRs232Cmd,     forms.fmRs232CmdEnglish,
        forms.fmGroupCtrl,    forms.fmMatrixClear,  forms.Form1,
    };
    ASSERT_EQ(std::size(pointers), std::size(kFormOrder));
    for (std::size_t i = 0; i < std::size(pointers); ++i) {
        ASSERT_NE(pointers[i], nullptr) << kFormOrder[i];
        EXPECT_STREQ(pointers[i]->metaObject()->className(), kFormOrder[i]);
        // Each form's parent is owner, which makes owner delete them when it goes.
        EXPECT_EQ(pointers[i]->parent(), &owner);
        auto* widget = qobject_cast<QWidget*>(pointers[i]);
        // Each form is a top-level window even though it has a parent.
        EXPECT_TRUE(widget->isWindow()) << kFormOrder[i];
        EXPECT_FALSE(widget->isVisible()) << kFormOrder[i];
    }
    // Owned by the owner: gone with it, without a double delete.
}

TEST(SplashScreen, ShowsWhileLoadingAndClosesByItself)
{
    {
        // Short time-out: once twelve steps fill the bar to 100, waitUntil must see the splash
        // hide by itself.
        TSplashScreen splash(20);
        splash.Start();
        EXPECT_TRUE(splash.isVisible());
        for (int i = 0; i < 12; ++i)
            splash.Step();
        EXPECT_EQ(splash.pbLoading->value(), 100);
        EXPECT_TRUE(waitUntil([&] { return !splash.isVisible(); }));
    }
    {
        // Long time-out: the main window's show closes it.
        TSplashScreen splash(60000);
        QWidget mainWindow;
        splash.CloseOnShowOf(&mainWindow);
        splash.Start();
        splash.Step();
        // A single step moves the bar from 0 to kStep.
        EXPECT_EQ(splash.pbLoading->value(), TSplashScreen::kStep);
        EXPECT_TRUE(splash.isVisible());
        const QRect screen = splash.screen()->geometry();
        const QRect frame = splash.frameGeometry();
        // The expected top-left centres the frame on its screen; for example, a screen 1920 wide
        // at x 0 with a frame 400 wide gives x = (1920 - 400) / 2 = 760.
        EXPECT_EQ(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                          screen.y() + (screen.height() - frame.height()) / 2));
        mainWindow.show();
        // Checked right after show, so the splash must hide at once, without any event wait.
        EXPECT_FALSE(splash.isVisible());
    }
}
