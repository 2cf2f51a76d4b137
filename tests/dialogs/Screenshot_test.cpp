// Pictures of the scan dialog and the traffic window as a user sees them.
// Run by hand under a display: xvfb-run -a with QT_QPA_PLATFORM=xcb and
// --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'.
#include "support/Screenshots.h"
#include "mainwindow/MainFixture.h"

#include "dialogs/FHidData.h"
#include "support/SimUnit.h"

#include <QDir>
#include <QListWidget>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

using testsupport::waitUntil;

namespace {
void Save(QWidget* widget, const char* name)
{
    waitUntil([] { return false; }, 300); // let the window system paint
    const QString path = testsupport::ScreenshotDir() + QLatin1Char('/') + QLatin1String(name);
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
}
} // namespace

using ScreenshotTest = MainFixture;

TEST_F(ScreenshotTest, DISABLED_ScanDialogAndTrafficWindow)
{
    ports.append({QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0")});
    ports.append({QStringLiteral("ttyUSB1"), QStringLiteral("/dev/ttyUSB1")});
    unit->silent = true;
    Start();
    window->show();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->lblDeviceID->text() == QStringLiteral("2/3"); }));
    Save(fmNetwork, "scan-dialog-scanning.png");
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->lblScan->text() == QStringLiteral("No Device found."); }));
    Save(fmNetwork, "scan-dialog-no-device.png");

    window.reset();

    // The traffic of a real connection over the USB unit.
    testsupport::SimUnit sim;
    sim.AnswerAsTolven88();
    hid->Plug("sim-hid", sim.Hid());
    TMainOptions options = Options();
    options.linkFactory = nullptr;
    Start(std::move(options));
    fmHidData->show();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return sim.RequestCount(0x22) == 1 && fmHidData->hbHidData->count() >= 8; }));
    window->SendCmd(LCmd(1, 0x12), true);
    ASSERT_TRUE(waitUntil([&] { return fmHidData->hbHidData->count() >= 10; }));
    Save(fmHidData, "traffic-window.png");
}
