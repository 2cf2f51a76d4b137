// Pictures of the Dante sub-pages, the Aux, Effect and Matrix pages, built
// into a plain widget from the layout tables, at the design size and larger,
// with and without the Dante card. Run by hand under a display:
//   xvfb-run -a tests_mainwindow --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
// Pictures go to screenshots/ of the working folder (or $TOLVEN_SCREENSHOT_DIR).
#include "mainwindow/layout/LayoutBuilder.h"
#include "mainwindow/layout/WindowLayout.h"
#include "platform/widgets/ControlRegistry.h"
#include "support/TestWait.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using testsupport::waitUntil;

namespace {

QString ScreenshotDir()
{
    const QString dir = qEnvironmentVariable("TOLVEN_SCREENSHOT_DIR", QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

struct Shot {
    const char* file;
    QStringList toFront; // brought to the front in this order
    QSize size{1125, 728};
    int dante = 1;
};

TEST(PageScreenshot, DISABLED_DanteAuxEffectMatrix)
{
    QWidget root;
    root.resize(1125, 728);
    ControlRegistry registry;
    ASSERT_TRUE(BuildMainWindowControls(&root, registry).isEmpty());
    int extraHeight = 0;
    int dante = 1;
    WindowLayout layout(registry, extraHeight, dante);
    root.show();

    const QStringList dantePage{"rzgParamDante", "rzgFftDante"};
    const Shot shots[] = {
        {"dante-in-gain", dantePage + QStringList{"rzgDanteInGain", "rzgFftDanteXover"}},
        {"dante-out-gain", dantePage + QStringList{"rzgDanteOutGain", "rzgFftDanteXover"}},
        {"dante-xover", dantePage + QStringList{"rzgDanteXover", "rzgFftDanteXover"}},
        {"dante-delay", dantePage + QStringList{"rzgDanteDelay", "rzgFftDanteDelay"}},
        {"dante-xover-wide", dantePage + QStringList{"rzgDanteXover", "rzgFftDanteXover"}, {1400, 850}},
        {"aux", {"rzgParamAux", "rzgFftAux"}},
        {"effect", {"rzgParamEff", "rzgFftEff"}},
        {"matrix", {"rzgParamMatrix", "rzgFftMatrix"}},
        {"matrix-tall-wide", {"rzgParamMatrix", "rzgFftMatrix"}, {1400, 900}},
        {"matrix-no-dante", {"rzgParamMatrix", "rzgFftMatrix"}, {1125, 728}, 0},
    };
    for (const Shot& shot : shots) {
        dante = shot.dante;
        root.resize(shot.size);
        layout.FormResize(shot.size);
        layout.ArrangePanels();
        // As the page switch does: only the page's own panels are shown.
        for (QObject* child : registry.Find<QWidget>(QStringLiteral("rzgMain"))->children())
            if (auto* panel = qobject_cast<QWidget*>(child); panel && child->objectName().startsWith(QLatin1String("rzg")))
                panel->hide();
        for (const QString& name : shot.toFront) {
            QWidget* panel = registry.Find<QWidget>(name);
            ASSERT_NE(panel, nullptr) << name.toStdString();
            panel->show();
            panel->raise();
        }
        waitUntil([] { return false; }, 200); // let the window system paint
        const QString path = ScreenshotDir() + QLatin1Char('/') + QLatin1String(shot.file) + QLatin1String("-en.png");
        EXPECT_TRUE(root.grab().save(path)) << path.toStdString();
    }
}

} // namespace
