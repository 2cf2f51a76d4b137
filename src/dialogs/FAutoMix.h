#pragma once

// The automatic (gain-sharing) mixer of the Aux bus: its time and ratio,
// which inputs take part automatically, each input's weight and the Aux
// gain, with a level bar per input while the unit reports. The main window
// loads it before each showing; every change goes to the main window's
// forwarders, and closing sends nothing.

#include "model/UnitImage.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <cstdint>

class AuxBusDialogHost;

class TfmAutoMix : public TForm
{
    Q_OBJECT

public:
    explicit TfmAutoMix(AuxBusDialogHost& host, QWidget* parent = nullptr);

    void SetAutoMixRecord(const LAutoMixBlock& block) { FAutoMixRecord = block; }
    void SetAuxMask(std::uint16_t mask) { FAuxMask = mask; }
    const LAutoMixBlock& AutoMixRecord() const { return FAutoMixRecord; }
    std::uint16_t AuxMask() const { return FAuxMask; }
    void SetUpdatingControls(bool on) { FUpdatingControls = on ? 1 : 0; }
    bool IsUpdatingControls() const { return FUpdatingControls != 0; }
    // Input 0-15: its weight knob to word - 280.
    void SetInputWeight(int input, int word);
    // Input 0-15: its level bar to level + 20 while the automix is on, else -100.
    void SetInputLevel(int input, int level);
    // The automix strips have no activity LED; kept for the meters' fan-out.
    void SetInputLed(int input, bool on);
    // The dialog's isGainAux to the Aux gain code - 280.
    void ShowAuxGain(int gainCode);
    // isDuganTime, isDuganRatio and rzbDuganAuto from the record last set.
    void ShowDugan();

    template <class T>
    T* Find(const QString& name) const
    {
        return m_controls.Find<T>(name);
    }
    // "kbDuganWeightIn" + "01".."16" and the like.
    static QString Numbered(const char* stem, int input);
    // The weight read-out of a whole knob position.
    static QString WeightText(int position);

    void FormShow() override;
    void isDuganTimeChange(QObject* sender);
    void isDuganRatioChange(QObject* sender);
    void rzbDuganAutoClick(QObject* sender);
    void isGainAuxChange(QObject* sender);
    void slDuganAutoIn01ChangeUser(QObject* sender);
    void kbDuganWeightIn01PositionChange(QObject* sender);
    void kbDuganWeightIn01MouseMove(QObject* sender);

private:
    void BuildStrip(int input, const QRect& geometry);
    // Every read-out from its control's position, so none keeps a layout text.
    void ShowReadOuts();
    void ShowTimeText();
    void ShowRatioText();
    void ShowGainText();

    AuxBusDialogHost& m_host;
    ControlRegistry m_controls;
    std::uint32_t FUpdatingControls = 0;
    std::uint16_t FAuxMask = 0;
    LAutoMixBlock FAutoMixRecord;
};
