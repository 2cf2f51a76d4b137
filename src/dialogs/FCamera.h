#pragma once

// Camera tracking on the Aux bus: the gate's threshold, attack and release,
// the inputs chosen for tracking, each input's activity LED and the input
// the camera is on. The main window loads it before each showing; every
// change goes to the main window's forwarder, and closing sends nothing.

#include "model/UnitImage.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <cstdint>

class AuxBusDialogHost;

class TfmCamera : public TForm
{
    Q_OBJECT

public:
    explicit TfmCamera(AuxBusDialogHost& host, QWidget* parent = nullptr);

    void SetParams(const LMixGateBlock& block) { FMixGateRecord = block; }
    void SetAuxMask(std::uint16_t mask) { FAuxMask = mask; }
    const LMixGateBlock& Params() const { return FMixGateRecord; }
    std::uint16_t AuxMask() const { return FAuxMask; }
    void SetUpdatingControls(bool on) { FUpdatingControls = on ? 1 : 0; }
    bool IsUpdatingControls() const { return FUpdatingControls != 0; }
    // Input 0-15: its LED lights when on and the input feeds the Aux bus.
    void SetInputLed(int input, bool on);
    // isThreshold, isAttack, isRelease from the block last set, and the
    // default camera position (1 = input 1) in rzcCameraDefault; a position
    // the list does not hold selects nothing.
    void ShowParams(int cameraDefault);
    // lbCameraPos: 0 none, n input n.
    void ShowCameraPosition(int input);

    template <class T>
    T* Find(const QString& name) const
    {
        return m_controls.Find<T>(name);
    }

    void FormShow() override;
    void isThresholdChange(QObject* sender);
    void isAttackChange(QObject* sender);
    void isReleaseChange(QObject* sender);
    void rzbAMatrixClick(QObject* sender);
    void rzcCameraDefaultChange(int index);

private:
    void ShowReadOuts();

    AuxBusDialogHost& m_host;
    ControlRegistry m_controls;
    std::uint32_t FUpdatingControls = 0;
    std::uint16_t FAuxMask = 0;
    LMixGateBlock FMixGateRecord;
};
