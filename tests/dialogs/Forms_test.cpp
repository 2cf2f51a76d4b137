#include "FakeDialogHost.h"
#include "dialogs/Forms.h"
#include "dialogs/SplashScreen.h"
#include "resources/LanguageTable.h"
#include "support/TestWait.h"

#include <QProgressBar>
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
    "TfmRs232Cmd",    "TfmRs232CmdEnglish", "TfmGroupCtrl", "TfmMatrixClear",
};
} // namespace

TEST(Forms, AllAreCreatedOnceHiddenInTheProgramsOrder)
{
    FakeDialogHost host;
    QWidget owner;
    std::vector<std::string> made;
    const Forms forms = CreateForms(host, &owner, [&] {
        const QObjectList& children = owner.children();
        made.push_back(children.isEmpty() ? "" : children.last()->metaObject()->className());
    });

    std::vector<std::string> expected(std::begin(kFormOrder), std::end(kFormOrder));
    ASSERT_EQ(int(expected.size()), Forms::kCount);
    // The name dialog is made before the preset lists that hold it.
    std::erase(expected, "TfmStoreName");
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
        forms.fmGroupCtrl,    forms.fmMatrixClear,
    };
    ASSERT_EQ(std::size(pointers), std::size(kFormOrder));
    for (std::size_t i = 0; i < std::size(pointers); ++i) {
        ASSERT_NE(pointers[i], nullptr) << kFormOrder[i];
        EXPECT_STREQ(pointers[i]->metaObject()->className(), kFormOrder[i]);
        EXPECT_EQ(pointers[i]->parent(), &owner);
        auto* widget = qobject_cast<QWidget*>(pointers[i]);
        EXPECT_TRUE(widget->isWindow()) << kFormOrder[i];
        EXPECT_FALSE(widget->isVisible()) << kFormOrder[i];
    }
    // Owned by the owner: gone with it, without a double delete.
}

TEST(StandInForms, NameAndTitleInTheCurrentLanguage)
{
    FakeDialogHost host;
    host.texts.clear();
    QWidget owner;
    const Forms f = CreateForms(host, &owner);
    const std::pair<TStandInForm*, const char*> cases[] = {
        {f.fmChannelName, "SID_CH_NAME"},         {f.fmTest, "SID_TEST_TITLE"},
        {f.fmLinkSel, "SID_LINK_TITLE"},          {f.fmChNameList, "SID_CH_NAME_LIST"},
        {f.fmCopy, "SID_COPY_TITLE"},             {f.fmPhantomPotent, "Phantom and  Potentiometer Control"},
        {f.fmRvb, "SID_EFFECT_TITLE"},            {f.fmSubCtrl, "SID_SUB_CTRL_TITLE"},
        {f.fmComp, "SID_COMP_TITLE"},             {f.fmAutoMix, "SID_AUTOMIX_TITLE"},
        {f.fmCamera, "SID_CAMERA_TITLE"},         {f.fmAec, "SID_AEC_TITLE"},
        {f.fmGroupCtrl, "SID_GROUP_CTRL_TITLE"},
    };
    for (const auto& [form, title] : cases) {
        const QString className = QString::fromLatin1(form->metaObject()->className());
        SCOPED_TRACE(className.toStdString());
        EXPECT_EQ(form->objectName(), QStringLiteral("fm") + className.mid(3));
        form->show();
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(title));
        form->hide();
        if (QLatin1String(title).startsWith(QLatin1String("SID_"))) {
            EXPECT_TRUE(language::English().Contains(QLatin1String(title)));
            EXPECT_TRUE(language::Simplified().Contains(QLatin1String(title)));
        }
    }
}

TEST(StandInForms, KeepWhatTheMainWindowHandsThem)
{
    FakeDialogHost host;
    QWidget owner;
    const Forms f = CreateForms(host, &owner);

    // Automix levels show only while the automix is on.
    LAutoMixBlock block;
    block.ratio = 0;
    block.sampleTime = 26;
    f.fmAutoMix->SetAutoMixRecord(block);
    f.fmAutoMix->SetInputLevel(0, -5);
    EXPECT_EQ(f.fmAutoMix->Shown("pbLevelIn01"), -100);
    block.word4 = 1;
    f.fmAutoMix->SetAutoMixRecord(block);
    f.fmAutoMix->SetInputLevel(15, -5);
    f.fmAutoMix->SetInputLevel(16, -5); // no such input
    EXPECT_EQ(f.fmAutoMix->Shown("pbLevelIn16"), 15);
    EXPECT_FALSE(f.fmAutoMix->Shown("pbLevelIn17").isValid());
    f.fmAutoMix->SetInputWeight(2, 280);
    EXPECT_EQ(f.fmAutoMix->Shown("kbDuganWeightIn03"), 0);
    f.fmAutoMix->ShowDugan();
    EXPECT_EQ(f.fmAutoMix->Shown("rzbDuganAuto"), true);
    EXPECT_EQ(f.fmAutoMix->Shown("isDuganTime"), 26);

    // A camera LED lights only for an input chosen for tracking.
    LMixGateBlock camera;
    camera.inputMask = 0x0004;
    f.fmCamera->SetParams(camera);
    f.fmCamera->SetInputLed(2, true);
    f.fmCamera->SetInputLed(3, true);
    EXPECT_EQ(f.fmCamera->Shown("iledInC"), true);
    EXPECT_EQ(f.fmCamera->Shown("iledInD"), false);
    f.fmCamera->ShowCameraPosition(0);
    EXPECT_EQ(f.fmCamera->Shown("lbCameraPos"), QStringLiteral("None"));
    f.fmCamera->ShowCameraPosition(7);
    EXPECT_EQ(f.fmCamera->Shown("lbCameraPos"), QStringLiteral("In7"));

    LCompRecord comp;
    comp.threshold = 0;
    f.fmComp->ShowCompRecord(comp);
    EXPECT_EQ(f.fmComp->Shown("isThreshold"), -180);

    f.fmAec->ShowAecLevels(-3, 0, -60, 12);
    EXPECT_EQ(f.fmAec->Shown("lbMic0Level"), QStringLiteral("  -3 dB"));
    EXPECT_EQ(f.fmAec->Shown("pbAecLevelVcsOut"), 1); // -54 dB: one segment
    EXPECT_EQ(f.fmAec->Shown("pbAecLevelInput"), 7);  // -9 dB
    EXPECT_EQ(f.fmAec->Shown("pbAecLevelOutput"), 9);
    f.fmAec->ShowReadData(0xBEEF);
    EXPECT_EQ(f.fmAec->Shown("lbReadData"), QStringLiteral("beef"));

    f.fmTest->ShowTestSignal(3, 17);
    EXPECT_EQ(f.fmTest->Shown("rbSineWave"), true);
    EXPECT_EQ(f.fmTest->Shown("rbAnalogIn"), false);
    EXPECT_EQ(f.fmTest->Shown("cbSineFreq"), 17);

    f.fmRvb->SetEchoParams(0x00020001, 0x00040003);
    f.fmRvb->ShowFaders(55);
    EXPECT_EQ(f.fmRvb->Shown("isEchoGain"), 4);
    EXPECT_EQ(f.fmRvb->Shown("isEchoPreDelay"), 1);
    EXPECT_EQ(f.fmRvb->Shown("isEffectVol"), 55);

    // Records by index; an index out of range changes nothing.
    f.fmLinkSel->ShowLinkMask(41, 0x8001);
    f.fmLinkSel->ShowLinkMask(42, 0xFFFF);
    EXPECT_EQ(f.fmLinkSel->LinkMask(41), 0x8001);
    EXPECT_EQ(f.fmLinkSel->LinkMask(42), 0);
    f.fmGroupCtrl->SetGroupRecord(7, 0x12345678, 0x00FF);
    f.fmGroupCtrl->SetGroupRecord(8, 1, 1);
    EXPECT_EQ(f.fmGroupCtrl->GroupRecord(7), (std::pair<std::uint32_t, std::uint16_t>{0x12345678, 0x00FF}));
    f.fmSubCtrl->SetSubCtrlRecord(1, 0xABCD);
    f.fmSubCtrl->SetSubCtrlRecord(2, 1);
    EXPECT_EQ(f.fmSubCtrl->SubCtrlRecord(1), 0xABCDu);

    f.fmComp->SetUpdatingControls(true);
    EXPECT_TRUE(f.fmComp->IsUpdatingControls());
    f.fmComp->SetUpdatingControls(false);
    EXPECT_FALSE(f.fmComp->IsUpdatingControls());
}

TEST(SplashScreen, ShowsWhileLoadingAndClosesByItself)
{
    {
        TSplashScreen splash(20);
        splash.Start();
        EXPECT_TRUE(splash.isVisible());
        for (int i = 0; i < 12; ++i)
            splash.Step();
        EXPECT_EQ(splash.pbLoading->value(), 100);
        EXPECT_TRUE(waitUntil([&] { return !splash.isVisible(); }, 2000));
    }
    {
        // Long time-out: the main window's show closes it.
        TSplashScreen splash(60000);
        QWidget mainWindow;
        splash.CloseOnShowOf(&mainWindow);
        splash.Start();
        splash.Step();
        EXPECT_EQ(splash.pbLoading->value(), TSplashScreen::kStep);
        EXPECT_TRUE(splash.isVisible());
        mainWindow.show();
        EXPECT_FALSE(splash.isVisible());
    }
}
