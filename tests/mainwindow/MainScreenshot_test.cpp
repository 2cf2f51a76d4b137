// Every page of the main window in English and in Chinese, rendered under
// Xvfb into the build folder's screenshots/ (run by hand: disabled).
#include "support/Screenshots.h"
#include "MainFixture.h"

#include "mainwindow/MainPages.h"

#include <QCoreApplication>
#include <QDir>

using testsupport::waitUntil;

namespace {
// The 32 pages in the order of their buttons.
std::vector<int> AllPages()
{
    std::vector<int> pages;
    for (int p = 0; p < 16; ++p)
        pages.push_back(p);
    for (int p = 26; p < 34; ++p)
        pages.push_back(p);
    for (int p = 42; p < 50; ++p)
        pages.push_back(p);
    return pages;
}
} // namespace

using MainScreenshot = MainFixture;

TEST_F(MainScreenshot, DISABLED_EveryPageInBothLanguages)
{
    Start();
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    for (const char* language : {"English", "ChineseGB"}) {
        window->ChangeLanguage(QLatin1String(language));
        for (int page : AllPages()) {
            auto* button = window->Find<BmpButton>(MainPages::ButtonName(page));
            ASSERT_NE(button, nullptr) << page;
            button->Click();
            button->SetDown(true);
            waitUntil([] { return false; }, 150); // let the window system paint
            const QString path = testsupport::ScreenshotDir() +
                QStringLiteral("/main-%1-%2.png").arg(QLatin1String(language)).arg(page, 2, 10, QLatin1Char('0'));
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        }
    }
}
