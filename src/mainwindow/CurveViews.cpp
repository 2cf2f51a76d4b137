/*
 * Rebuilds the response plots of the channel pages from the unit image held by the hub. Each plot
 * control's Tag names its channel, and the hub's PlotOf gives the curve model behind it; the
 * refresh methods set band or cut curves there, then DrawSumCurve and UpdateCurvePage show the
 * result. The Gain page's two overview plots and each page's compare overlays take copies of the
 * channel plots' sum curves. They draw a channel only while its bit is set in a hub mask, and
 * clear the bit as they draw. PlotBatch defers redraws so that a run of changes paints a plot
 * once, and ConnectControls sets the axes and wires the toggles and Mag/Phase buttons to the
 * handlers here.
 */
#include "mainwindow/CurveViews.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/curve/CutFilter.h"
#include "controls/curve/Plot.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/FMain.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "model/ValueGrids.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/RadioButton.h"

#include <QWidget>

// Indexed by input position 0-15, both in the input overview and in the compare overlays of the
// input pages.
const std::array<TColor, 16> ChannelPalette = {0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                                               0xA56E3A, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000,
                                               0xFF00FF, 0xFFFF00, 0xF0CAA6, 0xF0FBFF};
// Indexed by output position 0-7 (channel minus 26), both in the output overview and in the
// compare overlays of the output pages.
const std::array<TColor, 8> OutputPalette = {0xFF00FF, 0xFFFF00, 0xF0CAA6, 0xF0FBFF,
                                             0x000080, 0x008000, 0x008080, 0x800000};

namespace {
// Letter of a zero-based position in control names: 0 gives 'A' and 8 gives 'I'. There is no range
// check, so callers keep the index within the letters their names use.
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

// Plot type given to a bypassed band and to any filter type outside the conversion table.
constexpr int kFlatType = 10;
constexpr int kMarkerShape = 1;
// Channel numbers under which the hub keeps the input and output overview plots of the Gain page.
constexpr int kOverviewIn = 42;
constexpr int kOverviewOut = 43;

// Channels whose plots carry five PEQ bands are inputs 0-15, Aux 24, Eff 25 and outputs 26-33.
// Channels 16-23 and the Dante outputs 34-41 are left out.
bool IsChannelWithEq(int channel)
{
    return (channel >= 0 && channel < 16) || channel == 24 || channel == 25 || (channel >= 26 && channel < 34);
}

struct BandValues {
    double f = 0, g = 0, q = 0;
};

// Converts a band's grid indexes into frequency, gain and Q; every caller here passes a band
// already held to its grids by ShownBand.
BandValues ValuesOf(const LPeqBand& band)
{
    return {grids::IndexToFrequency(band.frequency), grids::IndexToGain(band.gain), grids::IndexToQ(band.q)};
}

// Copies the sum curve of one channel's plot into a slot of another plot, either an overview or a
// compare panel. A missing plot or slot copies nothing, and nothing is drawn here.
void CopySum(curve::Plot* from, curve::Plot* to, int slot)
{
    if (from == nullptr || to == nullptr)
        return;
    const auto* sum = from->Band(curve::slot::Sum);
    auto* target = to->Band(slot);
    if (sum != nullptr && target != nullptr)
        target->Curve = sum->Curve;
}
} // namespace

PlotBatch::PlotBatch(std::initializer_list<LMyFFTDrawHpLp6dB*> plots)
{
    for (auto* plot : plots)
        Hold(plot);
}

PlotBatch::PlotBatch(const QList<LMyFFTDrawHpLp6dB*>& plots)
{
    for (auto* plot : plots)
        Hold(plot);
}

// Only plots that are auto-redrawing now are taken over. A plot already held by an outer batch, or
// set not to redraw, is left as it was when this batch ends, and a plot listed twice is held once.
void PlotBatch::Hold(LMyFFTDrawHpLp6dB* plot)
{
    if (plot == nullptr || !plot->AutoRedraw() || m_held.contains(plot))
        return;
    plot->SetAutoRedraw(false);
    plot->DrawAtNextPaint();
    m_held.append(plot);
}

PlotBatch::~PlotBatch()
{
    // Drawn at their next paint: the plots of pages stacked behind the shown
    // one are not painted, so they draw nothing until their page comes up.
    for (auto* plot : m_held)
        plot->ResumeAutoRedrawAtPaint();
}

// Looks up the two overview plots and every channel plot 0-41 by name, skipping any name the
// registry does not have.
QList<LMyFFTDrawHpLp6dB*> CurveViews::AllPlotControls() const
{
    QList<LMyFFTDrawHpLp6dB*> plots;
    for (const char* name : {"fftDrawGainIn", "fftDrawGainOut"})
        if (auto* plot = m_hub.Find<LMyFFTDrawHpLp6dB>(QLatin1String(name)))
            plots.append(plot);
    for (int ch = 0; ch < 42; ++ch)
        if (auto* plot = PlotControl(ch))
            plots.append(plot);
    return plots;
}

// Out-of-range types, negative ones included, give kFlatType instead of indexing past the table.
int EqTypeToPlotType(int type)
{
    return type >= 0 && type < int(curve::EqTypeToPlotTypeTable.size()) ? curve::EqTypeToPlotTypeTable[std::size_t(type)]
                                                                          : kFlatType;
}

// For example, channel 3 gives 'fftDrawInD' and channel 34 gives 'fftDrawOutI'. Channels 16-23,
// and anything below 0 or past 41, give an empty name.
QString CurveViews::PlotName(int channel)
{
    if (channel >= 0 && channel < 16)
        return QStringLiteral("fftDrawIn") + Letter(channel);
    if (channel == 24)
        return QStringLiteral("fftDrawAux");
    if (channel == 25)
        return QStringLiteral("fftDrawEff");
    if (channel >= 26 && channel < 42)
        return QStringLiteral("fftDrawOut") + Letter(channel - 26);
    return {};
}

LMyFFTDrawHpLp6dB* CurveViews::PlotControl(int channel) const
{
    const QString name = PlotName(channel);
    return name.isEmpty() ? nullptr : m_hub.Find<LMyFFTDrawHpLp6dB>(name);
}

// Sets the five band slots of the control's plot from the image and redraws the sum. Channels
// without a PEQ return before the plot is touched.
void CurveViews::RefreshPeqCurve(LMyFFTDrawHpLp6dB* control)
{
    if (control == nullptr)
        return;
    const int ch = control->Tag;
    curve::Plot* plot = m_hub.PlotOf(ch);
    if (plot == nullptr || !IsChannelWithEq(ch))
        return;
    const LUnitControl& unit = *m_hub.FUnitControl;
    for (int b = 0; b < 5; ++b) {
        const LPeqBand band = ShownBand(unit.GetPeqBand(ch, b));
        const BandValues v = ValuesOf(band);
        if (auto* slot = plot->Band(b)) {
            // A bypassed band is set flat, with zero gain and kFlatType, so it adds nothing to the
            // sum curve.
            if (unit.GetPeqBypass(ch, b))
                slot->SetBandParams(0.0, v.f, v.q, kFlatType);
            else
                slot->SetBandParams(v.g, v.f, v.q, EqTypeToPlotType(band.type));
        }
        // A bypassed band keeps its handle at its gain.
        plot->DrawBandMarker(b, float(v.g), kMarkerShape);
    }
    plot->DrawSumCurve(ch);
}

// Draws one cut filter of the control's channel: highPass picks the image's high-pass, otherwise
// the low-pass is used. Its frequency index is held to the cut grid before it is converted to
// hertz.
void CurveViews::RefreshCutCurve(LMyFFTDrawHpLp6dB* control, bool highPass)
{
    if (control == nullptr)
        return;
    const int ch = control->Tag;
    curve::Plot* plot = m_hub.PlotOf(ch);
    if (plot == nullptr)
        return;
    const auto filters = m_hub.FUnitControl->GetCutFilters(ch);
    const LCutFilter& filter = highPass ? filters.highPass : filters.lowPass;
    const float f = float(grids::IndexToFrequency(ShownCutFrequency(filter.frequency)));
    curve::SynthesizeCutCurve(*plot, highPass, filter.slope, f, curve::slot::HighPass);
    plot->DrawSumCurve(ch);
}

void CurveViews::RefreshLowCutCurve(LMyFFTDrawHpLp6dB* control)
{
    RefreshCutCurve(control, true);
}

void CurveViews::RefreshHighCutCurve(LMyFFTDrawHpLp6dB* control)
{
    RefreshCutCurve(control, false);
}

// The sum curves of inputs 0-15 and outputs 26-33 are copied into the overview plots on every
// call. A channel's curve is then drawn only when its toggle is on and its mask bit is set. The
// bit is cleared as the curve is drawn, so a second call draws nothing new until the bit is set
// again.
void CurveViews::RefreshGainOverview()
{
    curve::Plot* in = m_hub.PlotOf(kOverviewIn);
    curve::Plot* out = m_hub.PlotOf(kOverviewOut);
    for (int n = 0; n < 16; ++n)
        CopySum(m_hub.PlotOf(n), in, n);
    for (int c = 26; c < 34; ++c)
        CopySum(m_hub.PlotOf(c), out, c);
    for (int n = 0; n < 16; ++n) {
        auto* button = m_hub.Find<PowerButton>(QStringLiteral("vrbShowIn") + Letter(n) + QStringLiteral("Gain"));
        // A missing toggle ends the loop, so the toggles after it are not drawn either.
        if (button == nullptr)
            break;
        const std::uint32_t bit = 1u << n;
        if (button->Active() && (m_hub.FOverviewMaskIn & bit) && in != nullptr) {
            m_hub.FOverviewMaskIn &= ~bit;
            in->DrawBandCurve(n, ChannelPalette[std::size_t(n)]);
        }
    }
    for (int n = 0; n < 8; ++n) {
        auto* button = m_hub.Find<PowerButton>(QStringLiteral("vrbShowOut") + Letter(n) + QStringLiteral("Gain"));
        if (button == nullptr)
            break;
        // Output bits wrap at 32: channels 26-31 use bits 26-31, channel 32 uses bit 0 and channel
        // 33 uses bit 1. The output toggle handler clears bits by this same mapping.
        const std::uint32_t bit = 1u << ((26 + n) & 31);
        if (button->Active() && (m_hub.FOverviewMaskOut & bit) && out != nullptr) {
            m_hub.FOverviewMaskOut &= ~bit;
            out->DrawBandCurve(26 + n, OutputPalette[std::size_t(n)]);
        }
    }
    for (const char* name : {"fftDrawGainIn", "fftDrawGainOut"})
        if (auto* control = m_hub.Find<LMyFFTDrawHpLp6dB>(QLatin1String(name)))
            control->UpdateCurvePage();
}

// Redraws the compare overlays of a page's panel. For each other channel of the same kind whose
// bit is set in the panel's compare mask, it clears the bit, copies that channel's sum into slot
// FirstCompare+n, and draws it if its toggle is on. Pages outside 0-15 and 26-33 do nothing.
void CurveViews::RefreshCompareCurves(int page)
{
    // A page shows its link master's graph panel: the toggles on that panel,
    // its dirty mask and its plot go together, whichever page shows them.
    const bool input = page >= 0 && page < 16;
    const bool output = page >= 26 && page < 34;
    if (!input && !output)
        return;
    const int panel = m_hub.MasterOf(page);
    curve::Plot* shown = m_hub.PlotOf(panel);
    const int first = input ? 0 : 26;
    const int count = input ? 16 : 8;
    const QString kind = input ? QStringLiteral("In") : QStringLiteral("Out");
    std::uint32_t& mask = m_hub.FCompareMask[std::size_t(panel)];
    for (int n = 0; n < count; ++n) {
        const int source = first + n;
        if (source == panel)
            continue;
        // Toggle names are 'vrbShow' + source letter + kind + panel letter; for example, source 2
        // on input panel 0 gives 'vrbShowCInA'. A missing toggle ends the loop.
        auto* button = m_hub.Find<PowerButton>(QStringLiteral("vrbShow") + Letter(n) + kind + Letter(panel - first));
        if (button == nullptr)
            break;
        const std::uint32_t bit = 1u << (source & 31);
        if (!(mask & bit))
            continue;
        // A copied curve whose toggle is off stays in its slot undrawn. Its bit is already clear,
        // so it is not copied again until the bit is set once more.
        mask &= ~bit;
        CopySum(m_hub.PlotOf(source), shown, curve::slot::FirstCompare + n);
        if (button->Active() && shown != nullptr)
            shown->DrawBandCurve(curve::slot::FirstCompare + n,
                                 input ? ChannelPalette[std::size_t(n)] : OutputPalette[std::size_t(n)]);
    }
}

// Goes through every channel with a plot except 16-23. It selects band 1 in the shared InA/OutA
// editors and in the Aux/Eff editors, and shows band 0 on each plot. A missing button or editor
// for channel 0, 24, 25 or 26 stops the whole pass.
void CurveViews::RefreshPeqEditors()
{
    const LUnitControl& unit = *m_hub.FUnitControl;
    for (int ch = 0; ch < 42; ++ch) {
        if (ch >= 16 && ch < 24)
            continue;
        // Only band 0 is read, since it is the band the editors are set to select below.
        const LPeqBand band = ShownBand(unit.GetPeqBand(ch, 0));
        const BandValues v = ValuesOf(band);
        QString suffix;
        if (ch == 24)
            suffix = QStringLiteral("Aux");
        else if (ch == 25)
            suffix = QStringLiteral("Eff");
        else if (ch == 0)
            suffix = QStringLiteral("InA");
        else if (ch == 26)
            suffix = QStringLiteral("OutA");
        if (!suffix.isEmpty()) {
            auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbEq1") + suffix);
            auto* editor = m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeq") + suffix);
            if (button == nullptr || editor == nullptr)
                return;
            button->SetDown(true);
            editor->SetNowIndex(0);
            if (ch == 24 || ch == 25)
                m_hub.Editor().ShowEqBandControls(ch, true, v.q, v.g, v.f);
        }
        curve::Plot* plot = m_hub.PlotOf(ch);
        if (plot == nullptr)
            continue;
        // Dante outputs have no PEQ, so their plots show the high-pass and low-pass read-outs
        // instead of a band marker.
        if (ch >= 34) {
            plot->ShowBandParameters(5, curve::slot::HighPass, 0, 0, true);
            plot->ShowBandParameters(7, curve::slot::LowPass, 0, 0, true);
        } else {
            plot->DrawBandMarker(0, float(v.g), kMarkerShape);
            plot->ShowBandParameters(band.type, 0, float(v.g), float(v.q), true);
        }
        plot->DrawSumCurve(ch);
        if (auto* control = PlotControl(ch))
            control->UpdateCurvePage();
    }
}

// Releases the band button of whichever band each shared editor selects, and leaves the editor
// with no band selected. An index of 15, or one outside 0-4, releases band 1's button. A missing
// editor or button stops the pass, so OutA is then left as it was.
void CurveViews::RefreshPeqSelection()
{
    for (const char* suffix : {"InA", "OutA"}) {
        auto* editor = m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeq") + QLatin1String(suffix));
        if (editor == nullptr)
            return;
        int b = editor->GetNowIndex();
        if (b == 15 || b < 0 || b > 4)
            b = 0;
        auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbEq%1").arg(b + 1) + QLatin1String(suffix));
        if (button == nullptr)
            return;
        button->SetDown(false);
        // The index ends at -1; a later call reads -1, like 15, as band 1's button.
        editor->SetNowIndex(15);
        editor->SetNowIndex(-1);
    }
}

// Resets all five bands of a channel to their defaults, from band 4 down to band 0. Each band is
// written to the image, sent to the unit, shown in its editor row and set on the plot. Channels
// other than inputs, Aux, Eff and outputs 26-33 find no editor and return.
void CurveViews::ShowChannelPeq(int ch)
{
    QString name;
    if (ch == 24)
        name = QStringLiteral("peqPeqAux");
    else if (ch == 25)
        name = QStringLiteral("peqPeqEff");
    else if (ch >= 0 && ch < 16)
        name = QStringLiteral("peqPeqInA");
    else if (ch >= 26 && ch < 34)
        name = QStringLiteral("peqPeqOutA");
    auto* editor = name.isEmpty() ? nullptr : m_hub.Find<TMyPEQAllpassBandPassStop>(name);
    if (editor == nullptr)
        return;
    editor->SetNowIndex(0);
    LUnitControl& unit = *m_hub.FUnitControl;
    curve::Plot* plot = m_hub.PlotOf(ch);
    for (int b = 4; b >= 0; --b) {
        // The image and the command get the default as stored; only the editor row and the plot
        // get the grid-held copy.
        const LPeqBand d = unit.GetDefaultPeqBand(ch, b);
        const LPeqBand shown = ShownBand(d);
        unit.SetPeqBand(ch, b, d, false);
        m_hub.SendCmd(CM_MCS_PEQ(m_hub.GetUnitId(), unsigned(ch), unsigned(b), d, false), true);
        const BandValues v = ValuesOf(shown);
        {
            // The rows show what was just stored and sent: their change
            // reports store and send nothing more.
            UpdatingGuard fill(m_hub.FUpdatingControls);
            editor->SetEqParamValue(b, v.f, shown.q, v.g, shown.type, false);
        }
        if (plot != nullptr) {
            if (auto* slot = plot->Band(b))
                slot->SetBandParams(v.g, v.f, v.q, EqTypeToPlotType(shown.type));
            plot->DrawBandMarker(b, float(v.g), kMarkerShape);
        }
    }
    // The plot never keeps the sum of the bands it had before the reset.
    if (plot != nullptr) {
        plot->DrawSumCurve(ch);
        if (auto* control = PlotControl(ch))
            control->UpdateCurvePage();
    }
}

// The button's Tag must be an input 0-15. The click clears that channel's overview bit and then
// draws or removes its curve at once.
void CurveViews::vrbShowInAGainClick(QObject* sender)
{
    auto* button = dynamic_cast<PowerButton*>(sender);
    curve::Plot* plot = m_hub.PlotOf(kOverviewIn);
    if (button == nullptr || plot == nullptr || button->Tag < 0 || button->Tag >= 16)
        return;
    const int t = button->Tag;
    m_hub.FOverviewMaskIn &= ~(1u << (t & 31));
    if (button->Active())
        plot->DrawBandCurve(t, ChannelPalette[std::size_t(t)]);
    else
        plot->RemoveCurve(t);
    if (auto* control = m_hub.Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainIn")))
        control->UpdateCurvePage();
}

// Works like the input toggle, but for outputs 26-33, with the palette indexed by Tag minus 26.
void CurveViews::vrbShowOutAGainClick(QObject* sender)
{
    auto* button = dynamic_cast<PowerButton*>(sender);
    curve::Plot* plot = m_hub.PlotOf(kOverviewOut);
    if (button == nullptr || plot == nullptr || button->Tag < 26 || button->Tag >= 34)
        return;
    const int t = button->Tag;
    m_hub.FOverviewMaskOut &= ~(1u << (t & 31));
    if (button->Active())
        plot->DrawBandCurve(t, OutputPalette[std::size_t(t - 26)]);
    else
        plot->RemoveCurve(t);
    if (auto* control = m_hub.Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainOut")))
        control->UpdateCurvePage();
}

// page is the panel the toggle belongs to, bound when the toggle is connected. On input pages the
// Tag is the source channel 0-15. On other pages Tag minus 26 must fall in 0-7; for example, Tag
// 28 gives slot FirstCompare+2.
void CurveViews::vrbShowCompareClick(QObject* sender, int page)
{
    auto* button = dynamic_cast<PowerButton*>(sender);
    if (button == nullptr || page < 0 || page >= 42)
        return;
    const int t = button->Tag;
    const bool input = page < 16;
    const int n = input ? t : t - 26;
    if (n < 0 || n >= (input ? 16 : 8))
        return;
    // Clearing the bit keeps RefreshCompareCurves from copying and drawing this source again until
    // the bit is set once more.
    m_hub.FCompareMask[std::size_t(page)] &= ~(1u << (t & 31));
    // A toggle draws on the plot of its own panel, whichever page shows it.
    curve::Plot* plot = m_hub.PlotOf(page);
    if (plot == nullptr)
        return;
    const int slot = curve::slot::FirstCompare + n;
    if (button->Active())
        plot->DrawBandCurve(slot, input ? ChannelPalette[std::size_t(n)] : OutputPalette[std::size_t(n)]);
    else
        plot->RemoveCurve(slot);
    if (auto* control = PlotControl(page))
        control->UpdateCurvePage();
}

void CurveViews::rbShowGainInAClick(QObject* sender)
{
    SwitchView(sender, false);
}

void CurveViews::rbShowPhaseInAClick(QObject* sender)
{
    SwitchView(sender, true);
}

// Switches a channel's plot between magnitude and phase. The radio's Tag gives the channel, and a
// click on the mode already shown does nothing. Per-channel controls use a suffix such as 'InC' or
// 'Aux', while inputs and outputs share the band editor of the InA or OutA page.
void CurveViews::SwitchView(QObject* sender, bool phase)
{
    auto* radio = dynamic_cast<RadioButton*>(sender);
    if (radio == nullptr)
        return;
    const int ch = radio->Tag;
    curve::Plot* plot = m_hub.PlotOf(ch);
    if (plot == nullptr || plot->IsPhaseView() == phase)
        return;
    plot->SetPhaseMode(phase);
    QString suffix;
    QString editorName;
    if (ch == 24 || ch == 25) {
        suffix = ch == 24 ? QStringLiteral("Aux") : QStringLiteral("Eff");
        editorName = QStringLiteral("peqPeq") + suffix;
    } else if (ch >= 0 && ch < 16) {
        suffix = QStringLiteral("In") + Letter(ch);
        editorName = QStringLiteral("peqPeqInA");
    } else if (ch >= 26 && ch < 34) {
        suffix = QStringLiteral("Out") + Letter(ch - 26);
        editorName = QStringLiteral("peqPeqOutA");
    } else {
        return;
    }
    auto* control = m_hub.Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDraw") + suffix);
    auto* editor = m_hub.Find<TMyPEQAllpassBandPassStop>(editorName);
    auto* box = m_hub.Find<QWidget>(QStringLiteral("rzgFft") + suffix);
    auto* other = m_hub.Find<RadioButton>((phase ? QStringLiteral("rbShowGain") : QStringLiteral("rbShowPhase")) + suffix);
    if (control == nullptr || editor == nullptr || box == nullptr || other == nullptr)
        return;
    // The curves, the axis and the overlays change several times below; the
    // plot draws once, at its next paint, with all of them in place.
    PlotBatch batch({control});
    radio->SetFontColor(colors::clYellow);
    other->SetFontColor(colors::clSilver);
    RefreshPeqCurve(control);
    // Aux and Eff have no cut-filter strips, and only outputs (channel 26 and up) redraw the
    // high-cut.
    if (ch != 24 && ch != 25)
        RefreshLowCutCurve(control);
    if (ch >= 26)
        RefreshHighCutCurve(control);
    if (phase) {
        // The phase view has 7 grid lines, no unit and a label scale of 10. The magnitude view has
        // 11 lines labelled in dB. The range stays -18..18 in both views.
        control->SetNumHorzGrid(7);
        control->SetYLabel(QString());
        control->SetYLabelScale(10.0);
    } else {
        control->SetNumHorzGrid(11);
        control->SetYLabel(QStringLiteral("dB"));
        control->SetYLabelScale(1.0);
    }
    control->SetYMax(18.0);
    control->SetYMin(-18.0);
    const int b = editor->GetNowIndex();
    plot->ShowBandParameters(editor->GetTypeValue(b), b, float(editor->GetGainValue(b)), float(editor->GetQValue(b)),
                             true);
    control->UpdateCurvePage();
    box->update();
    // After the redraw, this channel is marked in the overview and the compare overlays of this
    // page are redrawn.
    m_hub.MarkOverviewCurveDirty(ch);
    RefreshCompareCurves(ch);
}

void CurveViews::ConnectControls()
{
    // The plots keep the axes the form gives them (-18..18 dB) whatever the
    // curves hold, as the magnitude/phase switch sets them.
    QList<std::pair<QString, bool>> plots{{QStringLiteral("fftDrawGainIn"), false},
                                          {QStringLiteral("fftDrawGainOut"), false}};
    // Channel plots 34-41 are flagged as Dante plots and get the wider frequency axis.
    for (int ch = 0; ch < 42; ++ch)
        if (!PlotName(ch).isEmpty())
            plots.append({PlotName(ch), ch >= 34});
    // Held, the settings only lay the plots out: each draws at its first paint.
    const PlotBatch batch(AllPlotControls());
    for (const auto& [name, dante] : plots)
        if (auto* plot = m_hub.Find<LMyFFTDrawHpLp6dB>(name)) {
            plot->SetYAutoScale(false);
            plot->SetXAutoScale(false);
            // The axis places a frequency as the curves do (4096 points up to
            // 48 kHz) and shows 20 Hz to 20 kHz, a little wider on the Dante plots.
            plot->FFTNuimber = TFFTNumber::n4096;
            plot->SampleRate = TSampleRate::n96000;
            plot->SetXMin(dante ? 866 : 966);
            plot->SetXMax(dante ? 4140 : 3840);
            plot->SetYLabelPrecision(5);
            // The output overview gets its own grid colour; every other plot shares one.
            plot->SetGridColor(name == QLatin1String("fftDrawGainOut") ? 0x4800 : 0x580000);
        }
    // Sets a PowerButton's click so that it runs the handler inside Guarded. A name not found in
    // the registry connects nothing.
    auto power = [this](const QString& name, std::function<void(QObject*)> handler) {
        if (auto* b = m_hub.Find<PowerButton>(name))
            b->OnClick = [handler](QObject* s) { Guarded([&] { handler(s); }); };
    };
    for (int n = 0; n < 16; ++n)
        power(QStringLiteral("vrbShowIn") + Letter(n) + QStringLiteral("Gain"),
              [this](QObject* s) { vrbShowInAGainClick(s); });
    for (int n = 0; n < 8; ++n)
        power(QStringLiteral("vrbShowOut") + Letter(n) + QStringLiteral("Gain"),
              [this](QObject* s) { vrbShowOutAGainClick(s); });
    // Every input panel p gets a toggle for each input n, its own letter included. The page bound
    // to it is p, or 26+p for the output panels below.
    for (int p = 0; p < 16; ++p)
        for (int n = 0; n < 16; ++n)
            power(QStringLiteral("vrbShow") + Letter(n) + QStringLiteral("In") + Letter(p),
                  [this, p](QObject* s) { vrbShowCompareClick(s, p); });
    for (int p = 0; p < 8; ++p)
        for (int n = 0; n < 8; ++n)
            power(QStringLiteral("vrbShow") + Letter(n) + QStringLiteral("Out") + Letter(p),
                  [this, p](QObject* s) { vrbShowCompareClick(s, 26 + p); });
    // Aux, Eff, the 16 inputs and the 8 outputs each have a Gain radio and a Phase radio.
    QStringList suffixes{QStringLiteral("Aux"), QStringLiteral("Eff")};
    for (int n = 0; n < 16; ++n)
        suffixes << QStringLiteral("In") + Letter(n);
    for (int n = 0; n < 8; ++n)
        suffixes << QStringLiteral("Out") + Letter(n);
    for (const QString& s : suffixes) {
        if (auto* r = m_hub.Find<RadioButton>(QStringLiteral("rbShowGain") + s))
            r->OnClick = [this](QObject* o) { Guarded([&] { rbShowGainInAClick(o); }); };
        if (auto* r = m_hub.Find<RadioButton>(QStringLiteral("rbShowPhase") + s))
            r->OnClick = [this](QObject* o) { Guarded([&] { rbShowPhaseInAClick(o); }); };
    }
}
