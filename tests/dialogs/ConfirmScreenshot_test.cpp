// Pictures of the confirmation dialogs and the splash as a user sees them, in
// English and Chinese. Run by hand under a display:
//   xvfb-run -a tests_dialogs --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
// They land in screenshots/ of the build folder.
#include "FakeDialogHost.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FMatrixClear.h"
#include "dialogs/FPeqRst.h"
#include "dialogs/SplashScreen.h"
#include "resources/LanguageTable.h"
#include "support/TestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

struct LanguageHost : FakeDialogHost
{
    QString language;
    QString GetLanguageText(const QString& key) const override { return language::Text(language, key); }
};

void Shoot(QWidget& w, const QString& name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../../screenshots");
    QDir().mkpath(dir);
    w.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.isVisible(); }));
    testsupport::waitUntil([] { return false; }, 300); // let the window system paint
    const QString path = QDir(dir).absoluteFilePath(name);
    EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
    w.hide();
}

} // namespace

TEST(ConfirmScreenshot, DISABLED_Screenshot)
{
    for (const char* language : {"English", "ChineseGB"}) {
        LanguageHost host;
        host.language = QLatin1String(language);
        const QString suffix = QStringLiteral("-%1.png").arg(QLatin1String(language));
        TfmExit exit(host);
        Shoot(exit, QStringLiteral("confirm-exit") + suffix);
        TfmFactory factory(host);
        Shoot(factory, QStringLiteral("confirm-factory") + suffix);
        TfmMatrixClear clear(host);
        Shoot(clear, QStringLiteral("confirm-matrix-clear") + suffix);
        TfmPeqRst peq(host);
        Shoot(peq, QStringLiteral("confirm-peq-reset") + suffix);
    }
    TSplashScreen splash(60000);
    splash.Start();
    for (int i = 0; i < 4; ++i)
        splash.Step();
    Shoot(splash, QStringLiteral("splash.png"));
}
