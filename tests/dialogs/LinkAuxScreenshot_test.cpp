// Pictures of the link editor, the group and sub control dialogs and the
// Aux bus dialogs as a user sees them, in English and Chinese. Run by hand
// under a display:
//   xvfb-run -a tests_dialogs --gtest_also_run_disabled_tests --gtest_filter='LinkAuxScreenshot*'
// They land in screenshots/ of the build folder.
#include "FakeLinkAuxHost.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FSubCtrl.h"
#include "resources/LanguageTable.h"
#include "support/Screenshots.h"
#include "support/TestWait.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Host whose texts come from the language table for the chosen language, so the dialogs draw real
// captions rather than the fake's keys.
struct LanguageLinkAuxHost : FakeLinkAuxHost
{
    QString language;
    QString GetLanguageText(const QString& key) const override { return language::Text(language, key); }
};

// A failed shot fails the test and names the file.
void Shoot(QWidget& w, const QString& name)
{
    EXPECT_TRUE(testsupport::Shoot(w, name)) << name.toStdString();
}

} // namespace

TEST(LinkAuxScreenshot, DISABLED_Screenshot)
{
    for (const char* language : {"English", "ChineseGB"}) {
        LanguageLinkAuxHost host;
        host.language = QLatin1String(language);
        // Every channel starts alone before a few link words are set; word 26 is Out1, and 0x0003
        // links Out1 with Out2.
        host.AllAlone();
        host.linkWords[0] = 0x0007; // In1-In3 linked
        host.linkWords[1] = host.linkWords[2] = 0;
        host.linkWords[26] = 0x0003;
        host.linkWords[27] = 0;
        const QString suffix = QStringLiteral("-%1.png").arg(QLatin1String(language));

        TfmLinkSel links(host);
        // Fills the link masks of all 42 channels, as the main window would.
        for (int c = 0; c < 42; ++c)
            links.ShowLinkMask(c, std::uint16_t(host.linkWords[std::size_t(c)]));
        Shoot(links, QStringLiteral("dialog-link") + suffix);

        TfmGroupCtrl groups(host);
        // Group 0 gets volume 80, members 0x000F (bits 0–3) and Dante 0x0003.
        groups.SetGroupRecord(0, 80 | 0x000Fu << 16, 0x0003);
        // Record 5 (Out2) gets volume 35, mute on, members 0x00C0 (bits 6 and 7) and Dante 0x0001.
        groups.SetGroupRecord(5, 35 | 1u << 8 | 0x00C0u << 16, 0x0001);
        Shoot(groups, QStringLiteral("dialog-group-ctrl") + suffix);

        TfmSubCtrl subs(host);
        // Sub side 0 gets volume 60 with select mask 0x8421; side 1 gets volume 100, mute on, mask
        // 0x0003.
        subs.SetSubCtrlRecord(0, 60 | 0x8421u << 16);
        subs.SetSubCtrlRecord(1, 100 | 1u << 8 | 0x0003u << 16);
        Shoot(subs, QStringLiteral("dialog-sub-ctrl") + suffix);

        TfmAutoMix mix(host);
        mix.SetAutoMixRecord(LAutoMixBlock{26, 3, 0, 0x0005, 1});
        mix.SetAuxMask(0x00FF);
        // The filling below runs between SetUpdatingControls(true) and SetUpdatingControls(false),
        // as in the camera and compressor shots.
        mix.SetUpdatingControls(true);
        for (int i = 0; i < 16; ++i) {
            // Weights step down from 280 by 20 and repeat every five inputs: 280, 260, 240, 220,
            // 200.
            mix.SetInputWeight(i, 280 - 20 * (i % 5));
            mix.SetInputLevel(i, i < 8 ? -50 + 8 * i : -100); // Aux sources only
        }
        mix.ShowAuxGain(250);
        mix.ShowDugan();
        mix.SetUpdatingControls(false);
        Shoot(mix, QStringLiteral("dialog-automix") + suffix);

        TfmCamera camera(host);
        // The camera dialog gets its parameters first; ShowParams(1) then draws them while
        // updating is on.
        camera.SetParams(LMixGateBlock{99, 2999, 150, 0x0005, 1});
        camera.SetAuxMask(0x000F);
        camera.SetUpdatingControls(true);
        camera.ShowParams(1);
        camera.SetUpdatingControls(false);
        camera.SetInputLed(0, true);
        camera.SetInputLed(2, true);
        camera.ShowCameraPosition(3);
        Shoot(camera, QStringLiteral("dialog-camera") + suffix);

        TfmComp comp(host);
        comp.SetUpdatingControls(true);
        comp.ShowCompRecord(LCompRecord{9, 9, 199, 140});
        comp.SetUpdatingControls(false);
        comp.SetCompLed(true);
        Shoot(comp, QStringLiteral("dialog-comp") + suffix);
    }
}
