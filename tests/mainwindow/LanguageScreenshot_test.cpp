// Pictures of every page after the language switch, in English and in
// Chinese, to look at as a user would: whole texts, nothing overlapping, the
// CJK font in use. Run by hand under a display:
//   xvfb-run -a tests_mainwindow --gtest_also_run_disabled_tests --gtest_filter='LanguageScreenshot*'
// Pictures go to screenshots/ of the working folder (or $TOLVEN_SCREENSHOT_DIR).
#include "mainwindow/FixedLanguageHost.h"
#include "support/Screenshots.h"
#include "mainwindow/LanguageCaptions.h"
#include "mainwindow/LanguageHost.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/MenuItem.h"
#include "support/TestWait.h"

#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

using testsupport::waitUntil;

namespace {

struct Shot {
    const char* file;
    QStringList toFront; // brought to the front in this order
};

TEST(LanguageScreenshot, DISABLED_EveryPageInBothLanguages)
{
    QMainWindow window;
    auto* central = new QWidget(&window);
    central->setFixedSize(1125, 728);
    window.setCentralWidget(central);
    ControlRegistry registry;
    FixedLanguageHost host;
    ASSERT_TRUE(BuildMainWindowControls(central, registry).isEmpty());
    ASSERT_TRUE(mainmenu::Build(*window.menuBar(), registry, host.language).isEmpty());
    LanguageCaptions captions(host, registry);
    captions.ConnectMenu();
    captions.ApplyLanguage();
    window.show();

    const Shot shots[] = {
        {"page-gain-inputs", {"rzgParamGain", "rzgFftGain"}},
        {"page-gain-outputs", {"rzgParamGain", "rzgFftGain", "rzpGainOut", "rzgFftGainOut"}},
        {"page-in1", {"rzgParamInA", "rzgFftInA", "rzpPeqInA"}},
        {"page-out1", {"rzgParamOutA", "rzgFftOutA", "rzpPeqOutA"}},
        {"page-gate", {"rzgParamGate", "rzgFftGate"}},
        {"page-comp", {"rzgParamComp", "rzgFftComp"}},
        {"page-delay", {"rzgParamDelay", "rzgFftDelay"}},
        {"page-matrix", {"rzgParamMatrix", "rzgFftMatrix"}},
        {"page-dante", {"rzgParamDante", "rzgFftDante"}},
        {"page-dante-comp", {"rzgParamDante", "rzgFftDante", "rzgDanteComp", "rzgFftDanteComp"}},
        {"page-aux", {"rzgParamAux", "rzgFftAux"}},
        {"page-effect", {"rzgParamEff", "rzgFftEff"}},
    };
    for (const char* item : {"English", "ChineseSimplified"}) {
        registry.Find<MenuItem>(QLatin1String(item))->trigger();
        const QString suffix = host.language == QLatin1String("English") ? QStringLiteral("-en") : QStringLiteral("-zh");
        for (const Shot& shot : shots) {
            for (const QString& name : shot.toFront) {
                QWidget* panel = registry.Find<QWidget>(name);
                ASSERT_NE(panel, nullptr) << name.toStdString();
                panel->show();
                panel->raise();
            }
            waitUntil([] { return false; }, 200); // let the window system paint
            const QString path = testsupport::ScreenshotDir() + QStringLiteral("/language-%1%2.png").arg(QLatin1String(shot.file), suffix);
            EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
        }
        // The menus as they drop down.
        for (const char* menuName : {"File", "WorkingStatus", "LanguageSel", "Help"}) {
            QMenu* menu = registry.Find<MenuItem>(QLatin1String(menuName))->menu<QMenu*>();
            ASSERT_NE(menu, nullptr);
            menu->popup(window.mapToGlobal(QPoint(20, 20)));
            waitUntil([] { return false; }, 100);
            const QString path = testsupport::ScreenshotDir() + QStringLiteral("/language-menu-%1%2.png").arg(QLatin1String(menuName), suffix);
            EXPECT_TRUE(menu->grab().save(path)) << path.toStdString();
            menu->hide();
        }
    }
}

} // namespace
