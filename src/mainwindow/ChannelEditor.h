#pragma once

#include "model/UnitImage.h"

#include <QString>

class BmpButton;
class ComboBox;
class TrackBar;
class TfmMain;
class UpDown;
class ValueBox;
class TMyPEQAllpassBandPassStop;

// A band as the controls can show it: indexes held to their grids (the
// image keeps what the unit or the file had).
LPeqBand ShownBand(const LPeqBand& band);
// A cut-filter frequency index held to its grid.
int ShownCutFrequency(int index);

// Texts of the value boxes as the fills write them.
namespace filltext {
// Cut-filter frequency of a fader position: "977.2Hz", "1.00KHz".
QString FrequencyText(int index);
// Gain of a fader position -280..120: "+0.0dB", "-60.0dB".
QString GainText(int position);
// Delay of a sample count in the delay unit (0 ms, 1 m, 2 ft).
QString DelayText(int samples, int unit);
} // namespace filltext

// The shared channel editors of the input and output pages and the display
// blocks that every fill of a strip uses. Each block writes its controls
// inside the counting fill guard; values out of a control's range show the
// nearest valid value and never index outside a list.
class ChannelEditor
{
public:
    explicit ChannelEditor(TfmMain& hub) : m_hub(hub) {}

    // The shared editor shows the channel of a page (no effect for 42-47).
    void LoadChannelEditor(int page);

    // The side faders and texts of the band editor that serves `channel`.
    void ShowEqBandControls(int channel, bool enabled, double q, double gainDb, double frequencyHz);

    // Blocks shared by every fill.
    void ShowEqBlock(TMyPEQAllpassBandPassStop* editor, int channel);
    void ShowCutBlock(TrackBar* fader, ValueBox* text, ComboBox* slope, BmpButton* bypass, const LCutFilter& filter);
    void ShowMicBlock(BmpButton* line, BmpButton* phantom, ComboBox* level, UpDown* levelUpDown, int channel);
    void ShowGain(TrackBar* fader, ValueBox* text, int volumeCode);
    void ShowPhase(BmpButton* button, bool inverse);
    void ShowOnOff(BmpButton* button, bool on);
    // The cut-filter set of an editor suffix ("InA", "OutA", "OutI" ...).
    void ShowCutSet(const QString& name, const QString& suffix, const LCutFilter& filter);
    // The feedback-suppression buttons of the input editor.
    void ShowFbqLevel(int level);
    // A delay row of an output or Dante output: time label and dashes.
    void ShowDelayLine(int channel);

private:
    TfmMain& m_hub;
};
