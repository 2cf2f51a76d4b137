#pragma once

// The effect bus's echo and reverb parameters and its volume. Each fader move
// is stored in the image and sent at once; closing undoes nothing.

#include "model/UnitImage.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <QString>

#include <cstdint>

class EffectDialogHost;
class QGroupBox;
class TrackBar;

class TfmRvb : public TForm
{
    Q_OBJECT

public:
    explicit TfmRvb(EffectDialogHost& host, QWidget* parent = nullptr);

    // The blocks as the image packs them (A: fields 1 and 2, B: 3 and 4).
    void SetEchoParams(std::uint32_t word0, std::uint32_t word1) { FEchoParams = LEchoBlock::FromWords(word0, word1); }
    void SetReverbParams(std::uint32_t word0, std::uint32_t word1)
    {
        FReverbParams = LReverbBlock::FromWords(word0, word1);
    }
    const LEchoBlock& EchoParams() const { return FEchoParams; }
    const LReverbBlock& ReverbParams() const { return FReverbParams; }
    void SetUpdatingControls(bool on) { FUpdatingControls = on ? 1 : 0; }
    bool IsUpdatingControls() const { return FUpdatingControls != 0; }
    // The nine faders from the blocks last set and the effect volume, in the
    // order the main window fills them (the caller sets the updating flag).
    void ShowFaders(int effectVolume);

    // Reverb time index 0-199: (index + 1)^2 x 0.1 ms as text.
    static QString ReverbTimeText(int index);

    template <class T>
    T* Find(const QString& name) const
    {
        return FControls.Find<T>(name);
    }

    QGroupBox* rzgRvbEcho = nullptr;

    void FormShow() override;
    void isEchoGainChange(QObject* sender);
    void isRvbGainChange(QObject* sender);
    void isEffectVolChange(QObject* sender);

private:
    void SetBar(const char* name, int position);

    EffectDialogHost& m_host;
    ControlRegistry FControls;
    std::uint32_t FUpdatingControls = 0;
    LEchoBlock FEchoParams;
    LReverbBlock FReverbParams;
};
