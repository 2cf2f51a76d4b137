/*
 * Re-captions the window from a static table of rows. ApplyLanguage expands each row into control
 * names: the bare name, or the name plus each letter of its letter string. ApplyRow finds each
 * control in the registry and picks the text by the row's rule, and SetCaption writes it through
 * whichever widget type the control is. Texts come from the language table for the host's current
 * language, so the host's language must be set before captions are applied. LanguageClick changes
 * that language from the menu, updates the check marks and re-applies every caption; ConnectMenu
 * hooks it to the menu items.
 */
#include "mainwindow/LanguageCaptions.h"

#include "controls/MyPEQAllpassBandPassStop.h"
#include "mainwindow/LanguageHost.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/RadioButton.h"
#include "resources/LanguageTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>

#include <iterator>

namespace {

using R = CaptionRule;

// Letter strings that expand one row into one control per character: the 16 analogue inputs A-P
// and the 8 analogue outputs A-H.
constexpr const char* kInputs = "ABCDEFGHIJKLMNOP";
constexpr const char* kOutputs = "ABCDEFGH";
// The Dante strips continue the same letter runs, inputs Q-X after A-P and outputs I-P after A-H.
// So "rzbMuteBackupIn" with this string gives rzbMuteBackupInQ through rzbMuteBackupInX.
constexpr const char* kDanteInputs = "QRSTUVWX";
constexpr const char* kDanteOutputs = "IJKLMNOP";

// The whole window, menus first, page by page.
const CaptionRow kRows[] = {
    // Menus.
    {R::Key, "File", nullptr, "SID_FILE", nullptr},
    {R::Key, "Open", nullptr, "SID_OPEN", nullptr},
    {R::Key, "Save", nullptr, "SID_SAVE", nullptr},
    {R::Key, "Upload", nullptr, "SID_UPLOAD", nullptr},
    {R::Key, "Download", nullptr, "SID_DOWNLOAD", nullptr},
    {R::Key, "FactoryDefault", nullptr, "SID_RETRUN_FACTORY", nullptr},
    {R::Key, "Exit", nullptr, "SID_FILE_EXIT", nullptr},
    {R::Key, "BlockDiagram", nullptr, "SID_BLOCK", nullptr},
    {R::Identified, "Connected", nullptr, "SID_DISCONNECT", "SID_CONNECT"},
    {R::Key, "Connect", nullptr, "SID_CONNECT", nullptr},
    {R::Key, "ConnectHelp", nullptr, "SID_CONNECT_HELP", nullptr},
    {R::Key, "Lock", nullptr, "SID_LOCK", nullptr},
    {R::Key, "LockSetup", nullptr, "SID_LOCK_SETUP", nullptr},
    {R::Key, "WorkingStatus", nullptr, "SID_WORK_STATUS", nullptr},
    {R::Key, "Memorize", nullptr, "SID_MEMORIZE", nullptr},
    {R::Key, "Forget", nullptr, "SID_FORGET", nullptr},
    {R::Key, "U01", nullptr, "SID_U01", nullptr},
    {R::Key, "WorkingStatusHelp", nullptr, "SID_WORK_STATUS_HELP", nullptr},
    {R::Key, "SettingID", nullptr, "SID_SET_ID", nullptr},
    {R::Key, "NetworkSetup", nullptr, "SID_SET_NETWORK", nullptr},
    {R::Key, "TestTone", nullptr, "SID_TEST_TONE", nullptr},
    {R::Key, "Link", nullptr, "SID_LINK", nullptr},
    {R::Key, "Copy", nullptr, "SID_COPY", nullptr},
    {R::Key, "ChNameList", nullptr, "SID_CH_NAME_LIST", nullptr},
    {R::Key, "SubCtrl", nullptr, "SID_SUB_CTRL", nullptr},
    {R::Key, "GroupCtrl", nullptr, "SID_GROUP_CTRL", nullptr},
    {R::Key, "LanguageSel", nullptr, "SID_LANGUAGE", nullptr},
    {R::Key, "ChineseSimplified", nullptr, "SID_CHINESE_SIMPLIFIED", nullptr},
    {R::Key, "ChineseTraditional", nullptr, "SID_CHINESE_TRODITIONAL", nullptr},
    {R::Key, "English", nullptr, "SID_ENGLISH", nullptr},
    {R::Key, "Help", nullptr, "SID_HELP", nullptr},
    {R::Key, "Rs232Code", nullptr, "SID_RS232_CODE", nullptr},
    {R::Key, "About", nullptr, "SID_ABOUT", nullptr},
    // Link button and preset bar.
    {R::Identified, "rzbMenuLink", nullptr, "SID_ONLINE", "SID_OFFLINE"},
    {R::Key, "lPreset", nullptr, "SID_PRESET", nullptr},
    {R::Key, "lAddress", nullptr, "SID_ADDRESS", nullptr},
    {R::Key, "bStore", nullptr, "SID_BT_STORE", nullptr},
    {R::Key, "bRecall", nullptr, "SID_BT_RECALL", nullptr},
    // Input pages and the Gain page's input strips.
    {R::Key, "lbFftParamIn", kInputs, "SID_PARAM_KEY", nullptr},
    {R::Key, "vrbEqShowAllIn", kInputs, "SID_SHOW_ALL_EQ", nullptr},
    {R::Key, "vrbEqResetIn", kInputs, "SID_RESET_EQ", nullptr},
    {R::Key, "vrbEqBypassIn", kInputs, "SID_BYPASS_EQ", nullptr},
    {R::Key, "rzbMuteBackupIn", kInputs, "SID_MUTE", nullptr},
    {R::Pressed, "rzbPhaseBackupIn", kInputs, "SID_PHASE_ON", "SID_PHASE_OFF"},
    {R::Pressed, "rzbLineBackupIn", kInputs, "SID_POTENT_MIC", "SID_POTENT_LINE"},
    // Shared input editor.
    {R::Key, "lbGainInA", nullptr, "SID_GAIN", nullptr},
    {R::Key, "rzbMuteInA", nullptr, "SID_MUTE", nullptr},
    {R::Pressed, "rzbPhaseInA", nullptr, "SID_PHASE_ON", "SID_PHASE_OFF"},
    {R::Pressed, "rzbLineInA", nullptr, "SID_POTENT_MIC", "SID_POTENT_LINE"},
    {R::Key, "lbEqParamInA", nullptr, "SID_EQ_PARAM", nullptr},
    {R::Key, "lbEqFreqInA", nullptr, "SID_EQ_FREQ", nullptr},
    {R::Key, "lbEqBwInA", nullptr, "SID_EQ_BW", nullptr},
    {R::Key, "lbEqGainInA", nullptr, "SID_EQ_GAIN", nullptr},
    {R::Key, "lbEqInA", nullptr, "SID_EQ_IN_PARAM_TITLE", nullptr},
    {R::Key, "lbLowCutFreqInA", nullptr, "SID_HPF", nullptr},
    {R::Key, "lbLowCutSlopInA", nullptr, "SID_HLP_SLOP", nullptr},
    {R::Key, "rzbLowCutBypassInA", nullptr, "SID_HLP_BYPASS", nullptr},
    {R::Key, "lbHighCutFreqInA", nullptr, "SID_LPF", nullptr},
    {R::Key, "lbHighCutSlopInA", nullptr, "SID_HLP_SLOP", nullptr},
    {R::Key, "rzbHighCutBypassInA", nullptr, "SID_HLP_BYPASS", nullptr},
    {R::Key, "lbFbtInA", nullptr, "SID_MIC_FBQ", nullptr},
    {R::Key, "rzbFbtLevel0InA", nullptr, "SID_MIC_FBT0", nullptr},
    {R::Key, "rzbFbtLevel1InA", nullptr, "SID_MIC_FBT1", nullptr},
    {R::Key, "rzbFbtLevel2InA", nullptr, "SID_MIC_FBT2", nullptr},
    {R::Key, "rzbFbtLevel3InA", nullptr, "SID_MIC_FBT3", nullptr},
    {R::Key, "rzbFbtLevel4InA", nullptr, "SID_MIC_FBT4", nullptr},
    {R::BandEditor, "peqPeqInA", nullptr, nullptr, nullptr},
    // Gate page strips.
    {R::Key, "lbGateThresholdIn", kInputs, "SID_COMP_THRESHOLD", nullptr},
    {R::Key, "lbGateAttackIn", kInputs, "SID_COMP_ATTACK", nullptr},
    {R::Key, "lbGateReleaseIn", kInputs, "SID_COMP_RELEASE", nullptr},
    {R::Key, "lbGateHoldIn", kInputs, "SID_GATE_HOLD", nullptr},
    // Output pages and the Gain page's output strips.
    {R::Key, "lbFftParamOut", kOutputs, "SID_PARAM_KEY", nullptr},
    {R::Key, "vrbEqShowAllOut", kOutputs, "SID_SHOW_ALL_EQ", nullptr},
    {R::Key, "vrbEqResetOut", kOutputs, "SID_RESET_EQ", nullptr},
    {R::Key, "vrbEqBypassOut", kOutputs, "SID_BYPASS_EQ", nullptr},
    {R::Key, "rzbMuteBackupOut", kOutputs, "SID_MUTE", nullptr},
    {R::Pressed, "rzbPhaseBackupOut", kOutputs, "SID_PHASE_ON", "SID_PHASE_OFF"},
    // Shared output editor.
    {R::Key, "lbGainOutA", nullptr, "SID_GAIN", nullptr},
    {R::Key, "rzbMuteOutA", nullptr, "SID_MUTE", nullptr},
    {R::Pressed, "rzbPhaseOutA", nullptr, "SID_PHASE_ON", "SID_PHASE_OFF"},
    {R::Key, "lbLowCutFreqOutA", nullptr, "SID_HPF", nullptr},
    {R::Key, "lbLowCutSlopOutA", nullptr, "SID_HLP_SLOP", nullptr},
    {R::Key, "rzbLowCutBypassOutA", nullptr, "SID_HLP_BYPASS", nullptr},
    {R::Key, "lbHighCutFreqOutA", nullptr, "SID_LPF", nullptr},
    {R::Key, "lbHighCutSlopOutA", nullptr, "SID_HLP_SLOP", nullptr},
    {R::Key, "rzbHighCutBypassOutA", nullptr, "SID_HLP_BYPASS", nullptr},
    {R::Key, "lbEqParamOutA", nullptr, "SID_EQ_PARAM", nullptr},
    {R::Key, "lbEqFreqOutA", nullptr, "SID_EQ_FREQ", nullptr},
    {R::Key, "lbEqBwOutA", nullptr, "SID_EQ_BW", nullptr},
    {R::Key, "lbEqGainOutA", nullptr, "SID_EQ_GAIN", nullptr},
    {R::Key, "lbEqOutA", nullptr, "SID_EQ_PARAM_TITLE", nullptr},
    {R::BandEditor, "peqPeqOutA", nullptr, nullptr, nullptr},
    // Comp page strips.
    {R::Key, "lbCompRatioOut", kOutputs, "SID_COMP_RATIO", nullptr},
    {R::Key, "lbCompThresholdOut", kOutputs, "SID_COMP_THRESHOLD", nullptr},
    {R::Key, "lbCompAttackOut", kOutputs, "SID_COMP_ATTACK", nullptr},
    {R::Key, "lbCompReleaseOut", kOutputs, "SID_COMP_RELEASE", nullptr},
    // Dante page.
    {R::Key, "lbFftDanteDelay", nullptr, "SID_DANTE_DELAY", nullptr},
    {R::DanteCompTitle, "lbDanteCompName", nullptr, "SID_COMP", nullptr},
    {R::Key, "rzbDanteSelInGain", nullptr, "SID_IN_GAIN", nullptr},
    {R::Key, "rzbDanteSelOutGain", nullptr, "SID_OUT_GAIN", nullptr},
    {R::Key, "rzbDanteSelComp", nullptr, "SID_EFF_COMP", nullptr},
    {R::Key, "rzbDanteSelDelay", nullptr, "SID_ECHO_DELAY", nullptr},
    {R::Key, "rzbDanteSelXover", nullptr, "SID_XOVER", nullptr},
    {R::Key, "rzbMuteBackupIn", kDanteInputs, "SID_MUTE", nullptr},
    {R::Pressed, "rzbPhaseBackupIn", kDanteInputs, "SID_PHASE_ON", "SID_PHASE_OFF"},
    {R::Key, "rzbMuteBackupOut", kDanteOutputs, "SID_MUTE", nullptr},
    {R::Pressed, "rzbPhaseBackupOut", kDanteOutputs, "SID_PHASE_ON", "SID_PHASE_OFF"},
    {R::Key, "lbLowCutFreqOut", kDanteOutputs, "SID_HPF", nullptr},
    {R::Key, "lbLowCutSlopOut", kDanteOutputs, "SID_HLP_SLOP", nullptr},
    {R::Key, "rzbLowCutBypassOut", kDanteOutputs, "SID_HLP_BYPASS", nullptr},
    {R::Key, "lbHighCutFreqOut", kDanteOutputs, "SID_LPF", nullptr},
    {R::Key, "lbHighCutSlopOut", kDanteOutputs, "SID_HLP_SLOP", nullptr},
    {R::Key, "rzbHighCutBypassOut", kDanteOutputs, "SID_HLP_BYPASS", nullptr},
    {R::Key, "lbCompRatioOut", kDanteOutputs, "SID_COMP_RATIO", nullptr},
    {R::Key, "lbCompThresholdOut", kDanteOutputs, "SID_COMP_THRESHOLD", nullptr},
    {R::Key, "lbCompAttackOut", kDanteOutputs, "SID_COMP_ATTACK", nullptr},
    {R::Key, "lbCompReleaseOut", kDanteOutputs, "SID_COMP_RELEASE", nullptr},
    // Gain, Gate and Comp pages.
    {R::Key, "lbGainInput", nullptr, "SID_IN", nullptr},
    {R::Key, "lbGainOutput", nullptr, "SID_OUT", nullptr},
    {R::Key, "lbGainSel", nullptr, "SID_CH_SELECT", nullptr},
    {R::Key, "rzbGainSelIn", nullptr, "SID_IN", nullptr},
    {R::Key, "rzbGainSelOut", nullptr, "SID_OUT", nullptr},
    {R::GateTitle, "lbGateName", nullptr, "SID_GATE", nullptr},
    {R::CompTitle, "lbCompName", nullptr, "SID_COMP", nullptr},
    {R::Key, "lbCompSelect", nullptr, "SID_CH_SELECT", nullptr},
    {R::Key, "lbGateSelect", nullptr, "SID_CH_SELECT", nullptr},
    {R::Key, "lbMatrixSel", nullptr, "SID_CH_SELECT", nullptr},
    {R::Key, "lbFftGainIn", nullptr, "SID_IN", nullptr},
    {R::Key, "lbFftGainOut", nullptr, "SID_OUT", nullptr},
    // Delay page.
    {R::Key, "lbDelayOutput", nullptr, "SID_OUT", nullptr},
    {R::Key, "lbDelayUnit", nullptr, "SID_DELAY_UNIT", nullptr},
    {R::Key, "lbFftDelayIn", nullptr, "SID_IN_DELAY", nullptr},
    {R::Key, "lbFftDelayOut", nullptr, "SID_OUT_DELAY", nullptr},
    {R::Key, "rzbUnit0", nullptr, "SID_UNIT_MS", nullptr},
    {R::Key, "rzbUnit1", nullptr, "SID_UNIT_M", nullptr},
    {R::Key, "rzbUnit2", nullptr, "SID_UNIT_FT", nullptr},
    {R::Key, "lbDelaySelect", nullptr, "SID_CH_SELECT", nullptr},
    // Aux page.
    {R::Key, "lbGainAux", nullptr, "SID_GAIN", nullptr},
    {R::Key, "rzbMuteAux", nullptr, "SID_MUTE", nullptr},
    {R::Key, "lbMatrixAux", nullptr, "SID_CH_SELECT", nullptr},
    {R::Key, "lbCompAux", nullptr, "SID_EFF_COMP", nullptr},
    {R::Key, "rzbCompSetAux", nullptr, "SID_SETUP", nullptr},
    {R::Key, "rzbAutoMixSetAux", nullptr, "SID_SETUP", nullptr},
    {R::Key, "lbAutoMixAux", nullptr, "SID_EFF_MIX", nullptr},
    {R::Pressed, "rzbAutoMixOnOffAux", nullptr, "SID_ON", "SID_OFF"},
    {R::Pressed, "rzbCameraOnOffAux", nullptr, "SID_ON", "SID_OFF"},
    {R::Pressed, "rzbAecOnOffAux", nullptr, "SID_ON", "SID_OFF"},
    {R::Key, "rzbCameraSetAux", nullptr, "SID_SETUP", nullptr},
    {R::Key, "lbCameraAux", nullptr, "SID_EFF_CAMERA", nullptr},
    {R::Key, "lbAecAux", nullptr, "SID_AEC_AEC", nullptr},
    {R::Key, "rzbAecSetAux", nullptr, "SID_SETUP", nullptr},
    {R::Key, "lbEqParamAux", nullptr, "SID_EQ_PARAM", nullptr},
    {R::Key, "lbEqFreqAux", nullptr, "SID_EQ_FREQ", nullptr},
    {R::Key, "lbEqBwAux", nullptr, "SID_EQ_BW", nullptr},
    {R::Key, "lbEqGainAux", nullptr, "SID_EQ_GAIN", nullptr},
    {R::Key, "lbEqAux", nullptr, "SID_AUX_EQ_TITLE", nullptr},
    {R::BandEditor, "peqPeqAux", nullptr, nullptr, nullptr},
    {R::Key, "lbFftParamAux", nullptr, "SID_PARAM_KEY", nullptr},
    {R::Key, "vrbEqShowAllAux", nullptr, "SID_SHOW_ALL_EQ", nullptr},
    {R::Key, "vrbEqResetAux", nullptr, "SID_RESET_EQ", nullptr},
    {R::Key, "vrbEqBypassAux", nullptr, "SID_BYPASS_EQ", nullptr},
    // Effect page.
    {R::Key, "lbGainEff", nullptr, "SID_GAIN", nullptr},
    {R::Key, "rzbMuteEff", nullptr, "SID_MUTE", nullptr},
    {R::Key, "lbMatrixEff", nullptr, "SID_CH_SELECT", nullptr},
    {R::Key, "rzbEffectSetEff", nullptr, "SID_SETUP", nullptr},
    {R::Key, "lbEffectEffDir", nullptr, "SID_EFFECT_DIR", nullptr},
    {R::Pressed, "rzbOnOffEff", nullptr, "SID_ON", "SID_OFF"},
    {R::Key, "lbEqFreqEff", nullptr, "SID_EQ_FREQ", nullptr},
    {R::Key, "lbEqBwEff", nullptr, "SID_EQ_BW", nullptr},
    {R::Key, "lbEqGainEff", nullptr, "SID_EQ_GAIN", nullptr},
    {R::Key, "lbEqEff", nullptr, "SID_EFF_EQ_TITLE", nullptr},
    {R::BandEditor, "peqPeqEff", nullptr, nullptr, nullptr},
    {R::Key, "lbFftParamEff", nullptr, "SID_PARAM_KEY", nullptr},
    {R::Key, "vrbEqShowAllEff", nullptr, "SID_SHOW_ALL_EQ", nullptr},
    {R::Key, "vrbEqResetEff", nullptr, "SID_RESET_EQ", nullptr},
    {R::Key, "vrbEqBypassEff", nullptr, "SID_BYPASS_EQ", nullptr},
    {R::EffectDialog, nullptr, nullptr, "SID_EFFECT_TITLE", nullptr},
    {R::Key, "lbEchoGain", nullptr, "SID_ECHO", nullptr},
    {R::Key, "lbEchoDelay", nullptr, "SID_ECHO_DELAY", nullptr},
    {R::Key, "lbEchoPreDelay", nullptr, "SID_ECHO_PREDLY", nullptr},
    {R::Key, "lbEchoRepeat", nullptr, "SID_ECHO_REPEAT", nullptr},
    {R::Key, "lbRvbGain", nullptr, "SID_RVB", nullptr},
    {R::Key, "lbRvbPreDelay", nullptr, "SID_RVB_PREDLY", nullptr},
    {R::Key, "lbRvbReflect", nullptr, "SID_RVB_REFLECT", nullptr},
    {R::Key, "lbRvbTime", nullptr, "SID_RVB_TIME", nullptr},
};

constexpr int kEqTypeCount = 9;

// Writes a caption whatever kind of control carries it.
bool SetCaption(QObject* control, const QString& text)
{
    // The project's own widget classes are tried before the plain Qt classes, so a control that is
    // both is captioned through its own SetCaption. Menu items and QAction take text, and group
    // boxes take a title.
    if (auto* item = qobject_cast<MenuItem*>(control))
        item->SetCaption(text);
    else if (auto* button = qobject_cast<BmpButton*>(control))
        button->SetCaption(text);
    else if (auto* power = qobject_cast<PowerButton*>(control))
        power->SetCaption(text);
    else if (auto* demo = qobject_cast<DemoButton*>(control))
        demo->SetCaption(text);
    else if (auto* radio = qobject_cast<RadioButton*>(control))
        radio->SetCaption(text);
    else if (auto* label = qobject_cast<Label*>(control))
        label->SetCaption(text);
    else if (auto* panel = qobject_cast<Panel*>(control))
        panel->SetCaption(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* plainButton = qobject_cast<QAbstractButton*>(control))
        plainButton->setText(text);
    else if (auto* plainLabel = qobject_cast<QLabel*>(control))
        plainLabel->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else
        return false;
    // Any other type is left unchanged and reported as false.
    return true;
}

// The state a two-way caption reads: a bitmap button's Down, a power
// button's Active, a plain button's check.
bool IsPressed(const QObject* control)
{
    // The state is read at the moment the caption is applied. A control of any other type reads as
    // not pressed, so a Pressed row then shows its otherKey text.
    if (auto* button = qobject_cast<const BmpButton*>(control))
        return button->Down();
    if (auto* power = qobject_cast<const PowerButton*>(control))
        return power->Active();
    if (auto* plain = qobject_cast<const QAbstractButton*>(control))
        return plain->isChecked();
    return false;
}

} // namespace

// Keeps references only, so the host and the registry must outlive this object.
LanguageCaptions::LanguageCaptions(LanguageHost& host, const ControlRegistry& registry)
    : host_(host)
    , registry_(registry)
{
}

std::span<const CaptionRow> LanguageCaptions::Rows()
{
    // The span views the static table, so it stays valid for the whole program.
    return {std::begin(kRows), std::end(kRows)};
}

QString LanguageCaptions::Text(const QString& key) const
{
    // Looks the key up in the table of whatever language the host holds at call time.
    return language::Text(host_.Language(), key);
}

QStringList LanguageCaptions::ApplyLanguage()
{
    // Collects each name whose control is absent, and each band editor name whose control is of
    // another type.
    QStringList missing;
    for (const CaptionRow& row : kRows) {
        // The effect dialog row has no name, so it becomes an empty string; ApplyRow handles that
        // row before any lookup.
        const QString name = row.name ? QString::fromLatin1(row.name) : QString();
        if (row.letters == nullptr) {
            ApplyRow(row, name, missing);
            continue;
        }
        // One control per letter: "lbFftParamIn" with kInputs gives lbFftParamInA through
        // lbFftParamInP, which is 16 lookups, and each missing one is listed separately.
        for (const char* letter = row.letters; *letter != '\0'; ++letter)
            ApplyRow(row, name + QLatin1Char(*letter), missing);
    }
    // Empty when every control was found and matched its rule.
    return missing;
}

void LanguageCaptions::ApplyRow(const CaptionRow& row, const QString& name, QStringList& missing)
{
    // Handled first because this row names no control. The host receives the caption and decides
    // what to do if the dialog does not exist yet.
    if (row.rule == CaptionRule::EffectDialog) {
        host_.SetEffectDialogCaption(Text(QLatin1String(row.key)));
        return;
    }
    QObject* control = registry_.FindObject(name);
    // A name not in the registry is collected and its row skipped; the remaining rows still apply.
    if (control == nullptr) {
        missing << name;
        return;
    }
    // Only the rules that always use key read this. Pressed and Identified choose between key and
    // otherKey instead.
    const QString key = QLatin1String(row.key);
    switch (row.rule) {
    case CaptionRule::Key:
        SetCaption(control, Text(key));
        break;
    case CaptionRule::Pressed:
        // Example: rzbPhaseInA shows SID_PHASE_ON while pressed and SID_PHASE_OFF while released.
        // Because the state is read now, re-applying after a toggle picks up the new side.
        SetCaption(control, Text(QLatin1String(IsPressed(control) ? row.key : row.otherKey)));
        break;
    case CaptionRule::Identified:
        // rzbMenuLink shows SID_ONLINE once identified and SID_OFFLINE before that; the Connected
        // item shows SID_DISCONNECT or SID_CONNECT the same way.
        SetCaption(control, Text(QLatin1String(host_.Identified() ? row.key : row.otherKey)));
        break;
    case CaptionRule::GateTitle:
        // Inputs count from 0, so GateChannel 3 gives "In 4 " followed by the gate text.
        SetCaption(control, QString::asprintf("In %d", host_.GateChannel() + 1) + QLatin1Char(' ') + Text(key));
        break;
    case CaptionRule::CompTitle:
        // Outputs start at channel 26, so CompChannel 26 gives "Out 1 " and 33 gives "Out 8 ",
        // each followed by the compressor text.
        SetCaption(control, QString::asprintf("Out %d ", host_.CompChannel() - 25) + Text(key));
        break;
    case CaptionRule::DanteCompTitle:
        // Dante outputs start at channel 34, so DanteCompChannel 34 gives "Dante 1 ".
        SetCaption(control, QString::asprintf("Dante %d ", host_.DanteCompChannel() - 33) + Text(key));
        break;
    case CaptionRule::BandEditor:
        // The nine type names and the bypass text are set before ChangeLanguage is called. A
        // control of another type under this name counts as missing.
        if (auto* editor = qobject_cast<TMyPEQAllpassBandPassStop*>(control)) {
            for (int n = 0; n < kEqTypeCount; ++n)
                editor->SetEqTypeString(Text(QStringLiteral("SID_EQ_TYPE%1").arg(n)), n);
            editor->SetBypassString(Text(QStringLiteral("SID_EQ_BYPASS")));
            editor->ChangeLanguage();
        } else {
            missing << name;
        }
        break;
    // Never reached, because this rule returned above; the case is listed so the switch covers
    // every rule.
    case CaptionRule::EffectDialog:
        break;
    }
}

void LanguageCaptions::LanguageClick(QObject* sender)
{
    // Only menu items act, and the language follows the item's Tag, not its name.
    auto* item = qobject_cast<MenuItem*>(sender);
    if (item == nullptr)
        return;
    auto* chinese = registry_.Find<MenuItem>(QStringLiteral("ChineseSimplified"));
    auto* traditional = registry_.Find<MenuItem>(QStringLiteral("ChineseTraditional"));
    auto* english = registry_.Find<MenuItem>(QStringLiteral("English"));
    // Tag 0 selects "ChineseGB". The host language is set before the check test, so if the item is
    // missing or already checked, the click stops there without re-captioning.
    if (item->Tag == 0) {
        host_.SetLanguage(QStringLiteral("ChineseGB"));
        if (chinese == nullptr || chinese->Checked())
            return;
        chinese->SetChecked(true);
        // ChineseTraditional is only cleared here. It is not hooked by ConnectMenu, so it never
        // selects a language.
        if (traditional)
            traditional->SetChecked(false);
        if (english)
            english->SetChecked(false);
    } else if (item->Tag == 2) {
        // Tag 2 selects "English" with the same steps, leaving English as the only checked item.
        host_.SetLanguage(QStringLiteral("English"));
        if (english == nullptr || english->Checked())
            return;
        if (chinese)
            chinese->SetChecked(false);
        if (traditional)
            traditional->SetChecked(false);
        english->SetChecked(true);
    } else {
        // Any other Tag changes nothing.
        return;
    }
    // Re-captions in the new language; the list of missing names it returns is not used here.
    ApplyLanguage();
    // Schedules a repaint of the input band editor so it redraws with the texts just set.
    if (auto* editor = registry_.Find<QWidget>(QStringLiteral("peqPeqInA")))
        editor->update();
}

void LanguageCaptions::ConnectMenu()
{
    // Only these two items get the handler. The closure captures this, so this object must outlive
    // the items' OnClick.
    for (const char* name : {"ChineseSimplified", "English"}) {
        if (auto* item = registry_.Find<MenuItem>(QLatin1String(name)))
            item->OnClick = [this](QObject* sender) { LanguageClick(sender); };
    }
}
