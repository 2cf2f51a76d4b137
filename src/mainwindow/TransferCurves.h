#pragma once

class TfmMain;
class XYPlot;

// The compressor and gate transfer curves of the Comp, Dante and Gate pages.
class TransferCurves
{
public:
    explicit TransferCurves(TfmMain& hub) : m_hub(hub) {}

    // Select the channel and draw its curve, title and meter header.
    void DrawCompCurve(int channel);      // outputs 26-33 on ipComp
    void DrawDanteCompCurve(int channel); // Dante outputs 34-41 on ipDanteComp
    void DrawGateCurve(int channel);      // inputs 0-15 on ipGate

    // Only the curve and the title, as a fill of the whole image draws them.
    void ShowCompCurve(int channel);
    void ShowDanteCompCurve(int channel);
    void ShowGateCurve(int channel);

    // The traces themselves (threshold position, ratio position and its Max).
    static void CompTrace(XYPlot& plot, int thresholdPosition, int ratioPosition, int ratioMax);
    static void GateTrace(XYPlot& plot, int thresholdPosition);

private:
    bool CompCurve(int channel, bool dante, bool select);
    bool GateCurve(int channel, bool select);
    TfmMain& m_hub;
};
