// The Gain, Delay, Gate and Comp pages with their meters lit, in English and
// Chinese, rendered under Xvfb into the build folder's screenshots/ (run by
// hand: disabled).
#include "support/Screenshots.h"
#include "MainFixture.h"

#include "mainwindow/MainPages.h"
#include "platform/widgets/TrackBar.h"

#include <QCoreApplication>
#include <QDir>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {
// A level ramp over the channels, so every height of bar shows.
std::uint8_t Ramp(int index)
{
    return static_cast<std::uint8_t>(static_cast<std::int8_t>(-72 + 5 * (index % 16)));
}
} // namespace

using MetersScreenshot = MainFixture;

TEST_F(MetersScreenshot, DISABLED_PagesWithMetersLit)
{
    Start();
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    for (int output = 0; output < 16; ++output)
        window->Find<TrackBar>(QStringLiteral("isCompRatioOut") + QChar(char16_t(u'A' + output)))->SetPosition(4);

    ByteVector in = SimUnit::IdleInputLevels();
    for (int i = 0; i < 16; ++i)
        in[std::size_t(i)] = Ramp(i);
    in[16] = static_cast<std::uint8_t>(-12);
    ByteVector out = SimUnit::IdleOutputLevels();
    for (int i = 0; i < 24; ++i)
        out[std::size_t(i)] = Ramp(15 - i);
    out[24] = static_cast<std::uint8_t>(-20);
    out[25] = 0x81; // Out1 and Out8 limiting
    out[26] = 0x01;
    out[28] = 4521 & 0xFF;
    out[29] = 4521 >> 8;
    // Speakers spread over the Delay page's rows.
    for (int output = 0; output < 8; ++output)
        window->Find<TrackBar>(QStringLiteral("isDelayOut") + QChar(char16_t(u'A' + output)))->SetPosition(output * 4662);
    window->WMLinkFrame(fakeunit::Reply(1, 0x42, in));
    window->WMLinkFrame(fakeunit::Reply(1, 0x43, out));

    for (const char* language : {"English", "ChineseGB"}) {
        window->ChangeLanguage(QLatin1String(language));
        for (int page : {42, 43, 44, 45}) {
            auto* button = window->Find<BmpButton>(MainPages::ButtonName(page));
            ASSERT_NE(button, nullptr) << page;
            button->Click();
            button->SetDown(true);
            waitUntil([] { return false; }, 150); // let the window system paint
            const QString path = testsupport::ScreenshotDir() +
                QStringLiteral("/meters-%1-%2.png").arg(QLatin1String(language)).arg(page);
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        }
    }

    // The DSP alarm in its larger red text: over capacity, then nearly full.
    for (const int freeMips : {9024, 50}) {
        out[28] = static_cast<std::uint8_t>(freeMips);
        out[29] = static_cast<std::uint8_t>(freeMips >> 8);
        for (int i = 0; i < 4; ++i)
            window->WMLinkFrame(fakeunit::Reply(1, 0x43, out));
        waitUntil([] { return false; }, 150);
        const QString path = testsupport::ScreenshotDir() + QStringLiteral("/meters-alarm-%1.png").arg(freeMips);
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }
}
