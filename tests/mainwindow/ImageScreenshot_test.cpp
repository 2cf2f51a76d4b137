// An input page, an output page and the Gain page showing a loaded image
// with bands of several types, cut filters and compare curves, in English and
// in Chinese, rendered under Xvfb into screenshots/ (run by hand: disabled).
#include "support/Screenshots.h"
#include "MainFixture.h"

#include "mainwindow/MainPages.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/PowerButton.h"

#include <QCoreApplication>
#include <QDir>

using testsupport::waitUntil;

namespace {
} // namespace

using ImageScreenshot = MainFixture;

TEST_F(ImageScreenshot, DISABLED_LoadedImageOnTheChannelAndGainPages)
{
    Start();
    LUnitControl& u = window->UnitControl();
    window->SetUpdatingControls(true);
    for (int c = 0; c < 16; ++c)
        u.SetLink(c, std::uint16_t(1u << c));
    for (int c = 26; c < 34; ++c)
        u.SetLink(c, std::uint16_t(1u << (c - 26)));
    for (int c : {0, 1, 2, 3, 26, 27, 28}) {
        const int k = c % 26;
        u.SetPeqBand(c, 0, LPeqBand{std::uint16_t(180 - 10 * k), 80, 30, 1}, false);   // low shelf
        u.SetPeqBand(c, 1, LPeqBand{std::uint16_t(60 + 15 * k), std::uint16_t(140 + 5 * k), 50, 0}, false); // peak cut
        u.SetPeqBand(c, 2, LPeqBand{200, 200, 40, 0}, false);                          // peak boost
        u.SetPeqBand(c, 3, LPeqBand{90, 260, 30, 2}, false);                           // high shelf
        u.SetPeqBand(c, 4, LPeqBand{220, 230, 60, 0}, true);                           // bypassed
        u.SetHighPass(c, LCutFilter{std::uint16_t(3 + k), std::uint16_t(40 + 10 * k)});
        if (c >= 26)
            u.SetLowPass(c, LCutFilter{8, 280});
        u.SetGain(c, std::uint16_t(250 + 20 * k));
    }
    u.SetMicGain(0, 20);
    u.SetPhantom(0, 1);
    window->SetUpdatingControls(false);
    window->ShowUnitImage();
    // The compare toggles are turned on while their page is open, as a user does.
    auto turnOn = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (auto* toggle = window->Find<PowerButton>(QLatin1String(name)); toggle && !toggle->Active()) {
                toggle->SetActive(true);
                toggle->Click();
            }
    };
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    for (const char* language : {"English", "ChineseGB"}) {
        window->ChangeLanguage(QLatin1String(language));
        for (int page : {0, 27, 42}) {
            auto* button = window->Find<BmpButton>(MainPages::ButtonName(page));
            ASSERT_NE(button, nullptr);
            button->Click();
            button->SetDown(true);
            if (page == 0)
                turnOn({"vrbShowBInA", "vrbShowCInA", "vrbShowDInA"});
            if (page == 27)
                turnOn({"vrbShowAOutB", "vrbShowCOutB"});
            waitUntil([] { return false; }, 150); // let the window system paint
            const QString path = testsupport::ScreenshotDir() +
                QStringLiteral("/image-%1-%2.png").arg(QLatin1String(language)).arg(page, 2, 10, QLatin1Char('0'));
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        }
    }
}
