// The Matrix page built without the main window, for what the window cannot
// be set to in a test: a unit without its Dante card.
#include "mainwindow/layout/LayoutBuilder.h"
#include "mainwindow/layout/PageDetails.h"
#include "mainwindow/layout/WindowLayout.h"
#include "mainwindow/matrix/MatrixPage.h"
#include "model/Lunitcontrol.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Holds the Matrix page on a bare root widget with dante at 0, so page and layout see a unit
// without the Dante card; layout and page come after the members they are given, since members are
// built in declaration order.
struct StandalonePage {
    QWidget root;
    ControlRegistry registry;
    int extraHeight = 0;
    int dante = 0;
    UpdatingControls updating;
    LUnitControl unit;
    WindowLayout layout{registry, extraHeight, dante};
    MatrixPage page{{registry, updating, dante, extraHeight, [this]() -> LUnitControl& { return unit; }, {}, {}}};

    StandalonePage()
    {
        root.resize(1125, 728);
        BuildMainWindowControls(&root, registry);
        layout::ApplyPageDetails(registry);
        page.Connect();
        // Channels 26 to 41 are the sixteen output columns' route masks, so every test here starts
        // with no route drawn.
        for (int channel = 26; channel <= 41; ++channel)
            unit.SetMatrix(channel, 0);
    }
    QWidget* W(const char* name) const { return registry.Find<QWidget>(QLatin1String(name)); }
};

} // namespace

TEST(MatrixPicture, WithoutTheDanteCardTwoPagesAndNoDanteLines)
{
    StandalonePage p;
    p.layout.ArrangePanels();
    p.root.show();
    QTest::mouseClick(p.registry.Find<BmpButton>(QStringLiteral("rzbMatrixSelEH")), Qt::LeftButton);
    // Each column page is 992 px wide, so the second page slides the columns to -992.
    EXPECT_EQ(p.W("plMatrixSliderOutput")->x(), -992);
    p.layout.ArrangePanels();
    EXPECT_EQ(p.W("plMatrixSliderOutput")->x(), 0) << "the arrangement returns to the first page";
    // With no Dante card there are only two column pages, so the third and fourth page buttons
    // stay hidden.
    EXPECT_FALSE(p.W("rzbMatrixSelIL")->isVisible());
    EXPECT_FALSE(p.W("rzbMatrixSelMP")->isVisible());

    // In9 and Dante 1 into Out1: only the input's red line is painted.
    p.unit.SetMatrix(26, (1u << 8) | (1u << 16));
    QWidget* picture = p.W("pbMatrix");
    const QImage image = picture->grab().toImage();
    // Looks for pure red at the picture's left edge within one row of y, so a line drawn a pixel
    // off still counts.
    auto redNear = [&](int y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (image.pixelColor(0, y + dy) == QColor(0xFF, 0x00, 0x00))
                return true;
        return false;
    };
    // With no Dante card, In9 (source 8) starts at y 119 and Out1 ends at y 16 on the right edge;
    // the row at 264 is Dante 1's and is drawn only with the card.
    EXPECT_TRUE(redNear(119));
    EXPECT_FALSE(redNear(264));
    EXPECT_TRUE(image.pixelColor(picture->width() - 1, 16) == QColor(0xFF, 0x00, 0x00)
                || image.pixelColor(picture->width() - 1, 15) == QColor(0xFF, 0x00, 0x00));
}
