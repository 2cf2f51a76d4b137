/*
 * Handles the five-band equaliser editors of the shared input editor (InA), the shared output
 * editor (OutA), Aux and Eff. A row change in an editor is clamped to the grids and Q-corrected,
 * then drawn on the link master's plot and stored in the unit image for that master. The side
 * faders never write rows directly: they fill the hub's single pending edit and start tmEqCurve,
 * and its timeout writes that edit into the selected row. Controls are found by name as a base
 * plus the editor's suffix, so the suffix taken from a sender's object name picks both the editor
 * and its channel.
 */
#include "mainwindow/EqBandEditing.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/curve/Plot.h"
#include "dialogs/FPeqRst.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/FMain.h"
#include "mainwindow/LinkMaster.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace {
// Page letter counted from A: 0 gives A, 2 gives C.
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

constexpr int kNoBand = 15;
constexpr int kBands = 5;
constexpr int kMarkerShape = 1;
// Plot type used, together with gain 0, to draw a bypassed band so its curve lies flat.
constexpr int kFlatType = 10;
// A shelf or pass band's Q index is held at or below this on the Bw fader and in the row; a band
// newly set to such a type starts at kShelfQStart.
constexpr int kShelfQCap = 35;  // Q 3.0
constexpr int kShelfQStart = 10; // Q 0.71
// Command code byte sent with the channel and the on/off flag when a channel's EQ bypass is
// switched.
constexpr std::uint8_t kEqBypassCode = 0x3C;

// Suffixes of the four band editors; each one also names that editor's band buttons, side faders
// and value boxes.
const QStringList& EditorSuffixes()
{
    static const QStringList suffixes{QStringLiteral("InA"), QStringLiteral("OutA"), QStringLiteral("Aux"),
                                      QStringLiteral("Eff")};
    return suffixes;
}

// Types 1-4 are held to the shelf Q rules in CorrectQ and in the Bw fader handler.
bool IsShelfOrPass(int type)
{
    return type >= 1 && type <= 4;
}

} // namespace

// Example: channel 28 gives "OutC" and channel 24 gives "Aux"; channels 16-23 and anything past 41
// give an empty suffix.
QString EqBandEditing::PageSuffix(int channel)
{
    if (channel >= 0 && channel < 16)
        return QStringLiteral("In") + Letter(channel);
    if (channel >= 26 && channel < 42)
        return QStringLiteral("Out") + Letter(channel - 26);
    if (channel == 24)
        return QStringLiteral("Aux");
    if (channel == 25)
        return QStringLiteral("Eff");
    return {};
}

int EqBandEditing::EditorChannel(const QString& suffix) const
{
    if (suffix == QLatin1String("Aux"))
        return 24;
    if (suffix == QLatin1String("Eff"))
        return 25;
    // The shared editors show the channel they were loaded with; before
    // their first load they stand for their first channel.
    if (suffix == QLatin1String("InA"))
        return m_loadedIn >= 0 ? m_loadedIn : 0;
    // Every suffix other than the three above, the empty one included, counts as the output
    // editor.
    return m_loadedOut >= 0 ? m_loadedOut : 26;
}

void EqBandEditing::EditorLoaded(TMyPEQAllpassBandPassStop& editor, int channel)
{
    // The focus leaves while the guard holds FUpdatingControls, so the box's focus-out sees a fill
    // in progress rather than an edit.
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && editor.isAncestorOf(focus)) {
        UpdatingGuard fill(m_hub.FUpdatingControls);
        focus->clearFocus();
    }
    // Only inputs 0-15 and outputs 26-33 are recorded; a load with a bus or any other channel
    // leaves both records as they were.
    if (channel >= 0 && channel < 16)
        m_loadedIn = channel;
    else if (channel >= 26 && channel < 34)
        m_loadedOut = channel;
}

int EqBandEditing::SelectedBand(const TMyPEQAllpassBandPassStop& editor)
{
    // Any index outside 0-4 comes back as -1, so callers test a single value.
    const int band = editor.GetNowIndex();
    return band >= 0 && band < kBands ? band : -1;
}

QString EqBandEditing::SuffixOf(const QObject* sender, const QString& base)
{
    if (sender == nullptr)
        return {};
    const QString name = sender->objectName();
    // Example: "isEqGainOutA" with base "isEqGain" gives "OutA". A name without the base, or a
    // null sender, gives an empty suffix, which Editor turns into null.
    return name.startsWith(base) ? name.mid(base.size()) : QString();
}

TMyPEQAllpassBandPassStop* EqBandEditing::Editor(const QString& suffix) const
{
    return suffix.isEmpty() ? nullptr : m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeq") + suffix);
}

void EqBandEditing::FocusEqFreqEdit(int channel)
{
    // Channels that have no editor suffix are skipped.
    const QString s = EqEditorSuffix(channel);
    if (s.isEmpty())
        return;
    if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdEqFreq") + s))
        box->setFocus(Qt::OtherFocusReason);
}

void EqBandEditing::SelectBand(TMyPEQAllpassBandPassStop& editor, const QString& suffix, int band, bool focus)
{
    // The row's values are read before the row is selected. The side controls are filled for the
    // editor's own channel, while the plot and the read-out hint belong to the page's link master.
    const int channel = EditorChannel(suffix);
    const double f = editor.GetFreqValue(band);
    const double g = editor.GetGainValue(band);
    const double q = editor.GetQValue(band);
    const int type = editor.GetTypeValue(band);
    editor.SetNowIndex(band);
    m_hub.Editor().ShowEqBandControls(channel, true, q, g, f);
    // The page shows its link master's plot.
    const int shown = m_hub.MasterOf(channel);
    if (curve::Plot* plot = m_hub.PlotOf(shown)) {
        plot->DrawBandMarker(band, float(g), kMarkerShape);
        plot->ShowBandParameters(type, band, float(g), float(q), true);
        // The sum curve drawn is the edited channel's, on the master's plot.
        plot->DrawSumCurve(channel);
        if (auto* control = m_hub.Curves().PlotControl(shown))
            control->UpdateCurvePage();
    }
    if (auto* hint = m_hub.Find<QWidget>(QStringLiteral("lbFftParam") + PageSuffix(shown)))
        hint->setVisible(true);
    if (focus)
        FocusEqFreqEdit(channel);
}

void EqBandEditing::rzbEq1InAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    // "rzbEq" + band number + the editor's suffix.
    const QString suffix = SuffixOf(sender, QStringLiteral("rzbEq")).mid(1);
    auto* editor = Editor(suffix);
    if (button == nullptr || editor == nullptr || button->Tag < 0 || button->Tag >= kBands)
        return;
    SelectBand(*editor, suffix, button->Tag, true);
}

void EqBandEditing::peqPeqInAEditMouseDown(QObject* sender)
{
    auto* editor = dynamic_cast<TMyPEQAllpassBandPassStop*>(sender);
    if (editor == nullptr)
        return;
    const QString suffix = SuffixOf(sender, QStringLiteral("peqPeq"));
    const int band = SelectedBand(*editor);
    // The button is named by band+1, so row 2 presses rzbEq3. With no row selected, the band check
    // below returns before anything is pressed.
    auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbEq%1").arg(band + 1) + suffix);
    if (band < 0 || button == nullptr)
        return;
    button->SetDown(true);
    // Unlike a band button click, this does not move the focus to the frequency box.
    SelectBand(*editor, suffix, band, false);
}

// A type change is told from a plain Q edit by comparing the row's type with the one stored in the
// image. For other types, a change sets Q to the band's default index. For shelf and pass types, a
// plain edit caps Q at index 35 and a change starts it at 10. Every branch that picks an index
// also sets q to its grid value, even when the row already shows it and false is returned.
// Example: a band changed to type 2 with Q index 20 gets q = IndexToQ(10), row index 10, and the
// call returns true.
bool EqBandEditing::CorrectQ(TMyPEQAllpassBandPassStop& editor, int channel, int band, int type, double& q)
{
    const LUnitControl& unit = m_hub.UnitControl();
    const int storedType = unit.GetPeqBand(channel, band).type;
    const int shownIndex = grids::QToIndex(q);
    if (!IsShelfOrPass(type)) {
        if (storedType == type)
            return false;
        // The default index is clamped into the Q grid before use.
        const int d = std::clamp<int>(unit.GetDefaultPeqBand(channel, band).q, 0, grids::kQCount - 1);
        q = grids::IndexToQ(d);
        if (shownIndex == d)
            return false;
        editor.SetQValue(band, d);
        return true;
    }
    if (storedType == type) {
        if (shownIndex <= kShelfQCap)
            return false;
        q = grids::IndexToQ(kShelfQCap);
        editor.SetQValue(band, kShelfQCap);
        return true;
    }
    q = grids::IndexToQ(kShelfQStart);
    if (shownIndex == kShelfQStart)
        return false;
    editor.SetQValue(band, kShelfQStart);
    return true;
}

void EqBandEditing::peqPeqInAChange(QObject* sender)
{
    // The editors report changes while the form is still being built.
    if (!m_hub.FUnitControl || m_hub.FDragBlock != -1)
        return;
    auto* editor = dynamic_cast<TMyPEQAllpassBandPassStop*>(sender);
    if (editor == nullptr)
        return;
    const QString suffix = SuffixOf(sender, QStringLiteral("peqPeq"));
    const int band = SelectedBand(*editor);
    auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbEq%1").arg(band + 1) + suffix);
    if (band < 0 || button == nullptr)
        return;
    const int channel = EditorChannel(suffix);
    const double f = editor->GetFreqValue(band);
    const double g = editor->GetGainValue(band);
    double q = editor->GetQValue(band);
    // Types are clamped to 0-8 before they are compared or stored.
    const int type = std::clamp(editor->GetTypeValue(band), 0, 8);
    const bool bypass = editor->GetBypassValue(band);

    // The Q rules run before the fill check below, so a row written during a fill is still brought
    // within them.
    CorrectQ(*editor, channel, band, type, q);

    LPeqBand stored;
    // Each value is stored as its grid index, clamped to the grid; for example, a frequency past
    // the top of the grid becomes the last index.
    stored.frequency = std::uint16_t(std::clamp(grids::FrequencyToIndex(f), 0, grids::kFrequencyCount - 1));
    stored.gain = std::uint16_t(std::clamp(grids::GainToIndex(g), 0, grids::kGainCount - 1));
    stored.q = std::uint8_t(std::clamp(grids::QToIndex(q), 0, grids::kQCount - 1));
    stored.type = std::uint8_t(type);
    // During a fill the plot, the image and the side controls are left alone.
    if (m_hub.IsUpdatingControls())
        return;

    // The edit goes to the link master: the master's plot is redrawn and its band is set in the
    // image, whichever member's page the editor shows.
    const int master = m_hub.MasterOf(channel);
    button->SetDown(true);
    editor->SetNowIndex(band);
    if (curve::Plot* plot = m_hub.PlotOf(master)) {
        if (auto* slot = plot->Band(band)) {
            // A bypassed band is drawn flat, but its real values still go to the image along with
            // the bypass flag.
            if (bypass)
                slot->SetBandParams(0.0, f, q, kFlatType);
            else
                slot->SetBandParams(g, f, q, EqTypeToPlotType(type));
        }
        plot->DrawBandMarker(band, float(g), kMarkerShape);
        plot->ShowBandParameters(type, band, float(g), float(q), true);
        plot->DrawSumCurve(channel);
        if (auto* control = m_hub.Curves().PlotControl(master))
            control->UpdateCurvePage();
    }
    m_hub.UnitControl().SetPeqBand(master, band, stored, bypass);
    m_hub.Editor().ShowEqBandControls(master, true, q, g, f);
}

namespace {
// Writes a side fader's read-out. The Eff page shows it in the label lbEq<side>ValueEff; the other
// editors use the value box cvdEq<side><suffix>.
void SetSideText(TfmMain& hub, const QString& suffix, const char* side, const QString& text)
{
    if (suffix == QLatin1String("Eff")) {
        if (auto* label = hub.Find<Label>(QStringLiteral("lbEq") + QLatin1String(side) + QStringLiteral("ValueEff")))
            label->SetCaption(text);
        return;
    }
    if (auto* box = hub.Find<ValueBox>(QStringLiteral("cvdEq") + QLatin1String(side) + suffix))
        box->SetText(text);
}
} // namespace

void EqBandEditing::isEqFreqInAChange(QObject* sender)
{
    if (m_hub.IsUpdatingControls())
        return;
    auto* bar = dynamic_cast<TrackBar*>(sender);
    const QString suffix = SuffixOf(sender, QStringLiteral("isEqFreq"));
    auto* editor = Editor(suffix);
    // With no row selected the fader still moves, but nothing is read out or queued.
    if (bar == nullptr || editor == nullptr || SelectedBand(*editor) < 0)
        return;
    const float f = float(grids::IndexToFrequency(bar->Position()));
    SetSideText(m_hub, suffix, "Freq", filltext::EqFrequencyText(f));
    // The hub keeps one pending edit. Each change overwrites it and restarts the one-shot timer,
    // so a run of fader moves writes only the last position when the timer fires; a change of
    // another fader before then replaces the kind as well.
    TPendingCurveEdit& edit = m_hub.FPendingCurveEdit;
    edit.Kind = 0;
    edit.Channel = EditChannelOf(suffix);
    edit.Frequency = f;
    m_hub.tmEqCurve->start();
}

void EqBandEditing::isEqBwInAChange(QObject* sender)
{
    if (m_hub.IsUpdatingControls())
        return;
    auto* bar = dynamic_cast<TrackBar*>(sender);
    const QString suffix = SuffixOf(sender, QStringLiteral("isEqBw"));
    auto* editor = Editor(suffix);
    const int band = editor != nullptr ? SelectedBand(*editor) : -1;
    if (bar == nullptr || band < 0)
        return;
    // Example: on a shelf band, moving the fader to index 40 sets it back to 35 and returns; the
    // change that SetPosition raises then runs this handler again with 35.
    if (IsShelfOrPass(editor->GetTypeValue(band)) && bar->Position() > kShelfQCap) {
        // The change this raises does the rest.
        bar->SetPosition(kShelfQCap);
        return;
    }
    SetSideText(m_hub, suffix, "Bw", filltext::EqQText(bar->Position()));
    TPendingCurveEdit& edit = m_hub.FPendingCurveEdit;
    edit.Kind = 1;
    edit.Channel = EditChannelOf(suffix);
    // Q is queued as the fader's grid index, not as a Q value.
    edit.Q = float(bar->Position());
    m_hub.tmEqCurve->start();
}

void EqBandEditing::isEqGainInAChange(QObject* sender)
{
    if (m_hub.IsUpdatingControls())
        return;
    auto* bar = dynamic_cast<TrackBar*>(sender);
    const QString suffix = SuffixOf(sender, QStringLiteral("isEqGain"));
    auto* editor = Editor(suffix);
    if (bar == nullptr || editor == nullptr || SelectedBand(*editor) < 0)
        return;
    SetSideText(m_hub, suffix, "Gain", filltext::EqGainText(bar->Position()));
    TPendingCurveEdit& edit = m_hub.FPendingCurveEdit;
    edit.Kind = 2;
    edit.Channel = EditChannelOf(suffix);
    // Gain is converted from the index before it is queued, unlike Q.
    edit.Gain = grids::IndexToGain(bar->Position());
    m_hub.tmEqCurve->start();
}

int EqBandEditing::EditChannelOf(const QString& suffix) const
{
    // The buses edit themselves; a channel page edits its link master.
    const int own = EditorChannel(suffix);
    if (own == 24 || own == 25)
        return own;
    // A channel page edits FEditChannel when that channel uses this editor. Otherwise the edit
    // goes to the link master of the channel the editor was loaded with.
    const int edit = m_hub.FEditChannel;
    return EqEditorSuffix(edit) == suffix ? edit : m_hub.MasterOf(own);
}

void EqBandEditing::tmEqCurveTimer()
{
    // The editor is found again from the queued channel, so a bus edit goes to its own editor and
    // a channel edit to the shared one.
    m_hub.tmEqCurve->stop();
    const TPendingCurveEdit edit = m_hub.FPendingCurveEdit;
    auto* editor = Editor(EqEditorSuffix(edit.Channel));
    const int band = editor != nullptr ? SelectedBand(*editor) : -1;
    // If no row is selected by the time the timer fires, the queued edit is dropped.
    if (band < 0)
        return;
    switch (edit.Kind) {
    case 0: editor->SetFreqValue(band, edit.Frequency); break;
    case 1: editor->SetQValue(band, edit.Q); break;
    case 2: editor->SetGainValue(band, edit.Gain); break;
    default: break;
    }
}

void EqBandEditing::cvdEqFreqInAKeyDown(QObject* sender, std::uint16_t& key)
{
    const QString suffix = SuffixOf(sender, QStringLiteral("cvdEqFreq"));
    auto* editor = Editor(suffix);
    if (editor == nullptr || SelectedBand(*editor) < 0)
        return;
    const char* side = nullptr;
    int step = 0;
    // Two key codes step the frequency fader by one, two step the gain fader, and two pairs step
    // the Q fader; any other key returns at once. The fader's change then queues the edit as if
    // the fader had been dragged.
    switch (key) {
    case 37: side = "Freq"; step = -1; break;
    case 39: side = "Freq"; step = 1; break;
    case 38: side = "Gain"; step = 1; break;
    case 40: side = "Gain"; step = -1; break;
    case 107:
    case 187: side = "Bw"; step = 1; break;
    case 109:
    case 189: side = "Bw"; step = -1; break;
    default: return;
    }
    if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isEq") + QLatin1String(side) + suffix))
        bar->SetPosition(bar->Position() + step);
}

void EqBandEditing::vrbEqShowAllInAClick(QObject* sender)
{
    auto* button = dynamic_cast<PowerButton*>(sender);
    if (button == nullptr)
        return;
    // The button's Tag is the channel. The plot's parameter read-out follows the button's state,
    // and then both the panel and the plot repaint.
    auto* plot = m_hub.Curves().PlotControl(button->Tag);
    auto* box = m_hub.Find<QWidget>(QStringLiteral("rzgFft") + PageSuffix(button->Tag));
    if (plot == nullptr || box == nullptr)
        return;
    plot->SetParameterDisplay(button->Active());
    box->update();
    plot->update();
}

void EqBandEditing::vrbEqResetInAClick(QObject* sender)
{
    auto* button = dynamic_cast<DemoButton*>(sender);
    TfmPeqRst* dialog = m_hub.Dialogs().fmPeqRst;
    if (button == nullptr || dialog == nullptr)
        return;
    // The dialog gets its channel from the button's Tag before it is shown modally.
    dialog->SetChannel(button->Tag);
    modal::ShowModal(dialog);
}

void EqBandEditing::vrbEqBypassInAClick(QObject* sender)
{
    auto* button = dynamic_cast<DemoButton*>(sender);
    if (button == nullptr)
        return;
    const int ch = button->Tag;
    // Tags of 16 and up count as outputs, and only 26-33 are accepted, so 16-25 are refused.
    // Inputs use bit ch, outputs use bit ch-26, and the group is limited to the low eight bits.
    const bool output = ch >= 16;
    if ((!output && ch < 0) || (output && (ch < 26 || ch > 33)))
        return;
    auto* plot = m_hub.Curves().PlotControl(ch);
    if (plot == nullptr)
        return;
    LUnitControl& unit = m_hub.UnitControl();
    const int bit = output ? ch - 26 : ch;
    const std::uint16_t bits = output ? 0x00FF : 0xFFFF;
    std::uint16_t mask = unit.GetEqBypassMask(ch);
    const std::uint16_t group = GetLinkGroupMask(unit, ch) & bits;
    std::uint8_t flag = 0;
    const int x = plot->width() / 3;
    const int y = plot->height() / 4;
    // The press toggles the whole link group based on this channel's own bit. Example: output 28
    // is bit 2. With mask 0x0004 and group 0x000C, the bits of 28 and 29 are cleared, the overlay
    // text is blanked and flag 0 is sent. From mask 0, both bits would be set, BYPASS drawn and
    // flag 1 sent.
    if (mask >> bit & 1u) {
        plot->DrawTextA(x, y, 60, colors::clBtnFace, "Times New Roman", "");
        mask = std::uint16_t(mask & ~group);
    } else {
        plot->DrawTextA(x, y, 60, colors::clBtnFace, "Times New Roman", "BYPASS");
        mask = std::uint16_t(mask | group);
        flag = 1;
    }
    unit.StoreEqBypassMask(ch, mask);
    plot->update();
    // Only the pressed channel goes in the command, with the group's new state as its flag.
    m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), kEqBypassCode, std::uint8_t(ch), flag), false, LCmd::kFramed);
}

void EqBandEditing::ConnectControls()
{
    // Wraps a one-argument handler so that it runs inside Guarded.
    auto guarded = [](auto handler) {
        return [handler](QObject* s) { Guarded([&] { handler(s); }); };
    };
    // Each of the four editors gets its five band buttons, its row events, its three faders and
    // its frequency box's keys.
    for (const QString& s : EditorSuffixes()) {
        for (int b = 1; b <= kBands; ++b)
            if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbEq%1").arg(b) + s))
                button->OnClick = guarded([this](QObject* o) { rzbEq1InAClick(o); });
        if (auto* editor = Editor(s)) {
            editor->OnChange = guarded([this](QObject* o) { peqPeqInAChange(o); });
            editor->OnEditMouseDown = [this](QObject* o, TMouseButton, TShiftState, int, int) {
                Guarded([&] { peqPeqInAEditMouseDown(o); });
            };
            // The type wheel is always marked handled, so turning it over the editor's type does
            // nothing; this binding is not wrapped in Guarded.
            editor->OnPeqTypeMouseWheel = [this](QObject*, TShiftState, int, QPoint, bool& handled) {
                peqPeqInAPeqTypeMouseWheel(handled);
            };
        }
        if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isEqFreq") + s))
            bar->OnChange = guarded([this](QObject* o) { isEqFreqInAChange(o); });
        if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isEqBw") + s))
            bar->OnChange = guarded([this](QObject* o) { isEqBwInAChange(o); });
        if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isEqGain") + s))
            bar->OnChange = guarded([this](QObject* o) { isEqGainInAChange(o); });
        // The boxes' exit shows nothing, so it is left unbound.
        if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdEqFreq") + s))
            box->OnKeyDown = [this](QObject* o, std::uint16_t& key, TShiftState) {
                Guarded([&] { cvdEqFreqInAKeyDown(o, key); });
            };
    }
    // Pages Aux, Eff, In A-P and Out A-H get show-all and reset buttons; the bypass button is
    // bound only on the input and output pages.
    QStringList pages{QStringLiteral("Aux"), QStringLiteral("Eff")};
    for (int n = 0; n < 16; ++n)
        pages << QStringLiteral("In") + Letter(n);
    for (int n = 0; n < 8; ++n)
        pages << QStringLiteral("Out") + Letter(n);
    for (const QString& p : pages) {
        if (auto* b = m_hub.Find<PowerButton>(QStringLiteral("vrbEqShowAll") + p))
            b->OnClick = guarded([this](QObject* o) { vrbEqShowAllInAClick(o); });
        if (auto* b = m_hub.Find<DemoButton>(QStringLiteral("vrbEqReset") + p))
            b->OnClick = guarded([this](QObject* o) { vrbEqResetInAClick(o); });
        // The buses' bypass buttons belong to their own pages.
        if (p == QLatin1String("Aux") || p == QLatin1String("Eff"))
            continue;
        if (auto* b = m_hub.Find<DemoButton>(QStringLiteral("vrbEqBypass") + p))
            b->OnClick = guarded([this](QObject* o) { vrbEqBypassInAClick(o); });
    }
    // The timer's timeout applies the pending side edit.
    QObject::connect(m_hub.tmEqCurve, &QTimer::timeout, &m_hub, GuardedSlot([this] { tmEqCurveTimer(); }));
}
