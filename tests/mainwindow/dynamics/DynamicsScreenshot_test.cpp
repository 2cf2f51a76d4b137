// The Comp and Gate pages with their transfer curves and the Dante crossover
// sub-page, in English and Chinese, rendered under Xvfb into the build
// folder's screenshots/ (run by hand: disabled).
#include "support/Screenshots.h"
#include "DynamicsFixture.h"

using testsupport::waitUntil;

using DynamicsScreenshot = DynamicsFixture;

TEST_F(DynamicsScreenshot, DISABLED_CompGateAndCrossoverPages)
{
    Start();
    window->resize(1125, 728);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto grab = [&](const char* name, const char* language) {
        waitUntil([] { return false; }, 200); // let the window system paint
        const QString path = testsupport::ScreenshotDir() +
            QStringLiteral("/dynamics-%1-%2.png").arg(QLatin1String(name), QLatin1String(language));
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    };
    for (const char* language : {"English", "ChineseGB"}) {
        window->ChangeLanguage(QLatin1String(language));

        // Comp page: output 3 at -20 dB, 4:1, selected by its last move.
        Page("rzbMenuComp");
        Bar(QStringLiteral("isCompRatioOutF"))->SetPosition(15);
        Bar(QStringLiteral("isCompThresholdOutC"))->SetPosition(-40);
        Bar(QStringLiteral("isCompAttackOutC"))->SetPosition(24);
        Bar(QStringLiteral("isCompReleaseOutC"))->SetPosition(299);
        Bar(QStringLiteral("isCompRatioOutC"))->SetPosition(9);
        grab("comp", language);

        // Gate page: input 2 at -45 dB.
        Page("rzbMenuGate");
        Bar(QStringLiteral("isGateThresholdInB"))->SetPosition(-90);
        Bar(QStringLiteral("isGateHoldInB"))->SetPosition(99);
        grab("gate", language);

        // Dante page, crossover sub-page: a high-pass on Dante 2 and a
        // low-pass on Dante 6, which brings plots M-P into view.
        Page("rzbMenuDante");
        QTest::mouseClick(Get<BmpButton>(QStringLiteral("rzbDanteSelXover")), Qt::LeftButton);
        auto* highBypass = Get<BmpButton>(QStringLiteral("rzbLowCutBypassOutJ"));
        if (highBypass->Down())
            QTest::mouseClick(highBypass, Qt::LeftButton);
        Bar(QStringLiteral("isLowCutFreqOutJ"))->SetPosition(60);
        ASSERT_TRUE(waitUntil([&] { return !window->tmDanteHpLpCurve->isActive(); }));
        grab("xover-IL", language);
        auto* lowBypass = Get<BmpButton>(QStringLiteral("rzbHighCutBypassOutN"));
        if (lowBypass->Down())
            QTest::mouseClick(lowBypass, Qt::LeftButton);
        Bar(QStringLiteral("isHighCutFreqOutN"))->SetPosition(200);
        ASSERT_TRUE(waitUntil([&] { return !window->tmDanteHpLpCurve->isActive(); }));
        grab("xover-MP", language);

        // Dante compressor sub-page.
        QTest::mouseClick(Get<BmpButton>(QStringLiteral("rzbDanteSelComp")), Qt::LeftButton);
        Bar(QStringLiteral("isCompThresholdOutK"))->SetPosition(-60);
        Bar(QStringLiteral("isCompRatioOutK"))->SetPosition(5);
        grab("dante-comp", language);
        // Back to I-L for the next language.
        Bar(QStringLiteral("isLowCutFreqOutI"))->SetPosition(10 + (language[0] == 'E'));
        ASSERT_TRUE(waitUntil([&] { return !window->tmDanteHpLpCurve->isActive(); }));
    }
}
