// Pictures of the Matrix page with routes drawn, on each of its four column
// pages, in English and Chinese, with and without the Dante card. Run by hand
// under a display:
//   xvfb-run -a tests_matrix --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
#include "support/Screenshots.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "mainwindow/layout/PageDetails.h"
#include "mainwindow/layout/WindowLayout.h"
#include "mainwindow/matrix/MatrixPage.h"
#include "model/Lunitcontrol.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UpDown.h"
#include "resources/LanguageTable.h"
#include "support/TestWait.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

} // namespace

// The DISABLED_ prefix keeps this out of normal runs. It builds the page as the main window does,
// with local controls and dante starting at 1, and stops at once if BuildMainWindowControls
// returns a non-empty result.
TEST(MatrixScreenshot, DISABLED_ColumnPagesWithRoutes)
{
    QWidget root;
    root.resize(1125, 728);
    ControlRegistry registry;
    ASSERT_TRUE(BuildMainWindowControls(&root, registry).isEmpty());
    layout::ApplyPageDetails(registry);
    int extraHeight = 0;
    int dante = 1;
    WindowLayout layout(registry, extraHeight, dante);
    UpdatingControls updating;
    LUnitControl unit;
    MatrixPage page({registry, updating, dante, extraHeight, [&]() -> LUnitControl& { return unit; }, {}, {}});
    page.Connect();

    // A few routes on every page, some gains, the Aux with members In1, In2.
    {
        // The guard covers the whole fill, so setting masks and arrows here counts as filling
        // controls; the buttons are refreshed from the image once it ends.
        UpdatingGuard filling(updating);
        unit.SetMatrix(24, 0x0003);
        for (int column = 0; column < 16; ++column) {
            // Each column routes its own input and one of the 8 Dante inputs (16 plus column mod
            // 8). Column 2 adds the Aux, whose members In1 and In2 are not set there, and every
            // third column adds the Eff.
            std::uint32_t mask = (1u << (column % 16)) | (1u << (16 + column % 8));
            if (column == 2)
                mask |= 1u << 24;
            if (column % 3 == 0)
                mask |= 1u << 25;
            unit.SetMatrix(26 + column, mask);
            // Column c's arrows, where found, go to -60 - 10c: -60 in column A down to -210 in
            // column P.
            if (auto* arrows = registry.Find<UpDown>(QStringLiteral("udA") + QStringLiteral("MatrixOut") + QChar('A' + column)))
                arrows->SetPosition(-10 * column - 60);
        }
    }
    for (int column = 0; column < 16; ++column)
        page.RefreshMatrixButtons(column);
    root.show();

    const char* const pages[] = {"rzbMatrixSelAD", "rzbMatrixSelEH", "rzbMatrixSelIL", "rzbMatrixSelMP"};
    for (const char* language : {"en", "zh"}) {
        // The caption is switched once and kept for the rest of the run, since English is shot
        // first.
        if (QLatin1String(language) == QLatin1String("zh"))
            if (auto* label = registry.Find<Label>(QStringLiteral("lbMatrixSel")))
                label->SetCaption(language::Simplified().Text(QStringLiteral("SID_CH_SELECT")));
        for (const int d : {1, 0}) {
            // dante changes after the layout and page were built with it; FormResize and
            // ArrangePanels then lay the window out again for that card state.
            dante = d;
            layout.FormResize(root.size());
            layout.ArrangePanels();
            // Every rzg child of rzgMain is hidden, then only the two matrix panels are shown and
            // raised above the rest.
            for (QObject* child : registry.Find<QWidget>(QStringLiteral("rzgMain"))->children())
                if (auto* panel = qobject_cast<QWidget*>(child); panel && child->objectName().startsWith(QLatin1String("rzg")))
                    panel->hide();
            for (const char* name : {"rzgParamMatrix", "rzgFftMatrix"}) {
                registry.Find<QWidget>(QLatin1String(name))->show();
                registry.Find<QWidget>(QLatin1String(name))->raise();
            }
            // Four column pages exist with the Dante card, two without.
            for (int p = 0; p < (d == 1 ? 4 : 2); ++p) {
                auto* button = registry.Find<BmpButton>(QLatin1String(pages[p]));
                button->SetDown(true);
                button->Click();
                // The condition is never true, so this always waits the full 200 ms.
                testsupport::waitUntil([] { return false; }, 200); // let the window system paint
                // Named by page, card state and language, e.g. matrix-page2-dante0-zh.png.
                const QString path = testsupport::ScreenshotDir() + QStringLiteral("/matrix-page%1-dante%2-%3.png").arg(p + 1).arg(d).arg(QLatin1String(language));
                EXPECT_TRUE(root.grab().save(path)) << path.toStdString();
            }
        }
    }
}
