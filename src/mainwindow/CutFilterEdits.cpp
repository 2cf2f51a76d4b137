/*
 * Handles the cut-filter strips: the shared low-cut and high-cut strips of the InA/OutA editors
 * and the crossover strips of Dante outputs I-P. Each change reads the strip's fader, slope list
 * and bypass button, stores the filter in the unit image and draws the cut curve on the channel's
 * plot. A fader move writes the frequency text at once, but the curve goes into the hub's
 * FPendingCurveEdit and waits for a 1 ms single-shot timer whose handler draws it. Slope and
 * bypass changes on the shared strips draw at once. Every handler returns while the hub is filling
 * controls.
 */
#include "mainwindow/CutFilterEdits.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/curve/CutFilter.h"
#include "controls/curve/Plot.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/DantePage.h"
#include "mainwindow/FMain.h"
#include "mainwindow/layout/ControlFactory.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "model/ValueText.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QTimer>

#include <algorithm>

namespace {
// Letter of a zero-based position in control names: 8 gives 'I'.
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

// Dante outputs are channels 34-41, and their strips carry the suffixes OutI to OutP.
bool IsDanteOutput(int channel)
{
    return channel >= 34 && channel < 42;
}

// Read-outs of the cut filters: frequency only.
constexpr int kHighPassReadout = 5;
constexpr int kLowPassReadout = 3;
// Dante plots use a separate low-pass read-out, the same 7 that CurveViews::RefreshPeqEditors
// shows on them.
constexpr int kDanteLowPassReadout = 7;

// Each timer is single-shot, 1 ms and parented to the hub. start() on a running timer restarts it,
// so changes that arrive before it fires end in one draw of the last pending edit.
QTimer* MakeCurveTimer(TfmMain& hub, const char* name)
{
    auto* timer = new QTimer(&hub);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(1);
    timer->setSingleShot(true);
    return timer;
}
} // namespace

// Creates both timers and sets the hub's tmHpLpCurve and tmDanteHpLpCurve here, so they exist
// before any strip handler starts them; their timeouts run through GuardedSlot.
CutFilterEdits::CutFilterEdits(TfmMain& hub) : m_hub(hub)
{
    m_hub.tmHpLpCurve = MakeCurveTimer(m_hub, "tmHpLpCurve");
    m_hub.tmDanteHpLpCurve = MakeCurveTimer(m_hub, "tmDanteHpLpCurve");
    QObject::connect(m_hub.tmHpLpCurve, &QTimer::timeout, &m_hub, GuardedSlot([this] { tmHpLpCurveTimer(); }));
    QObject::connect(m_hub.tmDanteHpLpCurve, &QTimer::timeout, &m_hub,
                     GuardedSlot([this] { tmDanteHpLpCurveTimer(); }));
}

// Below 1000 Hz the text has a leading space, one decimal and 'Hz', so 977.2 gives ' 977.2Hz'.
// From 1000 Hz up it is in kHz with two decimals, so 1000 gives '1.00KHz'.
QString CutFilterEdits::FrequencyText(float hz)
{
    if (hz < 1000.0f)
        return QLatin1Char(' ') + QString::fromStdString(grids::FormatFixed(hz, 1, false, 4)) + QStringLiteral("Hz");
    return QString::fromStdString(grids::FormatFixed(hz * 0.001L, 2, false, 4)) + QStringLiteral("KHz");
}

// The shared strip is the one on the page of the selected channel: inputs 0-15 use InA and outputs
// 26-33 use OutA. Any other channel gets no suffix and so no strip.
QString CutFilterEdits::SharedSuffix() const
{
    const int ch = m_hub.FSelectedChannel;
    if (ch >= 0 && ch < 16)
        return QStringLiteral("InA");
    if (ch >= 26 && ch < 34)
        return QStringLiteral("OutA");
    return {};
}

// highPass maps to the LowCut controls and the low-pass to HighCut. For example, highPass with
// 'InA' looks up 'isLowCutFreqInA', 'cvdLowCutFreqInA', 'rzcLowCutSlopInA' and
// 'rzbLowCutBypassInA'. An empty suffix returns the strip without any lookup.
CutFilterEdits::Strip CutFilterEdits::FindStrip(bool highPass, const QString& suffix) const
{
    const QString name = highPass ? QStringLiteral("LowCut") : QStringLiteral("HighCut");
    Strip strip;
    if (suffix.isEmpty())
        return strip;
    strip.frequency = m_hub.Find<TrackBar>(QStringLiteral("is") + name + QStringLiteral("Freq") + suffix);
    strip.text = m_hub.Find<ValueBox>(QStringLiteral("cvd") + name + QStringLiteral("Freq") + suffix);
    strip.slope = m_hub.Find<ComboBox>(QStringLiteral("rzc") + name + QStringLiteral("Slop") + suffix);
    strip.bypass = m_hub.Find<BmpButton>(QStringLiteral("rzb") + name + QStringLiteral("Bypass") + suffix);
    return strip;
}

// A pressed bypass gives 0; otherwise the result is the list index plus one, so the third item
// gives 3. Both controls are dereferenced, and every caller here checks Complete first.
unsigned CutFilterEdits::SlopeValue(const Strip& strip)
{
    if (strip.bypass->Down())
        return 0;
    // A list without a selection (-1) gives 0, as bypassed.
    return unsigned(std::max(0, strip.slope->ItemIndex() + 1));
}

// Reads both cut filters of the channel, changes the edited one and writes it back, leaving the
// other as the image had it. Nothing is stored during a fill.
void CutFilterEdits::Store(int channel, bool highPass, int frequencyIndex, unsigned slope)
{
    if (m_hub.IsUpdatingControls())
        return;
    LUnitControl& unit = m_hub.UnitControl();
    auto filters = unit.GetCutFilters(channel);
    LCutFilter& filter = highPass ? filters.highPass : filters.lowPass;
    filter.slope = std::uint16_t(slope);
    filter.frequency = std::uint16_t(frequencyIndex);
    if (highPass)
        unit.SetHighPass(channel, filter);
    else
        unit.SetLowPass(channel, filter);
}

// Synthesizes the cut curve, shows the read-out of that filter and redraws the sum, passing
// sumColour to DrawSumCurve. A channel without a plot draws nothing.
void CutFilterEdits::DrawCut(int channel, bool highPass, unsigned slope, float hz, int lowPassReadout, int sumColour)
{
    curve::Plot* plot = m_hub.PlotOf(channel);
    if (plot == nullptr)
        return;
    curve::SynthesizeCutCurve(*plot, highPass, int(slope), hz, curve::slot::HighPass);
    plot->ShowBandParameters(highPass ? kHighPassReadout : lowPassReadout,
                             highPass ? curve::slot::HighPass : curve::slot::LowPass, 0, 0, true);
    plot->DrawSumCurve(sumColour);
    if (auto* control = m_hub.Curves().PlotControl(channel))
        control->UpdateCurvePage();
}

// --- shared strips ---

void CutFilterEdits::SharedFrequency(bool highPass)
{
    if (m_hub.IsUpdatingControls())
        return;
    const Strip strip = FindStrip(highPass, SharedSuffix());
    if (!strip.Complete())
        return;
    // The fader position is the grid index stored in the image. The frequency derived from it is
    // what the text and the deferred curve show.
    const int position = strip.frequency->Position();
    const float f = float(grids::IndexToFrequency(position));
    strip.text->SetText(FrequencyText(f));
    const unsigned slope = SlopeValue(strip);
    // tmHpLpCurveTimer draws from this record. Both timers read the same record, so the last edit
    // written to it is the one drawn.
    TPendingCurveEdit& pending = m_hub.FPendingCurveEdit;
    pending.Channel = m_hub.FEditChannel;
    pending.Frequency = f;
    pending.Slope = slope;
    pending.Kind = highPass ? 1 : 0;
    m_hub.tmHpLpCurve->start();
    // The filter is stored to the edited channel, while the strip was chosen by the selected
    // channel.
    Store(m_hub.FEditChannel, highPass, position, slope);
}

// Slope and bypass changes draw at once, without a timer. sumInEditColour gives the sum the edited
// channel's colour, otherwise the selected channel's; only the high-cut bypass passes true.
void CutFilterEdits::SharedSlopeOrBypass(bool highPass, bool sumInEditColour)
{
    if (m_hub.IsUpdatingControls())
        return;
    const Strip strip = FindStrip(highPass, SharedSuffix());
    if (!strip.Complete())
        return;
    const int position = strip.frequency->Position();
    const unsigned slope = SlopeValue(strip);
    const int edit = m_hub.FEditChannel;
    DrawCut(edit, highPass, slope, float(grids::IndexToFrequency(position)), kLowPassReadout,
            sumInEditColour ? edit : m_hub.FSelectedChannel);
    Store(edit, highPass, position, slope);
}

void CutFilterEdits::isLowCutFreqInAChange()
{
    SharedFrequency(true);
}

void CutFilterEdits::isHighCutFreqInAChange()
{
    SharedFrequency(false);
}

void CutFilterEdits::rzcLowCutSlopInAChange()
{
    SharedSlopeOrBypass(true, false);
}

void CutFilterEdits::rzbLowCutBypassInAClick()
{
    SharedSlopeOrBypass(true, false);
}

void CutFilterEdits::rzcHighCutSlopInAChange()
{
    SharedSlopeOrBypass(false, false);
}

void CutFilterEdits::rzbHighCutBypassInAClick()
{
    SharedSlopeOrBypass(false, true);
}

// Draws the edit saved by the shared frequency handler, with the sum in the edited channel's
// colour.
void CutFilterEdits::tmHpLpCurveTimer()
{
    m_hub.tmHpLpCurve->stop();
    const TPendingCurveEdit pending = m_hub.FPendingCurveEdit;
    const bool highPass = pending.Kind == 1;
    DrawCut(pending.Channel, highPass, pending.Slope, pending.Frequency, kLowPassReadout, pending.Channel);
}

// --- Dante output crossover strips ---

void CutFilterEdits::DanteChange(QObject* sender, bool highPass, bool frequency)
{
    if (m_hub.IsUpdatingControls())
        return;
    // The sender's Tag gives the channel, and any tag outside 34-41 is ignored. Channel 34 looks
    // up the strip with the suffix 'OutI'.
    const int channel = layout::TagOf(sender);
    if (!IsDanteOutput(channel))
        return;
    const Strip strip = FindStrip(highPass, QStringLiteral("Out") + Letter(channel - 26));
    if (!strip.Complete())
        return;
    const int position = strip.frequency->Position();
    const float f = float(grids::IndexToFrequency(position));
    // Only a fader change rewrites the frequency text. Slope and bypass changes still wait for the
    // timer, like a fader move.
    if (frequency)
        strip.text->SetText(FrequencyText(f));
    const unsigned slope = SlopeValue(strip);
    TPendingCurveEdit& pending = m_hub.FPendingCurveEdit;
    pending.Channel = channel;
    pending.Frequency = f;
    pending.Slope = slope;
    pending.Kind = highPass ? 1 : 0;
    m_hub.tmDanteHpLpCurve->start();
    Store(channel, highPass, position, slope);
}

void CutFilterEdits::isLowCutFreqOutIChange(QObject* sender)
{
    DanteChange(sender, true, true);
}

void CutFilterEdits::isHighCutFreqOutIChange(QObject* sender)
{
    DanteChange(sender, false, true);
}

void CutFilterEdits::rzcLowCutSlopOutIChange(QObject* sender)
{
    DanteChange(sender, true, false);
}

void CutFilterEdits::rzbLowCutBypassOutIClick(QObject* sender)
{
    DanteChange(sender, true, false);
}

void CutFilterEdits::rzcHighCutSlopOutIChange(QObject* sender)
{
    DanteChange(sender, false, false);
}

void CutFilterEdits::rzbHighCutBypassOutIClick(QObject* sender)
{
    DanteChange(sender, false, false);
}

// Works like the shared timer, but with the Dante low-pass read-out.
void CutFilterEdits::tmDanteHpLpCurveTimer()
{
    m_hub.tmDanteHpLpCurve->stop();
    const TPendingCurveEdit pending = m_hub.FPendingCurveEdit;
    const bool highPass = pending.Kind == 1;
    DrawCut(pending.Channel, highPass, pending.Slope, pending.Frequency, kDanteLowPassReadout, pending.Channel);
    // The crossover sub-page shows I-L or M-P: the edited output comes into view.
    if (IsDanteOutput(pending.Channel))
        m_hub.Dante().KeepDanteOutputInView(pending.Channel);
}

// The InA and OutA strips call the same handlers. Those handlers pick the strip from the selected
// channel, not from the control that fired.
void CutFilterEdits::ConnectControls()
{
    for (const char* suffix : {"InA", "OutA"}) {
        const QString s = QLatin1String(suffix);
        if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isLowCutFreq") + s))
            bar->OnChange = [this](QObject*) { Guarded([this] { isLowCutFreqInAChange(); }); };
        if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isHighCutFreq") + s))
            bar->OnChange = [this](QObject*) { Guarded([this] { isHighCutFreqInAChange(); }); };
        if (auto* list = m_hub.Find<ComboBox>(QStringLiteral("rzcLowCutSlop") + s))
            list->OnChange = [this](QObject*) { Guarded([this] { rzcLowCutSlopInAChange(); }); };
        if (auto* list = m_hub.Find<ComboBox>(QStringLiteral("rzcHighCutSlop") + s))
            list->OnChange = [this](QObject*) { Guarded([this] { rzcHighCutSlopInAChange(); }); };
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbLowCutBypass") + s))
            button->OnClick = [this](QObject*) { Guarded([this] { rzbLowCutBypassInAClick(); }); };
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbHighCutBypass") + s))
            button->OnClick = [this](QObject*) { Guarded([this] { rzbHighCutBypassInAClick(); }); };
    }
    // Dante strips exist for outputs I-P (positions 8-15, channels 34-41). They pass their sender,
    // whose Tag picks the channel.
    for (int n = 8; n < 16; ++n) {
        const QString s = QStringLiteral("Out") + Letter(n);
        if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isLowCutFreq") + s))
            bar->OnChange = [this](QObject* sender) { Guarded([&] { isLowCutFreqOutIChange(sender); }); };
        if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isHighCutFreq") + s))
            bar->OnChange = [this](QObject* sender) { Guarded([&] { isHighCutFreqOutIChange(sender); }); };
        if (auto* list = m_hub.Find<ComboBox>(QStringLiteral("rzcLowCutSlop") + s))
            list->OnChange = [this](QObject* sender) { Guarded([&] { rzcLowCutSlopOutIChange(sender); }); };
        if (auto* list = m_hub.Find<ComboBox>(QStringLiteral("rzcHighCutSlop") + s))
            list->OnChange = [this](QObject* sender) { Guarded([&] { rzcHighCutSlopOutIChange(sender); }); };
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbLowCutBypass") + s))
            button->OnClick = [this](QObject* sender) { Guarded([&] { rzbLowCutBypassOutIClick(sender); }); };
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbHighCutBypass") + s))
            button->OnClick = [this](QObject* sender) { Guarded([&] { rzbHighCutBypassOutIClick(sender); }); };
    }
    // The wheel handler of the shared slope lists also serves the line lists.
    QStringList wheelLists = {QStringLiteral("rzcLowCutSlopInA"), QStringLiteral("rzcLowCutSlopOutA"),
                              QStringLiteral("rzcHighCutSlopInA"), QStringLiteral("rzcHighCutSlopOutA"),
                              QStringLiteral("rzcLineInA")};
    // The backup line lists A-H also get the shared wheel handler, which receives only the handled
    // flag.
    for (int n = 0; n < 8; ++n)
        wheelLists.append(QStringLiteral("rzcLineBackupIn") + Letter(n));
    for (const QString& name : wheelLists)
        if (auto* list = m_hub.Find<ComboBox>(name))
            list->OnMouseWheel = [](QObject*, TShiftState, int, QPoint, bool& handled) {
                rzcLowCutSlopInAMouseWheel(handled);
            };
}
