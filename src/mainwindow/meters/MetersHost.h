#pragma once

#include <cstdint>

class LCmd;
class LUnitControl;
class TfmAec;
class TfmAutoMix;
class TfmCamera;
class TfmComp;

// What the meters ask of the main window.
class MetersHost
{
public:
    virtual ~MetersHost() = default;

    // A command framed for the open link; dropped when there is none.
    virtual void SendCmd(const LCmd& command, bool append) = 0;
    virtual std::uint8_t GetUnitId() const = 0;

    // The channels the pages' shared and large meters show.
    virtual int SelectedChannel() const = 0;
    virtual int GateChannel() const = 0;
    virtual int CompChannel() const = 0;
    virtual int DanteCompChannel() const = 0;

    // The parameter image: the Aux source mask and the Aux compressor.
    virtual const LUnitControl& UnitControl() const = 0;

    // The unit reported whether it has its Dante card: the window takes it
    // (FDanteEnabled) and lays itself out again.
    virtual void SetDanteEnabled(int enabled) = 0;
    virtual void ArrangePanels() = 0;

    // The dialogs that mirror unit functions; null until they are made.
    virtual TfmCamera* Camera() const = 0;
    virtual TfmAutoMix* AutoMix() const = 0;
    virtual TfmAec* Aec() const = 0;
    virtual TfmComp* Comp() const = 0;
};
