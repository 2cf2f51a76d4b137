/*
 * Turns mouse actions on the channel pages' response plots into equalizer and cut-filter edits. A
 * press scans the handles from the top index down and records the held one in the hub's
 * FDragBlock, where -1 means none. Each move while a handle is held does four things: it maps the
 * pointer to a grid frequency and a gain, writes them to the band editor or the cut-filter
 * controls, stores them in the unit control, and fills the hub's shared pending edit, whose timer
 * redraws the curve later. Release, and a press on the Dante compressor faders, clear FDragBlock.
 * ConnectControls binds the plot handlers and the band-curve timer that all of this runs through.
 */
#include "mainwindow/PlotEditing.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/curve/Plot.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/EqBandEditing.h"
#include "mainwindow/FMain.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Maps 0 to 'A', 1 to 'B' and so on, as the last letter of a control's name.
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

// Handles are scanned from this index down to 0. Those below kFirstCutHandle are bands, but only
// those below kBands are dragged as bands.
constexpr int kHandleScanTop = 35;
constexpr int kBands = 5;
constexpr int kHighPassHandle = 10;
constexpr int kFirstCutHandle = 10;
constexpr int kNoBand = 15;
constexpr int kReach = 5;        // pixels beside a handle
constexpr int kLevelReach = 2;   // dB above or below it
constexpr int kMarkerShape = 1;
constexpr int kFlatType = 10;
constexpr double kMinFrequency = 19.7;
constexpr double kMaxFrequency = 20160.0;
constexpr double kGainLimit = 12.0;
constexpr TColor kDraggedCutColour = 0x8000;

// Inputs are 0–15 and outputs 26–33. DragCut uses these ranges to decide which filters a plot may
// move.
bool IsInput(int ch)
{
    return ch >= 0 && ch < 16;
}

bool IsOutput(int ch)
{
    return ch >= 26 && ch < 34;
}
} // namespace

// Finds the plot's equalizer editor by the suffix EqEditorSuffix gives for its Tag. An empty
// suffix yields null, and the press handler then ignores the plot. The suffix is handed back so
// callers can name the same page's band buttons.
TMyPEQAllpassBandPassStop* PlotEditing::EditorOf(const LMyFFTDrawHpLp6dB& plot, QString* suffix) const
{
    const QString s = EqEditorSuffix(plot.Tag);
    if (suffix != nullptr)
        *suffix = s;
    return s.isEmpty() ? nullptr : m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeq") + s);
}

// Checks column and level together. The handle's x and the pointer's x (made relative to the
// plot's left edge) are scaled by s and truncated, and must differ by under kReach pixels. The
// pointer's level on the YMin..YMax range must sit, truncated, within kLevelReach dB of the band's
// gain. Cut handles count as gain 0, and unplaced handles or a plot with no size never hit.
bool PlotEditing::HandleHit(LMyFFTDrawHpLp6dB& plot, int b, int x, int y, double s) const
{
    if (!plot.BlockPlaced(b))
        return false;
    const int h = plot.GetPlotHeight();
    if (h <= 0 || plot.GetPlotWidth() <= 0)
        return false;
    const QPoint at = plot.GetBlockPos(b);
    const int bx = grids::TruncToInt(at.x() * s);
    const int mx = grids::TruncToInt((x - plot.GetPlotLeft()) * s);
    double g = 0.0;
    if (b < kFirstCutHandle) {
        const auto* editor = EditorOf(plot);
        g = editor != nullptr ? editor->GetGainValue(b) : 0.0;
    }
    // The pointer's level with its sign turned, a band below 0 dB reached 1 dB lower.
    double m = std::trunc(double(y - plot.GetPlotTop()) / h * (plot.YMax() - plot.YMin())) + plot.YMin();
    // Example: for a band at -3 dB, a truncated level of 2 gives m = 3 and |m + g| = 0, a hit. A
    // level of 4 gives 5, and trunc(2) is not below kLevelReach, a miss.
    if (g < 0)
        m += 1.0;
    return std::abs(mx - bx) < kReach && std::trunc(std::abs(m + g)) < kLevelReach;
}

void PlotEditing::ReleaseHandle()
{
    m_hub.FDragBlock = -1;
}

void PlotEditing::fftDrawInAMouseDown(QObject* sender, TMouseButton button, int x, int y)
{
    // Releasing first means a press that finds no handle, or one with a button other than the
    // left, leaves nothing held.
    ReleaseHandle();
    auto* plot = dynamic_cast<LMyFFTDrawHpLp6dB*>(sender);
    QString suffix;
    if (plot == nullptr || EditorOf(*plot, &suffix) == nullptr)
        return;
    // Each hit overwrites FDragBlock, so the handle held is the last one hit in this downward
    // scan.
    for (int b = kHandleScanTop; b >= 0; --b) {
        if (button != mbLeft || !HandleHit(*plot, b, x, y, 1.0))
            continue;
        m_hub.FDragBlock = b;
        // A cut handle ends the scan; of several bands the lowest is held,
        // its button clicked last.
        auto* bandButton = m_hub.Find<BmpButton>(QStringLiteral("rzbEq%1").arg(b + 1) + suffix);
        // A hit at kBands or above, or a band without its button, stops the scan with that handle
        // held.
        if (b >= kBands || bandButton == nullptr)
            return;
        bandButton->SetDown(true);
        bandButton->Click();
    }
}

void PlotEditing::fftDrawInAMouseMove(QObject* sender, int x, int y)
{
    auto* plot = dynamic_cast<LMyFFTDrawHpLp6dB*>(sender);
    if (plot == nullptr || QPoint(x, y) == m_last)
        return;
    m_last = QPoint(x, y);
    // With nothing held, a move only sets the hover cursor. At 96 dpi the reach is scaled by 1.5,
    // otherwise by 1, and the first hit from the top index ends the scan.
    if (m_hub.FDragBlock == -1) {
        const int dpi = m_dpi > 0 ? m_dpi : plot->logicalDpiX();
        const double s = dpi == 96 ? 1.5 : 1.0;
        bool hit = false;
        for (int b = kHandleScanTop; b >= 0 && !hit; --b)
            hit = HandleHit(*plot, b, x, y, s);
        const Qt::CursorShape shape = hit ? Qt::CrossCursor : Qt::ArrowCursor;
        if (plot->cursor().shape() != shape)
            plot->setCursor(shape);
        return;
    }
    const int w = plot->GetPlotWidth();
    const int h = plot->GetPlotHeight();
    if (w <= 0 || h <= 0)
        return;
    // v is the pointer's position on the plot's X range, and f = 48000^(v/4096): v = 4096 gives
    // 48000 Hz, v = 2048 about 219 Hz. f is then snapped to a grid frequency by the index round
    // trip and held within 19.7–20160 Hz.
    const double v = double(x - plot->GetPlotLeft()) / w * (plot->XMax() - plot->XMin()) + plot->XMin();
    double f = std::pow(10.0, std::log10(48000.0) * v / 4096.0);
    f = grids::IndexToFrequency(grids::FrequencyToIndex(f));
    if (f < 19.6)
        f = kMinFrequency;
    else if (f > kMaxFrequency)
        f = kMaxFrequency;
    const int held = m_hub.FDragBlock;
    // The level is read as in HandleHit, without truncation, and with the same 1 dB shift for a
    // band below 0 dB.
    double level = double(y - plot->GetPlotTop()) / h * (plot->YMax() - plot->YMin()) + plot->YMin();
    if (held < kFirstCutHandle) {
        const auto* editor = EditorOf(*plot);
        if (editor != nullptr && editor->GetGainValue(held) < 0)
            level += 1.0;
    }
    level = std::clamp(level, -kGainLimit, kGainLimit);
    // Gain is the level with its sign turned, kept within ±12 dB and cut toward zero to 0.1 dB: a
    // level of 3.47 gives -3.4 dB.
    const double gain = std::trunc(-level * 10.0) * 0.1;
    // Handles below kFirstCutHandle go to DragBand, which ignores those at kBands and above; the
    // rest go to DragCut.
    if (held < kFirstCutHandle)
        DragBand(*plot, held, float(f), gain);
    else
        DragCut(*plot, float(f));
}

// Writes the dragged frequency and gain into the editor, presses the band's button and starts
// tmMouseEqCurve for the redraw. It then stores the band in the unit control as grid indices, each
// clamped into its table's range. Q and type stay as the editor had them, with the type held to
// 0–8.
void PlotEditing::DragBand(LMyFFTDrawHpLp6dB& plot, int band, float frequency, double gain)
{
    QString suffix;
    auto* editor = EditorOf(plot, &suffix);
    auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbEq%1").arg(band + 1) + suffix);
    if (editor == nullptr || button == nullptr || band >= kBands)
        return;
    const double q = editor->GetQValue(band);
    const int type = std::clamp(editor->GetTypeValue(band), 0, 8);
    // The editor's change report is ignored while a handle is held.
    editor->SetFreqValue(band, frequency);
    editor->SetGainValue(band, gain);
    button->SetDown(true);
    const bool bypass = editor->GetBypassValue(band);

    // Every field the timer reads is written before the start, since the timer applies whatever
    // the pending edit holds when it fires.
    TPendingCurveEdit& edit = m_hub.FPendingCurveEdit;
    edit.Channel = plot.Tag;
    edit.Frequency = frequency;
    edit.Gain = gain;
    edit.Q = float(q);
    edit.EqType = type;
    edit.Band = band;
    edit.Bypass = bypass ? 1u : 0u;
    m_hub.tmMouseEqCurve->start();

    LPeqBand stored;
    stored.frequency = std::uint16_t(std::clamp(grids::FrequencyToIndex(frequency), 0, grids::kFrequencyCount - 1));
    stored.gain = std::uint16_t(std::clamp(grids::GainToIndex(gain), 0, grids::kGainCount - 1));
    stored.q = std::uint8_t(std::clamp(grids::QToIndex(q), 0, grids::kQCount - 1));
    stored.type = std::uint8_t(type);
    editor->SetNowIndex(band);
    m_hub.UnitControl().SetPeqBand(plot.Tag, band, stored, bypass);
}

// Handle kHighPassHandle moves the high-pass, and any other cut handle the low-pass. Names are
// built from filter and strip, for example cvdLowCutFreqInA, and all four controls must exist or
// nothing changes.
void PlotEditing::DragCut(LMyFFTDrawHpLp6dB& plot, float frequency)
{
    const int ch = plot.Tag;
    const bool highPass = m_hub.FDragBlock == kHighPassHandle;
    // The input strip has no low-pass filter; the buses have no cut filters.
    if (!(IsOutput(ch) || (IsInput(ch) && highPass)))
        return;
    const QString name = highPass ? QStringLiteral("LowCut") : QStringLiteral("HighCut");
    const QString strip = IsInput(ch) ? QStringLiteral("InA") : QStringLiteral("OutA");
    auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvd") + name + QStringLiteral("Freq") + strip);
    auto* bypass = m_hub.Find<BmpButton>(QStringLiteral("rzb") + name + QStringLiteral("Bypass") + strip);
    auto* slope = m_hub.Find<ComboBox>(QStringLiteral("rzc") + name + QStringLiteral("Slop") + strip);
    auto* bar = m_hub.Find<TrackBar>(QStringLiteral("is") + name + QStringLiteral("Freq") + strip);
    if (box == nullptr || bypass == nullptr || slope == nullptr || bar == nullptr)
        return;
    // Only the high-pass has its frequency box rewritten; the slider moves for either filter.
    if (highPass)
        box->SetText(filltext::EqFrequencyText(frequency));
    bar->SetPosition(grids::FrequencyToIndex(frequency));
    // Slope 0 marks the filter bypassed. Otherwise it is the slope list's index plus one, with no
    // selection (-1) counted as index 0, so 1 is the lowest.
    const std::uint32_t slopeValue = bypass->Down() ? 0u : std::uint32_t(std::max(slope->ItemIndex(), 0) + 1);

    TPendingCurveEdit& edit = m_hub.FPendingCurveEdit;
    edit.Channel = ch;
    edit.Frequency = frequency;
    edit.Slope = slopeValue;
    edit.Kind = highPass ? 1 : 0;
    StartCutCurve();

    // The stored frequency is the slider's position after SetPosition, so it is the value the
    // slider took. The other filter fields are read back and kept unchanged.
    LUnitControl& unit = m_hub.UnitControl();
    auto filters = unit.GetCutFilters(ch);
    if (highPass) {
        filters.highPass.frequency = std::uint16_t(bar->Position());
        unit.SetHighPass(ch, filters.highPass);
    } else {
        filters.lowPass.frequency = std::uint16_t(bar->Position());
        unit.SetLowPass(ch, filters.lowPass);
    }

    // The band loses its highlight but stays current: its button stays down.
    QString suffix;
    if (auto* editor = EditorOf(plot, &suffix); editor != nullptr && editor->GetNowIndex() != kNoBand)
        editor->SetNowIndex(-1);
    // The coloured box marks a cut filter being dragged until the mouse-up restores m_boxFont.
    box->SetFontColor(kDraggedCutColour);
}

void PlotEditing::StartCutCurve()
{
    // The cut-filter strips own the cut-filter timer and its redraw.
    if (m_hub.tmHpLpCurve != nullptr)
        m_hub.tmHpLpCurve->start();
}

void PlotEditing::fftDrawInAMouseUp(QObject* sender)
{
    auto* plot = dynamic_cast<LMyFFTDrawHpLp6dB*>(sender);
    if (plot == nullptr)
        return;
    // Let go first: nothing below may leave a handle held.
    ReleaseHandle();
    // Tags below 26 use the InA boxes and the rest the OutA ones. Both boxes of that strip get
    // m_boxFont back, whichever filter was dragged.
    const QString strip = plot->Tag < 26 ? QStringLiteral("InA") : QStringLiteral("OutA");
    for (const QString& name : {QStringLiteral("cvdLowCutFreq"), QStringLiteral("cvdHighCutFreq")})
        if (auto* box = m_hub.Find<ValueBox>(name + strip))
            box->SetFontColor(m_boxFont);
}

// Stopping the timer here means one run of moves redraws once. The handler works on a copy of the
// pending edit and redraws only for bands 0–4: controls and focus first, then the plot's band
// slot, marker, parameters and summed curve.
void PlotEditing::tmMouseEqCurveTimer()
{
    m_hub.tmMouseEqCurve->stop();
    const TPendingCurveEdit edit = m_hub.FPendingCurveEdit;
    const int ch = edit.Channel;
    if (edit.Band < 0 || edit.Band >= kBands)
        return;
    m_hub.Editor().ShowEqBandControls(ch, true, edit.Q, edit.Gain, edit.Frequency);
    m_hub.EqBands().FocusEqFreqEdit(ch);
    curve::Plot* plot = m_hub.PlotOf(ch);
    if (plot == nullptr)
        return;
    if (auto* slot = plot->Band(edit.Band)) {
        // A bypassed band is drawn flat, at 0 dB with kFlatType, while its marker and parameters
        // still show the stored gain.
        if (edit.Bypass != 0)
            slot->SetBandParams(0.0, edit.Frequency, edit.Q, kFlatType);
        else
            slot->SetBandParams(edit.Gain, edit.Frequency, edit.Q, EqTypeToPlotType(edit.EqType));
    }
    plot->DrawBandMarker(edit.Band, float(edit.Gain), kMarkerShape);
    plot->ShowBandParameters(edit.EqType, edit.Band, float(edit.Gain), edit.Q, true);
    plot->DrawSumCurve(ch);
    if (auto* hint = m_hub.Find<QWidget>(QStringLiteral("lbFftParam") + EqBandEditing::PageSuffix(ch)))
        hint->setVisible(true);
    if (auto* control = m_hub.Curves().PlotControl(ch))
        control->UpdateCurvePage();
}

void PlotEditing::ConnectControls()
{
    // The boxes' own text colour, which a released cut filter's box returns to.
    if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdLowCutFreqInA")))
        m_boxFont = box->FontColor();
    // The Gain page's overview plots show every channel at once and edit none.
    for (int ch = 0; ch < 34; ++ch) {
        // Channels 24 and 25 are bound along with the inputs and outputs, and each handler runs
        // inside Guarded.
        if (!IsInput(ch) && !IsOutput(ch) && ch != 24 && ch != 25)
            continue;
        auto* plot = m_hub.Curves().PlotControl(ch);
        if (plot == nullptr)
            continue;
        plot->OnMouseDown = [this](QObject* s, TMouseButton button, TShiftState, int x, int y) {
            Guarded([&] { fftDrawInAMouseDown(s, button, x, y); });
        };
        plot->OnMouseMove = [this](QObject* s, TShiftState, int x, int y) {
            Guarded([&] { fftDrawInAMouseMove(s, x, y); });
        };
        plot->OnMouseUp = [this](QObject* s, TMouseButton, TShiftState, int, int) {
            Guarded([&] { fftDrawInAMouseUp(s); });
        };
    }
    // n = 12–15 gives the letters M to P. The new press handler releases any held handle first,
    // then calls the handler the bar had before, if there was one.
    for (const char* kind : {"Attack", "Release", "Ratio"})
        for (int n = 12; n < 16; ++n) {
            auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isComp") + QLatin1String(kind) + QStringLiteral("Out") + Letter(n));
            if (bar == nullptr)
                continue;
            // Keeps whatever the compressor strip binds to the press.
            bar->OnMouseDown = [this, previous = bar->OnMouseDown](QObject* s, TMouseButton b, TShiftState sh, int x,
                                                                   int y) {
                Guarded([&] { DanteCompBarMouseDown(); });
                if (previous)
                    previous(s, b, sh, x, y);
            };
        }
    // tmMouseEqCurve's timeout runs tmMouseEqCurveTimer through GuardedSlot, with the hub as the
    // connection's context.
    QObject::connect(m_hub.tmMouseEqCurve, &QTimer::timeout, &m_hub, GuardedSlot([this] { tmMouseEqCurveTimer(); }));
}
