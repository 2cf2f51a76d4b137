/*
 * Fills the channel editor pages from the unit image. LoadChannelEditor picks the input or output
 * page and, under one UpdatingGuard, shows the EQ editor and curve plot, the cut filters, the mic
 * block, gain, phase, mute and feedback level. After the guard it shows the selected band's
 * faders. Values are clamped to what each control can show, while the image keeps the stored
 * value. The filltext helpers turn fader positions and values into the texts of the boxes and
 * labels.
 */
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/EqBandEditing.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/curve/Plot.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/FMain.h"
#include "mainwindow/GainText.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "model/ValueText.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"

#include <algorithm>

namespace {
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

constexpr int kMicItems = 51;   // "50dB" .. "0 dB"
constexpr int kMicMax = 51;     // the highest mic-gain byte a list item stands for
constexpr int kSlopeItems = 10; // "BW -6" .. "LK -24"
constexpr int kMarkerShape = 1;
} // namespace

// Inputs 0-15 share the "InA" controls and outputs 26-33 share "OutA". Any other channel gives an
// empty suffix, which ShowEqBandControls takes to mean there is no editor.
QString EqEditorSuffix(int channel)
{
    if (channel >= 0 && channel < 16)
        return QStringLiteral("InA");
    if (channel >= 26 && channel < 34)
        return QStringLiteral("OutA");
    if (channel == 24)
        return QStringLiteral("Aux");
    if (channel == 25)
        return QStringLiteral("Eff");
    return {};
}

// Each band field is cut to the last index of its grid, and the type is cut to 8 (a stored type of
// 12 shows as 8), so the grid conversions of the result stay inside their tables.
LPeqBand ShownBand(const LPeqBand& band)
{
    LPeqBand shown = band;
    shown.frequency = std::uint16_t(std::min<int>(band.frequency, grids::kFrequencyCount - 1));
    shown.gain = std::uint16_t(std::min<int>(band.gain, grids::kGainCount - 1));
    shown.q = std::uint8_t(std::min<int>(band.q, grids::kQCount - 1));
    shown.type = std::uint8_t(std::min<int>(band.type, 8));
    return shown;
}

int ShownCutFrequency(int index)
{
    return std::clamp(index, 0, grids::kFrequencyCount - 1);
}

namespace filltext {
// Frequencies from 1000 Hz are shown in KHz with two decimals; lower ones are shown in Hz with
// one.
QString FrequencyText(int index)
{
    const float f = float(grids::IndexToFrequency(ShownCutFrequency(index)));
    if (f >= 1000.0f)
        return Q(grids::FormatFixed(f * 0.001L, 2, false, 4)) + QStringLiteral("KHz");
    return Q(grids::FormatFixed(f, 1, false, 4)) + QStringLiteral("Hz");
}

QString GainText(int position)
{
    return ::GainText(position);
}

QString DelayText(int samples, int unit)
{
    return Q(grids::DelayText(samples, unit));
}

// Below 1000 Hz the text is in Hz with a leading blank; from 1000 Hz it is in KHz, so 2500 Hz is
// formatted from 2.5.
QString EqFrequencyText(double frequencyHz)
{
    if (frequencyHz < 1000.0)
        return QLatin1Char(' ') + Q(grids::FormatFixed(frequencyHz, 1, false, 4)) + QStringLiteral("Hz");
    return Q(grids::FormatFixed(frequencyHz * 0.001L, 2, false, 4)) + QStringLiteral("KHz");
}

QString EqGainText(int position)
{
    // Position 120 is 0 dB and each step is 0.1 dB: 150 gives 3.0 dB and 100 gives -2.0 dB. The
    // two sides use different FormatFixed options.
    const long double db = (position - 120) * 0.1L;
    return position >= 120 ? Q(grids::FormatFixed(db, 1, true, 3)) + QStringLiteral("dB")
                            : Q(grids::FormatFixed(db, 1, false, 4)) + QStringLiteral("dB");
}

QString EqQText(int position)
{
    return Q(grids::FormatFixed(grids::IndexToQ(position), 2, false, 3));
}
} // namespace filltext

void ChannelEditor::ShowEqBandControls(int channel, bool enabled, double q, double gainDb, double frequencyHz)
{
    const QString s = EqEditorSuffix(channel);
    // The method does nothing for a channel without an editor, or while a fill is already running,
    // so it never runs nested inside another fill.
    if (s.isEmpty() || m_hub.IsUpdatingControls())
        return;
    // Setting the positions below raises the faders' change events; while the guard holds,
    // handlers that test IsUpdatingControls only follow along.
    UpdatingGuard fill(m_hub.FUpdatingControls);
    const QString freqText = filltext::EqFrequencyText(frequencyHz);
    QString gainText;
    QString qText;
    auto* freqBar = m_hub.Find<TrackBar>(QStringLiteral("isEqFreq") + s);
    auto* gainBar = m_hub.Find<TrackBar>(QStringLiteral("isEqGain") + s);
    auto* qBar = m_hub.Find<TrackBar>(QStringLiteral("isEqBw") + s);
    if (freqBar != nullptr) {
        freqBar->SetPosition(grids::FrequencyToIndex(frequencyHz));
        freqBar->setEnabled(enabled);
    }
    if (gainBar != nullptr) {
        gainBar->SetPosition(grids::GainToIndex(gainDb));
        gainBar->setEnabled(enabled);
        // The gain and Q texts come from the fader positions once they are set, so they show the
        // grid step the value was rounded to. The frequency text uses the given value.
        gainText = filltext::EqGainText(gainBar->Position());
    }
    if (qBar != nullptr) {
        qBar->SetPosition(grids::QToIndex(q));
        qBar->setEnabled(enabled);
        qText = filltext::EqQText(qBar->Position());
    }
    // The Effect bus shows its three values in labels rather than value boxes, in the order
    // frequency, Q, gain.
    if (channel == 25) {
        const QString texts[] = {freqText, qText, gainText};
        const char* sides[] = {"Freq", "Bw", "Gain"};
        for (int i = 0; i < 3; ++i)
            if (auto* label = m_hub.Find<Label>(QStringLiteral("lbEq") + QLatin1String(sides[i]) + QStringLiteral("ValueEff")))
                label->SetCaption(texts[i]);
        return;
    }
    if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdEqFreq") + s))
        box->SetText(freqText);
    if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdEqBw") + s))
        box->SetText(qText);
    if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdEqGain") + s))
        box->SetText(gainText);
}

void ChannelEditor::ShowEqBlock(TMyPEQAllpassBandPassStop* editor, int channel)
{
    if (editor == nullptr)
        return;
    // The band-editing helper learns which channel the editor now shows before the bands load. The
    // current band is reset to the first, and then all five bands are loaded from the image.
    m_hub.EqBands().EditorLoaded(*editor, channel);
    const LUnitControl& unit = m_hub.UnitControl();
    editor->SetNowIndex(0);
    for (int b = 0; b < 5; ++b) {
        const LPeqBand band = ShownBand(unit.GetPeqBand(channel, b));
        editor->SetEqParamValue(b, float(grids::IndexToFrequency(band.frequency)), band.q,
                                grids::IndexToGain(band.gain), band.type, unit.GetPeqBypass(channel, b));
    }
}

void ChannelEditor::ShowCutBlock(TrackBar* fader, ValueBox* text, ComboBox* slope, BmpButton* bypass,
                                 const LCutFilter& filter)
{
    UpdatingGuard fill(m_hub.FUpdatingControls);
    if (fader != nullptr) {
        fader->SetPosition(filter.frequency);
        if (text != nullptr)
            text->SetText(filltext::FrequencyText(fader->Position()));
    }
    // Slope 0 means bypassed: only the bypass button goes down, and the slope list keeps its old
    // item. Otherwise slope 3 selects item 2, and 15 selects item 9.
    if (filter.slope == 0) {
        if (bypass != nullptr)
            bypass->SetDown(true);
        return;
    }
    // A slope beyond the list shows its last item; the image keeps the value.
    if (slope != nullptr)
        slope->SetItemIndex(std::min<int>(filter.slope, kSlopeItems) - 1);
    if (bypass != nullptr)
        bypass->SetDown(false);
}

void ChannelEditor::ShowCutSet(const QString& name, const QString& suffix, const LCutFilter& filter)
{
    // The names are built as prefix, filter name, part and page suffix, for example
    // isLowCutFreqInA or rzcHighCutSlopOutA.
    ShowCutBlock(m_hub.Find<TrackBar>(QStringLiteral("is") + name + QStringLiteral("Freq") + suffix),
                 m_hub.Find<ValueBox>(QStringLiteral("cvd") + name + QStringLiteral("Freq") + suffix),
                 m_hub.Find<ComboBox>(QStringLiteral("rzc") + name + QStringLiteral("Slop") + suffix),
                 m_hub.Find<BmpButton>(QStringLiteral("rzb") + name + QStringLiteral("Bypass") + suffix), filter);
}

void ChannelEditor::ShowMicBlock(BmpButton* line, BmpButton* phantom, ComboBox* level, UpDown* levelUpDown,
                                 int channel)
{
    UpdatingGuard fill(m_hub.FUpdatingControls);
    const LUnitControl& unit = m_hub.UnitControl();
    if (phantom != nullptr)
        phantom->SetDown(unit.GetPhantom(channel));
    // A byte above 51 shows the highest level; the image keeps the byte.
    const int m = std::min<int>(unit.GetMicGain(channel), kMicMax);
    if (line != nullptr)
        line->SetDown(m != 0);
    if (level != nullptr)
        level->SetItemIndex(m == 0 ? kMicItems - 1 : kMicMax - m);
    // Mic mode is read back from the line button when there is one; otherwise it comes from the
    // byte.
    const bool mic = line != nullptr ? line->Down() : m != 0;
    if (line != nullptr)
        line->SetCaption(m_hub.GetLanguageText(mic ? QStringLiteral("SID_POTENT_MIC") : QStringLiteral("SID_POTENT_LINE")));
    // At line level, phantom is shown off even if the image has it on. Phantom, the level list and
    // its arrows are enabled only in mic mode.
    if (!mic && phantom != nullptr)
        phantom->SetDown(false);
    for (QWidget* w : {static_cast<QWidget*>(phantom), static_cast<QWidget*>(level), static_cast<QWidget*>(levelUpDown)})
        if (w != nullptr)
            w->setEnabled(mic);
}

void ChannelEditor::ShowGain(TrackBar* fader, ValueBox* text, int volumeCode)
{
    if (fader == nullptr)
        return;
    UpdatingGuard fill(m_hub.FUpdatingControls);
    // This is the inverse of the fader handlers: the stored code plus the fader minimum, so code
    // 80 with a minimum of -100 gives position -20.
    fader->SetPosition(volumeCode + fader->Min());
    if (text != nullptr)
        text->SetText(filltext::GainText(fader->Position()));
}

void ChannelEditor::ShowPhase(BmpButton* button, bool inverse)
{
    if (button == nullptr)
        return;
    button->SetDown(inverse);
    button->SetCaption(m_hub.GetLanguageText(inverse ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF")));
}

void ChannelEditor::ShowOnOff(BmpButton* button, bool on)
{
    if (button == nullptr)
        return;
    button->SetDown(on);
    button->SetCaption(m_hub.GetLanguageText(on ? QStringLiteral("SID_ON") : QStringLiteral("SID_OFF")));
}

void ChannelEditor::ShowFbqLevel(int level)
{
    // A level outside 0-4 shows the nearest button; the image keeps the value.
    const int shown = std::clamp(level, 0, 4);
    // Only the button for the clamped level is pressed, e.g. level 7 presses rzbFbtLevel4InA.
    if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbFbtLevel%1InA").arg(shown)))
        button->SetDown(true);
}

void ChannelEditor::ShowDelayLine(int channel)
{
    if (channel < 26 || channel > 41)
        return;
    // Channels 26-41 map to the letters A-P of the output delay controls.
    const QChar x = Letter(channel - 26);
    auto* image = m_hub.Find<QWidget>(QStringLiteral("imDelayOut") + x);
    auto* time = m_hub.Find<QWidget>(QStringLiteral("lbFftDelayTimeOut") + x);
    auto* line = m_hub.Find<Label>(QStringLiteral("lbDelayLineOut") + x);
    if (image == nullptr || time == nullptr || line == nullptr)
        return;
    // The time label is placed right of the image, a quarter of its height down.
    time->move(image->x() + image->width(), image->y() + image->height() / 4);
    // There is one dash for every 6 pixels the image stands past x = 40, at most 396: an image at
    // x = 100 gives 10 dashes.
    const int dashes = std::clamp((image->x() - 40) / 6, 0, 396);
    line->SetCaption(QString(dashes, QLatin1Char('-')));
}

void ChannelEditor::LoadChannelEditor(int page)
{
    // Pages 48 and 49 only select the Aux or Effect channel; they are neither input nor output, so
    // the method returns next without filling anything.
    if (page == 48)
        m_hub.FSelectedChannel = 24;
    if (page == 49)
        m_hub.FSelectedChannel = 25;
    const bool input = page >= 0 && page < 16;
    const bool output = page >= 26 && page < 34;
    if (!input && !output)
        return;
    const int ch = page;
    // Only input and output pages get here, and for them the page number is the channel.
    m_hub.FSelectedChannel = ch;
    const QString s = input ? QStringLiteral("InA") : QStringLiteral("OutA");
    const LUnitControl& unit = m_hub.UnitControl();
    auto* editor = m_hub.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeq") + s);
    {
        UpdatingGuard fill(m_hub.FUpdatingControls);
        if (editor != nullptr) {
            ShowEqBlock(editor, ch);
            if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbEq1") + s))
                button->SetDown(true);
        }
        // The plot shows band 0's marker and parameters, then the sum curve, and then its curve
        // page is refreshed.
        if (curve::Plot* plot = m_hub.PlotOf(ch)) {
            const LPeqBand band0 = ShownBand(unit.GetPeqBand(ch, 0));
            const float g = float(grids::IndexToGain(band0.gain));
            plot->DrawBandMarker(0, g, kMarkerShape);
            plot->ShowBandParameters(band0.type, 0, g, float(grids::IndexToQ(band0.q)), true);
            plot->DrawSumCurve(ch);
            if (auto* control = m_hub.Curves().PlotControl(ch))
                control->UpdateCurvePage();
        }
        // The low cut is shown from the high-pass filter; only output pages have a high cut, taken
        // from the low-pass filter.
        const auto cuts = unit.GetCutFilters(ch);
        ShowCutSet(QStringLiteral("LowCut"), s, cuts.highPass);
        if (output)
            ShowCutSet(QStringLiteral("HighCut"), s, cuts.lowPass);
        if (input)
            ShowMicBlock(m_hub.Find<BmpButton>(QStringLiteral("rzbLineInA")), m_hub.Find<BmpButton>(QStringLiteral("rzbPhantomInA")),
                         m_hub.Find<ComboBox>(QStringLiteral("rzcLineInA")), m_hub.Find<UpDown>(QStringLiteral("udLineInA")), ch);
        ShowGain(m_hub.Find<TrackBar>(QStringLiteral("isGain") + s), m_hub.Find<ValueBox>(QStringLiteral("cvdGain") + s),
                 unit.GetGain(ch));
        ShowPhase(m_hub.Find<BmpButton>(QStringLiteral("rzbPhase") + s), unit.GetPolarity(ch));
        if (auto* mute = m_hub.Find<BmpButton>(QStringLiteral("rzbMute") + s))
            mute->SetDown(unit.GetMute(ch));
        if (input)
            ShowFbqLevel(unit.GetFbqLevel(ch));
    }
    // The band controls come after the guard's scope has ended, because ShowEqBandControls returns
    // at once while controls are updating.
    if (editor == nullptr)
        return;
    // ShowEqBlock reset the current band to 0; the index is still clamped to the five bands before
    // the band is read.
    const int b = std::clamp(editor->GetNowIndex(), 0, 4);
    const LPeqBand band = ShownBand(unit.GetPeqBand(ch, b));
    ShowEqBandControls(ch, true, grids::IndexToQ(band.q), grids::IndexToGain(band.gain),
                       grids::IndexToFrequency(band.frequency));
}
