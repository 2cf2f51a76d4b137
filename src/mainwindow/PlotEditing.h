#pragma once

#include "platform/TColor.h"
#include "platform/widgets/MouseShift.h"

#include <QPoint>
#include <QString>

class QObject;
class TfmMain;
class LMyFFTDrawHpLp6dB;
class TMyPEQAllpassBandPassStop;

// Editing on the channel pages' response plots: a press grabs a band or
// cut-filter handle, moving drags it (frequency left and right, a band's
// gain up and down), release lets it go; hovering over a handle shows a
// cross. The band redraw waits for tmMouseEqCurve, a cut filter's for the
// cut-filter timer. The Gain page's overview plots and the Dante outputs'
// plots edit nothing.
class PlotEditing
{
public:
    explicit PlotEditing(TfmMain& hub) : m_hub(hub) {}

    void ConnectControls();

    // Pixels per inch the hover reach is judged by; 0 (the default) asks
    // the plot's screen.
    void SetScreenDpi(int dpi) { m_dpi = dpi; }

    // Whether handle b of the plot is within reach of the mouse at (x, y)
    // (the control's pixels), with the reach scaled by s.
    bool HandleHit(LMyFFTDrawHpLp6dB& plot, int b, int x, int y, double s) const;

    // Handlers
    void fftDrawInAMouseDown(QObject* sender, TMouseButton button, int x, int y);
    void fftDrawInAMouseMove(QObject* sender, int x, int y);
    void fftDrawInAMouseUp(QObject* sender);
    void tmMouseEqCurveTimer();
    // The Dante compressor faders only let go of a held handle.
    void DanteCompBarMouseDown() { ReleaseHandle(); }

private:
    void ReleaseHandle();
    TMyPEQAllpassBandPassStop* EditorOf(const LMyFFTDrawHpLp6dB& plot, QString* suffix = nullptr) const;
    void DragBand(LMyFFTDrawHpLp6dB& plot, int band, float frequency, double gain);
    void DragCut(LMyFFTDrawHpLp6dB& plot, float frequency);
    // The cut-filter curve after a handle drag.
    void StartCutCurve();

    TfmMain& m_hub;
    int m_dpi = 0;
    // Shared by every plot: a move to where the last one was is dropped.
    QPoint m_last{0, 0};
    TColor m_boxFont = colors::clBlack;
};
