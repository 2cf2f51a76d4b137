/*
 * Copies the unit's parameter image from LUnitControl into the main window's controls, which it
 * finds by name through the hub. ShowUnitImage is the entry point. Inside a plot batch and an
 * updating guard, it fills the preset box, inputs 0-15, Dante inputs 16-23, Aux 24, Eff 25,
 * outputs 26-33, Dante outputs 34-41, the dialogs and the working status. It then pauses the
 * updating flag, redraws every curve and clicks the Gain page button. Any control the window lacks
 * is skipped, so its value goes unshown and nothing fails. Output controls are lettered by their
 * index minus 26.
 */
#include "mainwindow/UnitImageView.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/EffectBus.h"
#include "mainwindow/FMain.h"
#include "mainwindow/MainPages.h"
#include "mainwindow/TransferCurves.h"
#include "mainwindow/UnitDialogs.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "model/PresetTransfer.h"
#include "model/ValueText.h"
#include "platform/AnsiText.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"

#include <QWidget>

#include <algorithm>

namespace {
// Index 0 gives 'A'. Outputs pass n - 26, so channel 26 becomes 'A' and Dante output 41 becomes
// 'P'.
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A fixed-width name of the image, up to its first zero byte.
QString NameText(std::string_view field, std::size_t width)
{
    // The width only caps the view: a field longer than width is cut to it, and a shorter one is
    // taken whole.
    return AnsiToWide(field.substr(0, std::min(width, field.size())));
}

// The colour ShowBypassMark draws its text in.
constexpr TColor kBtnFace = 0xFF00000F;
} // namespace

QString PresetNameCaption(std::string_view name14)
{
    // No more than 14 bytes are taken, even from a longer view. Trailing blanks are stripped
    // before the conversion to wide text.
    const QByteArray bytes(name14.data(), qsizetype(std::min<std::size_t>(name14.size(), 14)));
    return AnsiToWide(AnsiWithoutTrailingBlanks(bytes));
}

void UnitImageView::ShowUnitImage()
{
    // Every plot is drawn once, when all its curves are in place.
    PlotBatch batch(m_hub.Curves().AllPlotControls());
    {
        // The guard covers only the fill block and ends at its closing brace, before the curves
        // are refreshed.
        UpdatingGuard fill(m_hub.FUpdatingControls);
        ShowPresetBox();
        // Every compare and overview mask is set before the overview refresh here. They are set
        // again after RefreshAllCurves, further down.
        MarkAllCurves();
        // Each channel kind gets a different fill: inputs and outputs get the full strip, while
        // Dante inputs get only a name and a backup strip.
        m_hub.Curves().RefreshGainOverview();
        for (int n = 0; n < 16; ++n)
            ShowInput(n);
        for (int n = 16; n < 24; ++n)
            ShowDanteInput(n);
        ShowAux();
        ShowEff();
        ShowEffectPage();
        for (int n = 26; n < 34; ++n)
            ShowOutput(n);
        for (int n = 34; n < 42; ++n)
            ShowDanteOutput(n);
        ShowDelayUnit();
        m_hub.UnitDialogRole().ShowDialogsImage();
        m_hub.LinkAuxDialogs().ShowUnitImage();
        if (auto* matrix = m_hub.Find<QWidget>(QStringLiteral("pbMatrix")))
            matrix->update();
        // Runs after every page has been filled, so the menu marks reflect the same image.
        ShowWorkingStatus();
        // Once every form exists, the outputs' time labels and dashes follow
        // their speakers.
        if (m_hub.FForms.fmLinkSel != nullptr)
            for (int n = 26; n < 34; ++n)
                m_hub.Editor().ShowDelayLine(n);
    }
    // The curves, the editors' side faders and the page switch run unfilled
    // even when a caller holds a fill around the whole show: otherwise the
    // side faders would keep the previous image.
    UpdatingPause unfilled(m_hub.FUpdatingControls);
    RefreshAllCurves();
    if (auto* xover = m_hub.Find<QWidget>(QStringLiteral("rzgFftDanteXover"))) {
        // Hiding and then showing the Dante crossover plot sends it hide and show events, so it
        // comes back with the freshly refreshed curves.
        xover->setVisible(false);
        xover->setVisible(true);
    }
    m_hub.Curves().RefreshPeqEditors();
    MarkAllCurves();
    m_hub.Curves().RefreshGainOverview();
    // Compare curves are refreshed only when the current page number is below 40.
    if (m_hub.FCurrentPage < 40)
        m_hub.Curves().RefreshCompareCurves(m_hub.FCurrentPage);
    if (auto* gain = m_hub.Find<BmpButton>(QStringLiteral("rzbMenuGain"))) {
        // Click runs the button's handler, which switches to the Gain page, and SetDown then
        // leaves the button shown pressed.
        gain->Click();
        gain->SetDown(true);
    }
}

void UnitImageView::ShowPresetBox()
{
    // The preset transfer keeps the number the unit reported once it exists.
    const int number = m_hub.FTransfer ? m_hub.FTransfer->PresetNumber() : m_hub.FPresetNumber;
    if (auto* label = m_hub.Find<QLabel>(QStringLiteral("lbPstNum")))
        label->setText(QString::asprintf(number < 1 ? "F%02d" : "U%02d", number));
    if (auto* label = m_hub.Find<QLabel>(QStringLiteral("lbPstName")))
        label->setText(PresetNameCaption(m_hub.UnitControl().GetPresetName()));
}

void UnitImageView::MarkAllCurves()
{
    std::uint32_t outputs = 0;
    // The & 31 keeps every shift below 32, so channels 32 and 33 wrap to bits 0 and 1. Channels
    // 26-31 fill bits 26-31, and the resulting mask is 0xFC000003.
    for (int c = 26; c < 34; ++c)
        outputs |= 1u << (c & 31);
    // Each input page marks inputs 0-15 through bits 0-15, and each output page gets the output
    // mask built above.
    for (int p = 0; p < 16; ++p)
        m_hub.FCompareMask[std::size_t(p)] = 0xFFFF;
    for (int p = 26; p < 34; ++p)
        m_hub.FCompareMask[std::size_t(p)] = outputs;
    m_hub.FOverviewMaskIn = 0xFFFF;
    m_hub.FOverviewMaskOut = outputs;
}

void UnitImageView::ShowBypassMark(int channel, bool bypassed)
{
    auto* plot = m_hub.Curves().PlotControl(channel);
    // A channel with no plot of its own gets no mark.
    if (plot == nullptr)
        return;
    // The text is placed a third of the way across and a quarter of the way down, at size 60. An
    // unbypassed channel gets an empty text in the same place.
    plot->DrawTextA(plot->width() / 3, plot->height() / 4, 60, kBtnFace, "Times New Roman", bypassed ? "BYPASS" : "");
}

void UnitImageView::ShowBackupStrip(int n, bool input)
{
    const LUnitControl& unit = m_hub.UnitControl();
    ChannelEditor& editor = m_hub.Editor();
    const QString kind = input ? QStringLiteral("In") : QStringLiteral("Out");
    // Input letters use the channel index directly, 0-23 for A-X. Output letters use n - 26, so
    // the same name pattern covers both kinds.
    const QChar x = Letter(input ? n : n - 26);
    editor.ShowGain(m_hub.Find<TrackBar>(QStringLiteral("isGainBackup") + kind + x),
                    m_hub.Find<ValueBox>(QStringLiteral("cvdGainBackup") + kind + x), unit.GetGain(n));
    editor.ShowPhase(m_hub.Find<BmpButton>(QStringLiteral("rzbPhaseBackup") + kind + x), unit.GetPolarity(n));
    if (auto* mute = m_hub.Find<BmpButton>(QStringLiteral("rzbMuteBackup") + kind + x))
        mute->SetDown(unit.GetMute(n));
}

void UnitImageView::ShowInput(int n)
{
    const LUnitControl& unit = m_hub.UnitControl();
    ChannelEditor& editor = m_hub.Editor();
    const QChar x = Letter(n);
    const QString name = NameText(unit.GetChannelName(n), 8);
    if (auto* label = m_hub.Find<Label>(QStringLiteral("lbMatrixChNameIn") + x))
        label->SetCaption(name);
    if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbMenuIn") + x))
        button->SetHint(name);
    // The editor controls whose names end in "InA" show one channel at a time, so only the
    // selected channel fills them.
    if (n == m_hub.FSelectedChannel) {
        editor.ShowEqBlock(m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeqInA")), n);
        editor.ShowCutSet(QStringLiteral("LowCut"), QStringLiteral("InA"), unit.GetCutFilters(n).highPass);
        editor.ShowMicBlock(m_hub.Find<BmpButton>(QStringLiteral("rzbLineInA")), m_hub.Find<BmpButton>(QStringLiteral("rzbPhantomInA")),
                            m_hub.Find<ComboBox>(QStringLiteral("rzcLineInA")), m_hub.Find<UpDown>(QStringLiteral("udLineInA")), n);
        editor.ShowGain(m_hub.Find<TrackBar>(QStringLiteral("isGainInA")), m_hub.Find<ValueBox>(QStringLiteral("cvdGainInA")),
                        unit.GetGain(n));
        editor.ShowPhase(m_hub.Find<BmpButton>(QStringLiteral("rzbPhaseInA")), unit.GetPolarity(n));
        if (auto* mute = m_hub.Find<BmpButton>(QStringLiteral("rzbMuteInA")))
            mute->SetDown(unit.GetMute(n));
        editor.ShowFbqLevel(unit.GetFbqLevel(n));
    }
    const LGateRecord gate = unit.GetGate(n);
    // The stored threshold is converted to a fader position first. ShowFader then formats the box
    // from the position the bar actually took.
    ShowFader("GateThresholdIn", x, grids::StoredToThresholdPosition(gate.threshold), grids::ThresholdText);
    ShowFader("GateAttackIn", x, gate.attack, grids::TimeText);
    ShowFader("GateReleaseIn", x, gate.release, grids::TimeText);
    ShowFader("GateHoldIn", x, gate.hold, grids::TimeText);
    // The gate curve is redrawn only for the channel shown on the Gate page, and never while the
    // window is starting up.
    if (n == m_hub.FGateChannel && !m_hub.FStartingUp)
        m_hub.Dynamics().ShowGateCurve(n);
    // Unlike the "InA" block, the backup page's line, phantom and gain controls exist for every
    // input, so they are filled without the selection test.
    editor.ShowMicBlock(m_hub.Find<BmpButton>(QStringLiteral("rzbLineBackupIn") + x),
                        m_hub.Find<BmpButton>(QStringLiteral("rzbPhantomBackupIn") + x),
                        m_hub.Find<ComboBox>(QStringLiteral("rzcLineBackupIn") + x),
                        m_hub.Find<UpDown>(QStringLiteral("udLineBackupIn") + x), n);
    ShowBackupStrip(n, true);
    m_hub.MarkOverviewCurveDirty(n);
    // Bit n of the input's own mask is tested: for input 3, (mask >> 3) & 1. The shift binds
    // tighter than the &.
    ShowBypassMark(n, unit.GetEqBypassMask(n) >> n & 1u);
}

// Dante inputs (letters Q-X) get only a matrix name and a backup strip. They have no editor, gate
// or bypass mark here.
void UnitImageView::ShowDanteInput(int n)
{
    const LUnitControl& unit = m_hub.UnitControl();
    if (auto* label = m_hub.Find<Label>(QStringLiteral("lbMatrixChNameIn") + Letter(n)))
        label->SetCaption(NameText(unit.GetChannelName(n), 8));
    ShowBackupStrip(n, true);
}

void UnitImageView::ShowAux()
{
    const LUnitControl& unit = m_hub.UnitControl();
    ChannelEditor& editor = m_hub.Editor();
    if (auto* label = m_hub.Find<Label>(QStringLiteral("lbMatrixChNameAux")))
        label->SetCaption(NameText(unit.GetChannelName(24), 8));
    // Bit k of the Aux routing word sets input k's Aux toggle and picks one of two font colours
    // for that input's delay label.
    const std::uint32_t routing = unit.GetMatrix(24);
    for (int k = 0; k < 16; ++k) {
        const bool on = routing >> k & 1u;
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzb") + Letter(k) + QStringLiteral("MatrixAux")))
            button->SetDown(on);
        if (auto* label = m_hub.Find<Label>(QStringLiteral("lbMatrixDelayIn") + Letter(k)))
            label->SetFontColor(on ? 0x00FF00 : 0xFFFFFF);
    }
    // Word 4 of the automix and mix-gate records and element 5 of the echo-cancellation parameters
    // are read as on/off switches, with any nonzero value showing on.
    editor.ShowOnOff(m_hub.Find<BmpButton>(QStringLiteral("rzbAutoMixOnOffAux")), unit.GetAutoMixRecord().Words()[4] != 0);
    editor.ShowOnOff(m_hub.Find<BmpButton>(QStringLiteral("rzbCameraOnOffAux")), unit.GetMixGateRecord().Words()[4] != 0);
    editor.ShowOnOff(m_hub.Find<BmpButton>(QStringLiteral("rzbAecOnOffAux")), unit.GetAecParams()[5] != 0);
    editor.ShowEqBlock(m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeqAux")), 24);
    if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isCompThresholdAux"))) {
        // The threshold box is written from the bar's position plus a "dB" suffix, not from the
        // stored value.
        bar->SetPosition(grids::StoredToThresholdPosition(unit.GetComp(24).threshold));
        if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdCompThresholdAux")))
            box->SetText(Q(grids::ThresholdText(bar->Position())) + QStringLiteral("dB"));
    }
    editor.ShowGain(m_hub.Find<TrackBar>(QStringLiteral("isGainAux")), m_hub.Find<ValueBox>(QStringLiteral("cvdGainAux")),
                    unit.GetGain(24));
    if (auto* mute = m_hub.Find<BmpButton>(QStringLiteral("rzbMuteAux")))
        mute->SetDown(unit.GetMute(24));
    // Aux and Eff test bit 0 of their mask, while inputs and outputs test their own index bit.
    ShowBypassMark(24, unit.GetEqBypassMask(24) & 1u);
}

void UnitImageView::ShowEff()
{
    const LUnitControl& unit = m_hub.UnitControl();
    ChannelEditor& editor = m_hub.Editor();
    if (auto* label = m_hub.Find<Label>(QStringLiteral("lbMatrixChNameEff")))
        label->SetCaption(NameText(unit.GetChannelName(25), 8));
    const std::uint32_t routing = unit.GetMatrix(25);
    // Only the 16 input toggles follow the Eff routing word. Unlike the Aux, no delay label is
    // recoloured here.
    for (int k = 0; k < 16; ++k)
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzb") + Letter(k) + QStringLiteral("MatrixEff")))
            button->SetDown(routing >> k & 1u);
    editor.ShowOnOff(m_hub.Find<BmpButton>(QStringLiteral("rzbOnOffEff")), unit.GetEffectOn() != 0);
    editor.ShowEqBlock(m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeqEff")), 25);
    editor.ShowGain(m_hub.Find<TrackBar>(QStringLiteral("isGainEff")), m_hub.Find<ValueBox>(QStringLiteral("cvdGainEff")),
                    unit.GetGain(25));
    if (auto* mute = m_hub.Find<BmpButton>(QStringLiteral("rzbMuteEff")))
        mute->SetDown(unit.GetMute(25));
    ShowBypassMark(25, unit.GetEqBypassMask(25) & 1u);
}

void UnitImageView::ShowEffectPage()
{
    m_hub.Effect().RefreshEffectPage();
}

void UnitImageView::ShowMatrixColumn(int n)
{
    // The cross-point up-downs; their boxes show the level as the matrix
    // page's own handlers would write it.
    const LUnitControl& unit = m_hub.UnitControl();
    const QChar column = Letter(n - 26);
    // Sources 0-23 are lettered A-X, 24 is "Aux" and 25 is "Eff". For example, source 24 in column
    // A gives "udAuxMatrixOutA".
    for (int source = 0; source < 26; ++source) {
        QString src;
        if (source < 24)
            src = Letter(source);
        else
            src = source == 24 ? QStringLiteral("Aux") : QStringLiteral("Eff");
        auto* ud = m_hub.Find<UpDown>(QStringLiteral("ud") + src + QStringLiteral("MatrixOut") + column);
        if (ud == nullptr)
            continue;
        // The stored mix level is offset by the up-down's Min, so a stored 0 sits at the bottom of
        // its range. The box is then formatted from the resulting position.
        ud->SetPosition(unit.GetMix(n, source) + ud->Min());
        if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("ed") + src + QStringLiteral("MatrixOut") + column))
            box->SetText(filltext::GainText(ud->Position()));
    }
    // The buttons are addressed by column, 0-15, not by channel number.
    m_hub.RefreshMatrixButtons(n - 26);
}

void UnitImageView::ShowFader(const char* base, QChar letter, int value, std::string (*text)(int))
{
    // For example, base "GateAttackIn" with letter 'C' finds "isGateAttackInC" and its box
    // "cvdGateAttackInC".
    auto* bar = m_hub.Find<TrackBar>(QLatin1String("is") + QLatin1String(base) + letter);
    if (bar == nullptr)
        return;
    bar->SetPosition(value);
    if (auto* box = m_hub.Find<ValueBox>(QLatin1String("cvd") + QLatin1String(base) + letter))
        box->SetText(Q(text(bar->Position())));
}

void UnitImageView::ShowDynamicsStrip(int n)
{
    const LUnitControl& unit = m_hub.UnitControl();
    const QChar x = Letter(n - 26);
    const LCompRecord comp = unit.GetComp(n);
    ShowFader("CompThresholdOut", x, grids::StoredToThresholdPosition(comp.threshold), grids::ThresholdText);
    ShowFader("CompRatioOut", x, comp.ratio, grids::RatioText);
    ShowFader("CompAttackOut", x, comp.attack, grids::TimeText);
    ShowFader("CompReleaseOut", x, comp.release, grids::TimeText);
}

void UnitImageView::ShowDelayRow(int n)
{
    const QChar x = Letter(n - 26);
    auto* fader = m_hub.Find<TrackBar>(QStringLiteral("isDelayOut") + x);
    if (fader == nullptr)
        return;
    // The fader is set before the guard below, so it shows the delay even when the marker can't be
    // moved.
    fader->SetPosition(m_hub.UnitControl().GetDelay(n));
    auto* image = m_hub.Find<QWidget>(QStringLiteral("imDelayOut") + x);
    auto* line = m_hub.Find<Label>(QStringLiteral("lbDelayLineOut") + x);
    // A Max of zero or less would divide by zero in the position formula, so the marker is left
    // where it is.
    if (image == nullptr || line == nullptr || fader->Max() <= 0)
        return;
    // The marker spans the label's width minus 90 in proportion to the fader. For example, line x
    // 100, width 490, position 500 and Max 1000 give 100 + 500 * 400 / 1000 = 300. The 64-bit
    // product keeps position times width from overflowing int.
    const long long left = line->x() + (long long)fader->Position() * (line->width() - 90) / fader->Max();
    image->move(int(left), image->y());
}

void UnitImageView::ShowOutput(int n)
{
    const LUnitControl& unit = m_hub.UnitControl();
    ChannelEditor& editor = m_hub.Editor();
    const int i = n - 26;
    const QChar x = Letter(i);
    const QString name = NameText(unit.GetChannelName(n), 8);
    if (auto* label = m_hub.Find<Label>(QStringLiteral("lbMatrixChNameOut") + x))
        label->SetCaption(name);
    if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbMenuOut") + x))
        button->SetHint(name);
    ShowMatrixColumn(n);
    // Only the selected output fills the shared "OutA" editor block.
    if (n == m_hub.FSelectedChannel) {
        editor.ShowEqBlock(m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeqOutA")), n);
        const auto cuts = unit.GetCutFilters(n);
        editor.ShowCutSet(QStringLiteral("LowCut"), QStringLiteral("OutA"), cuts.highPass);
        // The stored high-pass settings feed the LowCut controls, and the low-pass settings feed
        // the HighCut controls.
        editor.ShowCutSet(QStringLiteral("HighCut"), QStringLiteral("OutA"), cuts.lowPass);
        editor.ShowGain(m_hub.Find<TrackBar>(QStringLiteral("isGainOutA")), m_hub.Find<ValueBox>(QStringLiteral("cvdGainOutA")),
                        unit.GetGain(n));
        editor.ShowPhase(m_hub.Find<BmpButton>(QStringLiteral("rzbPhaseOutA")), unit.GetPolarity(n));
        if (auto* mute = m_hub.Find<BmpButton>(QStringLiteral("rzbMuteOutA")))
            mute->SetDown(unit.GetMute(n));
    }
    ShowDynamicsStrip(n);
    // As with the gate curve, only the output shown on the Comp page redraws, and only after
    // startup.
    if (n == m_hub.FCompChannel && !m_hub.FStartingUp)
        m_hub.Dynamics().ShowCompCurve(n);
    ShowDelayRow(n);
    ShowBackupStrip(n, false);
    m_hub.MarkOverviewCurveDirty(n);
    // Bit i, the output's index from 0, is tested, not bit n.
    ShowBypassMark(n, unit.GetEqBypassMask(n) >> i & 1u);
}

void UnitImageView::ShowDanteOutput(int n)
{
    const LUnitControl& unit = m_hub.UnitControl();
    ChannelEditor& editor = m_hub.Editor();
    // Dante outputs 34-41 are lettered I-P. Their cut controls are named with that letter, such as
    // "OutI", instead of the shared "OutA" block.
    const QChar x = Letter(n - 26);
    if (auto* label = m_hub.Find<Label>(QStringLiteral("lbMatrixChNameOut") + x))
        label->SetCaption(NameText(unit.GetChannelName(n), 8));
    ShowMatrixColumn(n);
    ShowBackupStrip(n, false);
    const auto cuts = unit.GetCutFilters(n);
    editor.ShowCutSet(QStringLiteral("LowCut"), QStringLiteral("Out") + x, cuts.highPass);
    editor.ShowCutSet(QStringLiteral("HighCut"), QStringLiteral("Out") + x, cuts.lowPass);
    ShowDynamicsStrip(n);
    if (n == m_hub.FDanteCompChannel && !m_hub.FStartingUp)
        m_hub.Dynamics().ShowDanteCompCurve(n);
    ShowDelayRow(n);
    // ShowDelayRow has already moved this image, so the time label and dashes below follow its new
    // place.
    auto* image = m_hub.Find<QWidget>(QStringLiteral("imDelayOut") + x);
    auto* line = m_hub.Find<Label>(QStringLiteral("lbDelayLineOut") + x);
    if (image == nullptr || line == nullptr)
        return;
    if (auto* time = m_hub.Find<QWidget>(QStringLiteral("lbFftDelayTimeOut") + x))
        time->move(image->x() + image->width(), time->y());
    if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdDelayOut") + x))
        if (auto* fader = m_hub.Find<TrackBar>(QStringLiteral("isDelayOut") + x))
            box->SetText(filltext::DelayText(fader->Position(), std::min<int>(unit.GetDelayUnit(), 2)));
    // One dash is drawn per 6 pixels between the line's start and the marker, clamped to 0-396.
    // For example, a marker at x 400 and a line at x 100 give 50 dashes.
    const int dashes = std::clamp((image->x() - line->x()) / 6, 0, 396);
    line->SetCaption(QString(dashes, QLatin1Char('-')));
}

void UnitImageView::ShowDelayUnit()
{
    // A unit outside 0-2 shows the nearest button; the image keeps the value.
    const int u = std::min<int>(m_hub.UnitControl().GetDelayUnit(), 2);
    // The buttons are "rzbUnit0" to "rzbUnit2". Each is pressed and then clicked so its handler
    // runs.
    if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbUnit%1").arg(u))) {
        button->SetDown(true);
        button->Click();
    }
}

void UnitImageView::ShowWorkingStatus()
{
    // Statuses 0, 1 and 2 check Memorize, Forget and U01 in that order. Any other status leaves
    // all three unchecked.
    const char* items[] = {"Memorize", "Forget", "U01"};
    for (const char* name : items)
        if (auto* item = m_hub.Find<MenuItem>(QLatin1String(name)))
            item->SetChecked(false);
    const int status = m_hub.UnitControl().GetWorkingStatus();
    if (status >= 0 && status < 3)
        if (auto* item = m_hub.Find<MenuItem>(QLatin1String(items[status])))
            item->SetChecked(true);
}

// Inputs get PEQ and low-cut curves, and outputs get PEQ, low-cut and high-cut curves. Dante
// outputs get only the two cuts, Aux and Eff only PEQ, and Dante inputs none.
void UnitImageView::RefreshAllCurves()
{
    CurveViews& curves = m_hub.Curves();
    for (int n = 0; n < 16; ++n) {
        auto* plot = curves.PlotControl(n);
        curves.RefreshPeqCurve(plot);
        curves.RefreshLowCutCurve(plot);
    }
    for (int n = 26; n < 34; ++n) {
        auto* plot = curves.PlotControl(n);
        curves.RefreshPeqCurve(plot);
        curves.RefreshLowCutCurve(plot);
        curves.RefreshHighCutCurve(plot);
    }
    for (int n = 34; n < 42; ++n) {
        auto* plot = curves.PlotControl(n);
        curves.RefreshLowCutCurve(plot);
        curves.RefreshHighCutCurve(plot);
    }
    curves.RefreshPeqCurve(curves.PlotControl(24));
    curves.RefreshPeqCurve(curves.PlotControl(25));
}
