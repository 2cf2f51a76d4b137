#pragma once

class QObject;
class TfmMain;

// The Aux page: the inputs that take part in the automatic mixer (and the
// rule that keeps an input from reaching an output both directly and through
// the Aux), the bus gain and mute, the compressor threshold, the automix,
// camera and echo-canceller switches and set-up buttons, and the EQ bypass
// of both buses.
class AuxBus
{
public:
    explicit AuxBus(TfmMain& hub) : m_hub(hub) {}

    // Hooks the page's handlers to its controls (and the Effect page's EQ bypass).
    void Connect();

    void rzbAMatrixAuxClick(QObject* sender);
    void isGainAuxChange(QObject* sender);
    void rzbMuteAuxClick(QObject* sender);
    void isCompThresholdAuxChange(QObject* sender);
    void rzbCompSetAuxClick(QObject* sender);
    void rzbAutoMixOnOffAuxClick(QObject* sender);
    void rzbAutoMixSetAuxClick(QObject* sender);
    void rzbCameraOnOffAuxClick(QObject* sender);
    void rzbCameraSetAuxClick(QObject* sender);
    void rzbAecOnOffAuxClick(QObject* sender);
    void rzbAecSetAuxClick(QObject* sender);
    // vrbEqBypassAux and vrbEqBypassEff (Tag 24 or 25).
    void vrbEqBypassAuxClick(QObject* sender);

private:
    TfmMain& m_hub;
};
