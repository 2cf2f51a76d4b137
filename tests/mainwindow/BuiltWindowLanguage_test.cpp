/*
 * Builds the main window's controls and menu from the layout tables, attaches LanguageCaptions,
 * and checks that every caption finds a control and that triggering the language menu items
 * recaptions buttons, labels, menu items and the PEQ type list.
 */
#include "mainwindow/FixedLanguageHost.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "mainwindow/LanguageCaptions.h"
#include "mainwindow/LanguageHost.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/MenuItem.h"
#include "resources/LanguageTable.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

} // namespace

// The captions land on the window the layout tables build.
TEST(BuiltWindowLanguage, EveryCaptionFindsItsControlAndFollowsTheSwitch)
{
    QMainWindow window;
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    ControlRegistry registry;
    FixedLanguageHost host;
    // Both builders return lists of problems; an empty list means every control and menu item was
    // built.
    ASSERT_TRUE(BuildMainWindowControls(central, registry).isEmpty());
    ASSERT_TRUE(mainmenu::Build(*window.menuBar(), registry, host.language).isEmpty());
    LanguageCaptions captions(host, registry);
    // The menu is connected before any language item is triggered, so the triggers reach the
    // captions.
    captions.ConnectMenu();

    // Every control the caption table names is there, of a kind that takes
    // its caption.
    const QStringList missing = captions.ApplyLanguage();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();

    auto text = [&](const char* name) {
        QObject* control = registry.FindObject(QLatin1String(name));
        if (auto* item = qobject_cast<MenuItem*>(control))
            return item->Caption();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->text();
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        return QStringLiteral("<none>");
    };
    auto* phase = registry.Find<BmpButton>(QStringLiteral("rzbPhaseBackupInC"));
    ASSERT_NE(phase, nullptr);
    // Two-state buttons take their caption from their state, so these are set first: InC is down
    // while InD stays as built, and their expected captions differ.
    phase->SetDown(true);
    auto* aec = registry.Find<BmpButton>(QStringLiteral("rzbAecOnOffAux"));
    ASSERT_NE(aec, nullptr);
    aec->SetDown(false);

    registry.Find<MenuItem>(QStringLiteral("ChineseSimplified"))->trigger();
    struct Case {
        const char* name;
        const char* chinese;
    };
    // LanguageSel shows the other language's word, and names like lbCompName join a channel name
    // with the translated word.
    const Case cases[] = {
        {"LanguageSel", "Language"},   {"File", "文件"},
        {"rzbMenuLink", "脱机"},       {"bStore", "保存"},
        {"rzbPhaseBackupInC", "反相"}, {"rzbPhaseBackupInD", "正相"},
        {"lbHighCutFreqInA", "高切"},  {"lbLowCutFreqOutA", "低切"},
        {"lbCompName", "Out 1 压限器"}, {"lbGateName", "In 1 噪声门"},
        {"lbDanteCompName", "Dante 1 压限器"}, {"rzbUnit2", "英尺"},
        {"lbCompRatioOutP", "比率"},   {"lbGateHoldInP", "保持"},
        {"rzbMuteBackupInX", "静音"},  {"rzbPhaseBackupOutI", "正相"},
        {"rzbDanteSelXover", "分频"},  {"lbLowCutSlopOutP", "斜率"},
        {"rzbAecOnOffAux", "关"},      {"rzbMuteEff", "静音"},
        {"lbEffectEffDir", "效果直通"}, {"lbRvbTime", "时间"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.name), QString::fromUtf8(c.chinese)) << c.name;
    // Compared against the table text rather than a literal.
    EXPECT_EQ(text("lbEqAux"), language::Simplified().Text(QStringLiteral("SID_AUX_EQ_TITLE")));
    auto* peq = registry.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeqInA"));
    ASSERT_NE(peq, nullptr);
    EXPECT_EQ(peq->PeqType(0)->itemText(0), QStringLiteral("峰值"));

    // Switching back recaptions the same controls, including the PEQ type list.
    registry.Find<MenuItem>(QStringLiteral("English"))->trigger();
    EXPECT_EQ(text("LanguageSel"), QStringLiteral("语言"));
    EXPECT_EQ(text("rzbPhaseBackupInC"), QStringLiteral("Inverse"));
    EXPECT_EQ(text("lbDanteCompName"), QStringLiteral("Dante 1 Compressor"));
    EXPECT_EQ(peq->PeqType(0)->itemText(0), QStringLiteral("Peak"));
}
