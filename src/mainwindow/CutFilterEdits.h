#pragma once

#include <QPoint>
#include <QString>

class BmpButton;
class ComboBox;
class QObject;
class QTimer;
class TfmMain;
class TrackBar;
class ValueBox;

// The high-pass (LowCut) and low-pass (HighCut) filters of the shared input
// and output strips and of the eight Dante output crossover strips: every
// change is stored and sent at once, the curve is redrawn at once or by one
// of the two 1 ms curve timers.
class CutFilterEdits
{
public:
    explicit CutFilterEdits(TfmMain& hub);

    // The frequency text the handlers write: " 19.7Hz" (one leading blank
    // below 1000 Hz), "20.16KHz".
    static QString FrequencyText(float hz);

    // Shared strips: the channel is the page's (`FSelectedChannel`), the edit
    // goes to its link master (`FEditChannel`).
    void isLowCutFreqInAChange();
    void isHighCutFreqInAChange();
    void rzcLowCutSlopInAChange();
    void rzbLowCutBypassInAClick();
    void rzcHighCutSlopInAChange();
    void rzbHighCutBypassInAClick();
    void tmHpLpCurveTimer();

    // Dante output crossover strips: the channel is the control's Tag (34-41).
    void isLowCutFreqOutIChange(QObject* sender);
    void isHighCutFreqOutIChange(QObject* sender);
    void rzcLowCutSlopOutIChange(QObject* sender);
    void rzbLowCutBypassOutIClick(QObject* sender);
    void rzcHighCutSlopOutIChange(QObject* sender);
    void rzbHighCutBypassOutIClick(QObject* sender);
    void tmDanteHpLpCurveTimer();

    // The wheel never changes the shared slope lists (nor the line lists).
    static void rzcLowCutSlopInAMouseWheel(bool& handled) { handled = true; }

    // Binds the handlers to the controls found in the registry and makes the
    // two curve timers.
    void ConnectControls();

private:
    struct Strip {
        TrackBar* frequency = nullptr;
        ValueBox* text = nullptr;
        ComboBox* slope = nullptr;
        BmpButton* bypass = nullptr;
        bool Complete() const { return frequency && text && slope && bypass; }
    };
    // "InA" or "OutA" for the page's channel, empty for any other.
    QString SharedSuffix() const;
    Strip FindStrip(bool highPass, const QString& suffix) const;
    static unsigned SlopeValue(const Strip& strip);

    void SharedFrequency(bool highPass);
    void SharedSlopeOrBypass(bool highPass, bool sumInEditColour);
    void DanteChange(QObject* sender, bool highPass, bool frequency);
    // Stores the filter for the channel's group and sends it.
    void Store(int channel, bool highPass, int frequencyIndex, unsigned slope);
    // The filter's curve, its read-out and the sum on the channel's plot.
    void DrawCut(int channel, bool highPass, unsigned slope, float hz, int lowPassReadout, int sumColour);

    TfmMain& m_hub;
};
