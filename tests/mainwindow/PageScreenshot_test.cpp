// Pictures of the Dante sub-pages, the Aux, Effect and Matrix pages, built
// into a plain widget from the layout tables, at the design size and larger,
// with and without the Dante card. Run by hand under a display:
//   xvfb-run -a tests_mainwindow --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
// Pictures go to screenshots/ of the working folder (or $TOLVEN_SCREENSHOT_DIR).
#include "support/Screenshots.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "mainwindow/layout/WindowLayout.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PowerButton.h"
#include "resources/LanguageTable.h"
#include "support/TestWait.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using testsupport::waitUntil;

namespace {

// The captions of these pages that come from the language table.
struct Caption {
    const char* name;
    const char* key;
};
// Each control name here is paired with the language-table key of the caption it takes in Chinese.
const Caption kCaptions[] = {
    {"rzbDanteSelInGain", "SID_IN_GAIN"}, {"rzbDanteSelOutGain", "SID_OUT_GAIN"}, {"rzbDanteSelXover", "SID_XOVER"},
    {"rzbDanteSelComp", "SID_EFF_COMP"}, {"rzbDanteSelDelay", "SID_ECHO_DELAY"}, {"lbCompSelect", "SID_CH_SELECT"},
    {"lbFftDanteDelay", "SID_DANTE_DELAY"}, {"lbMatrixSel", "SID_CH_SELECT"},
    {"lbGainAux", "SID_GAIN"}, {"rzbMuteAux", "SID_MUTE"}, {"lbMatrixAux", "SID_CH_SELECT"},
    {"lbCompAux", "SID_EFF_COMP"}, {"rzbCompSetAux", "SID_SETUP"}, {"rzbAutoMixSetAux", "SID_SETUP"},
    {"lbAutoMixAux", "SID_EFF_MIX"}, {"rzbCameraSetAux", "SID_SETUP"}, {"lbCameraAux", "SID_EFF_CAMERA"},
    {"lbAecAux", "SID_AEC_AEC"}, {"rzbAecSetAux", "SID_SETUP"}, {"rzbAutoMixOnOffAux", "SID_ON"},
    {"rzbCameraOnOffAux", "SID_ON"}, {"rzbAecOnOffAux", "SID_ON"}, {"lbEqParamAux", "SID_EQ_PARAM"},
    {"lbEqFreqAux", "SID_EQ_FREQ"}, {"lbEqBwAux", "SID_EQ_BW"}, {"lbEqGainAux", "SID_EQ_GAIN"},
    {"lbEqAux", "SID_AUX_EQ_TITLE"}, {"lbFftParamAux", "SID_PARAM_KEY"}, {"vrbEqShowAllAux", "SID_SHOW_ALL_EQ"},
    {"vrbEqResetAux", "SID_RESET_EQ"}, {"vrbEqBypassAux", "SID_BYPASS_EQ"},
    {"lbGainEff", "SID_GAIN"}, {"rzbMuteEff", "SID_MUTE"}, {"lbMatrixEff", "SID_CH_SELECT"},
    {"lbEffectEffDir", "SID_EFFECT_DIR"}, {"rzbOnOffEff", "SID_OFF"}, {"lbEqFreqEff", "SID_EQ_FREQ"},
    {"lbEqBwEff", "SID_EQ_BW"}, {"lbEqGainEff", "SID_EQ_GAIN"}, {"lbEqEff", "SID_EFF_EQ_TITLE"},
    {"lbFftParamEff", "SID_PARAM_KEY"}, {"vrbEqShowAllEff", "SID_SHOW_ALL_EQ"}, {"vrbEqResetEff", "SID_RESET_EQ"},
    {"vrbEqBypassEff", "SID_BYPASS_EQ"}, {"lbEchoGain", "SID_ECHO"}, {"lbEchoDelay", "SID_ECHO_DELAY"},
    {"lbEchoPreDelay", "SID_ECHO_PREDLY"}, {"lbEchoRepeat", "SID_ECHO_REPEAT"}, {"lbRvbGain", "SID_RVB"},
    {"lbRvbPreDelay", "SID_RVB_PREDLY"}, {"lbRvbReflect", "SID_RVB_REFLECT"}, {"lbRvbTime", "SID_RVB_TIME"},
};
// Per Dante strip.
const Caption kStripCaptions[] = {
    {"rzbMuteBackupIn", "SID_MUTE"}, {"rzbPhaseBackupIn", "SID_PHASE_OFF"}, {"rzbMuteBackupOut", "SID_MUTE"},
    {"rzbPhaseBackupOut", "SID_PHASE_OFF"}, {"lbLowCutFreqOut", "SID_HPF"}, {"lbLowCutSlopOut", "SID_HLP_SLOP"},
    {"rzbLowCutBypassOut", "SID_HLP_BYPASS"}, {"lbHighCutFreqOut", "SID_LPF"}, {"lbHighCutSlopOut", "SID_HLP_SLOP"},
    {"rzbHighCutBypassOut", "SID_HLP_BYPASS"},
};

// Tries Label, BmpButton, DemoButton and PowerButton in that order, and the first type that finds
// the name takes the text. A name matching none of them is passed over without a failure.
void SetCaption(const ControlRegistry& registry, const QString& name, const QString& text)
{
    if (auto* label = registry.Find<Label>(name))
        label->SetCaption(text);
    else if (auto* button = registry.Find<BmpButton>(name))
        button->SetCaption(text);
    else if (auto* demo = registry.Find<DemoButton>(name))
        demo->SetCaption(text);
    else if (auto* power = registry.Find<PowerButton>(name))
        power->SetCaption(text);
}

// Captions in Simplified Chinese, for the keys its table holds.
void ApplyChinese(const ControlRegistry& registry)
{
    const LanguageTable& table = language::Simplified();
    auto text = [&](const char* key) {
        const QString k = QString::fromLatin1(key);
        // A missing key gives an empty string, which the loops below take as leave the caption as
        // built.
        return table.Contains(k) ? table.Text(k) : QString();
    };
    for (const Caption& c : kCaptions)
        if (const QString t = text(c.key); !t.isEmpty())
            SetCaption(registry, QString::fromLatin1(c.name), t);
    for (const Caption& c : kStripCaptions) {
        const QString t = text(c.key);
        // Strip names ending in In get the Dante input letters Q-X, and the others get the output
        // letters I-P. For example, rzbMuteBackupIn becomes rzbMuteBackupInQ … rzbMuteBackupInX.
        const bool inputs = QString::fromLatin1(c.name).endsWith(QLatin1String("In"));
        for (int k = 0; k < 8 && !t.isEmpty(); ++k)
            SetCaption(registry, QString::fromLatin1(c.name) + QChar((inputs ? 'Q' : 'I') + k), t);
    }
}

// One picture: its file stem, the panels to bring forward, the window size and the Dante value to
// lay out with.
struct Shot {
    const char* file;
    // Later names end up on top, so a sub-page listed after its page shows above it.
    QStringList toFront; // brought to the front in this order
    QSize size{1125, 728};
    int dante = 1;
};

TEST(PageScreenshot, DISABLED_DanteAuxEffectMatrix)
{
    QWidget root;
    root.resize(1125, 728);
    ControlRegistry registry;
    // The pictures only make sense on a build with no faults, so the test stops if the fault list
    // is not empty.
    ASSERT_TRUE(BuildMainWindowControls(&root, registry).isEmpty());
    int extraHeight = 0;
    int dante = 1;
    // extraHeight and dante are locals given to the layout here. The loop below changes dante
    // before each shot is laid out.
    WindowLayout layout(registry, extraHeight, dante);
    root.show();

    const QStringList dantePage{"rzgParamDante", "rzgFftDante"};
    // The Dante shots show the whole page first and then raise one parameter sub-page and one plot
    // panel over it.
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
    // English runs first, on the captions as built. The Chinese captions are applied once and stay
    // for every zh shot.
    for (const char* language : {"en", "zh"}) {
        if (QLatin1String(language) == QLatin1String("zh"))
            ApplyChinese(registry);
        for (const Shot& shot : shots) {
            dante = shot.dante;
            root.resize(shot.size);
            // The new size goes to the layout before ArrangePanels places the panels for it.
            layout.FormResize(shot.size);
            layout.ArrangePanels();
            // As the page switch does: only the page's own panels are shown.
            for (QObject* child : registry.Find<QWidget>(QStringLiteral("rzgMain"))->children())
                if (auto* panel = qobject_cast<QWidget*>(child);
                    panel && child->objectName().startsWith(QLatin1String("rzg")))
                    panel->hide();
            // show() and raise() in list order leave the last name in front. A missing panel stops
            // the test at its name.
            for (const QString& name : shot.toFront) {
                QWidget* panel = registry.Find<QWidget>(name);
                ASSERT_NE(panel, nullptr) << name.toStdString();
                panel->show();
                panel->raise();
            }
            // The condition is never true, so this waits out the whole timeout before grabbing.
            waitUntil([] { return false; }, 200); // let the window system paint
            // The file is the shot's stem, the language and .png. For example, dante-xover-zh.png.
            const QString path = testsupport::ScreenshotDir() + QLatin1Char('/') + QLatin1String(shot.file) + QLatin1Char('-')
                + QLatin1String(language) + QLatin1String(".png");
            // grab() renders the root widget with its children. A save that fails marks the test
            // failed with the path.
            EXPECT_TRUE(root.grab().save(path)) << path.toStdString();
        }
    }
}

} // namespace
