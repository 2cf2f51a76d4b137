#pragma once

// The compressor/limiter of the Aux bus: threshold, attack, release and
// ratio, the static transfer curve with a marker at the threshold, and an
// LED lit while the unit reports the compressor working. The fader
// positions are the values; every change goes to the main window.

#include "model/UnitImage.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <QPointF>

#include <array>
#include <cstdint>

class AuxBusDialogHost;
class XYPlot;

class TfmComp : public TForm
{
    Q_OBJECT

public:
    explicit TfmComp(AuxBusDialogHost& host, QWidget* parent = nullptr);

    void SetUpdatingControls(bool on) { FUpdatingControls = on ? 1 : 0; }
    bool IsUpdatingControls() const { return FUpdatingControls != 0; }
    // isThreshold (the stored threshold - 180), isAttack, isRelease, isRatio,
    // their read-outs and the curve.
    void ShowCompRecord(const LCompRecord& record);
    // ilrCompLed: the Aux compressor is working.
    void SetCompLed(bool active);

    // The curve's three points and the marker for a threshold position and a
    // ratio index, as (input dB, output dB).
    struct Curve
    {
        std::array<QPointF, 3> points;
        QPointF marker;
    };
    static Curve TransferCurve(int thresholdPosition, int ratioIndex);

    template <class T>
    T* Find(const QString& name) const
    {
        return m_controls.Find<T>(name);
    }

    void FormShow() override;
    void isThresholdChange(QObject* sender);
    void isAttackChange(QObject* sender);
    void isReleaseChange(QObject* sender);
    void isRatioChange(QObject* sender);

private:
    // false: a control it needs is missing.
    bool DrawCurve();
    void ShowReadOuts();

    AuxBusDialogHost& m_host;
    ControlRegistry m_controls;
    XYPlot* ipComp = nullptr;
    std::uint32_t FUpdatingControls = 0;
};
