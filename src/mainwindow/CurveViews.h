#pragma once

#include "platform/TColor.h"

#include <QList>
#include <QString>

#include <array>

class QObject;
class TfmMain;
class LMyFFTDrawHpLp6dB;

// Colours of a channel's curves wherever they are drawn.
extern const std::array<TColor, 16> ChannelPalette;
extern const std::array<TColor, 8> OutputPalette;

// The band-editor's filter type (0-8) to the curve calculator's type.
int EqTypeToPlotType(int type);

// Holds the redraw of the given plots until it ends, so that a run of curve
// changes draws each plot once, at its next paint.
class PlotBatch
{
public:
    explicit PlotBatch(std::initializer_list<LMyFFTDrawHpLp6dB*> plots);
    explicit PlotBatch(const QList<LMyFFTDrawHpLp6dB*>& plots);
    ~PlotBatch();
    PlotBatch(const PlotBatch&) = delete;
    PlotBatch& operator=(const PlotBatch&) = delete;

private:
    void Hold(LMyFFTDrawHpLp6dB* plot);
    QList<LMyFFTDrawHpLp6dB*> m_held;
};

// The response-curve views: curves rebuilt from the image, the Gain page's
// overview, the compare overlays of the channel pages, the magnitude/phase
// switch and the resets of the band editors.
class CurveViews
{
public:
    explicit CurveViews(TfmMain& hub) : m_hub(hub) {}

    // Name of the plot control of a channel (inputs, Aux, Eff, outputs and
    // Dante outputs); empty for a channel without one.
    static QString PlotName(int channel);
    LMyFFTDrawHpLp6dB* PlotControl(int channel) const;
    // Every response plot of the window, the overviews included.
    QList<LMyFFTDrawHpLp6dB*> AllPlotControls() const;

    void RefreshPeqCurve(LMyFFTDrawHpLp6dB* control);
    void RefreshLowCutCurve(LMyFFTDrawHpLp6dB* control);
    void RefreshHighCutCurve(LMyFFTDrawHpLp6dB* control);
    void RefreshGainOverview();
    void RefreshCompareCurves(int page);
    void RefreshPeqEditors();
    void RefreshPeqSelection();
    void ShowChannelPeq(int channel);

    // Handlers
    void vrbShowInAGainClick(QObject* sender);
    void vrbShowOutAGainClick(QObject* sender);
    void vrbShowCompareClick(QObject* sender, int page);
    void rbShowGainInAClick(QObject* sender);
    void rbShowPhaseInAClick(QObject* sender);
    // Connects the toggles and the Mag/Phase buttons found in the registry.
    void ConnectControls();

private:
    void RefreshCutCurve(LMyFFTDrawHpLp6dB* control, bool highPass);
    void SwitchView(QObject* sender, bool phase);
    void UpdatePage(int channel);
    TfmMain& m_hub;
};
