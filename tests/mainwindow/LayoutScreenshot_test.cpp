// Pictures of every page of the window's layout as a user sees them, with the
// layout's own captions. Run by hand under a display:
//   xvfb-run -a tests_mainwindow --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
// Pictures go to screenshots/ of the working folder (or $TOLVEN_SCREENSHOT_DIR).
#include "support/Screenshots.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "platform/widgets/ControlRegistry.h"
#include "support/TestWait.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using testsupport::waitUntil;

namespace {

struct Shot {
    const char* file;
    QStringList toFront; // brought to the front in this order
};

TEST(LayoutScreenshot, DISABLED_EveryPage)
{
    QWidget root;
    root.resize(1125, 728);
    ControlRegistry registry;
    ASSERT_TRUE(BuildMainWindowControls(&root, registry).isEmpty());
    root.show();

    const Shot shots[] = {
        {"page-gain-inputs", {"rzgParamGain", "rzgFftGain"}},
        {"page-gain-outputs", {"rzgParamGain", "rzgFftGain", "rzpGainOut", "rzgFftGainOut"}},
        {"page-in1", {"rzgParamInA", "rzgFftInA", "rzpPeqInA"}},
        {"page-in16", {"rzgParamInA", "rzgFftInP", "rzpPeqInA"}},
        {"page-out1", {"rzgParamOutA", "rzgFftOutA", "rzpPeqOutA"}},
        {"page-out8", {"rzgParamOutA", "rzgFftOutH", "rzpPeqOutA"}},
        {"page-gate", {"rzgParamGate", "rzgFftGate"}},
        {"page-comp", {"rzgParamComp", "rzgFftComp"}},
        {"page-delay", {"rzgParamDelay", "rzgFftDelay"}},
        {"page-matrix", {"rzgParamMatrix", "rzgFftMatrix"}},
        {"page-dante", {"rzgParamDante", "rzgFftDante"}},
        {"page-dante-comp", {"rzgParamDante", "rzgFftDante", "rzgDanteComp", "rzgFftDanteComp"}},
        {"page-aux", {"rzgParamAux", "rzgFftAux"}},
        {"page-effect", {"rzgParamEff", "rzgFftEff"}},
    };
    for (const Shot& shot : shots) {
        for (const QString& name : shot.toFront) {
            QWidget* panel = registry.Find<QWidget>(name);
            ASSERT_NE(panel, nullptr) << name.toStdString();
            panel->show();
            panel->raise();
        }
        waitUntil([] { return false; }, 200); // let the window system paint
        const QString path = testsupport::ScreenshotDir() + QLatin1Char('/') + QLatin1String(shot.file) + QLatin1String("-en.png");
        EXPECT_TRUE(root.grab().save(path)) << path.toStdString();
    }
}

} // namespace
