#pragma once

// The acoustic echo canceller of the Aux bus: noise reduction, the input,
// far-end and output gains with their meters, and two engineering groups that
// write and read registers of the canceller and of the CS4272 codec.

#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class AecDialogHost;
class BmpButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfmAec : public TForm
{
    Q_OBJECT

public:
    explicit TfmAec(AecDialogHost& host, QWidget* parent = nullptr);

    void SetUpdatingControls(bool on) { FUpdatingControls = on ? 1 : 0; }
    bool IsUpdatingControls() const { return FUpdatingControls != 0; }
    // The six AEC bytes: the four gain faders (each clamps) and, for 0-4, the
    // noise-reduction button b4 down. The caller sets the updating flag.
    void ShowAecParams(const std::array<std::uint8_t, 6>& bytes);
    // The four levels of the input-level reply: Mic In, VCS In, AEC Out, Spk Out;
    // the labels show them, the bars their segments.
    void ShowAecLevels(int micIn, int vcsIn, int aecOut, int spkOut);
    // The four bars to 0 (going offline).
    void ClearAecBars();
    // lbReadData: the canceller's register read back.
    void ShowReadData(std::uint16_t value);
    // lbCsReadData: the codec's register read back.
    void ShowCodecData(std::uint8_t value);

    // The far-end input gains in dB by stored value.
    static constexpr std::array<int, 16> VcsInGainTable{-2, -1, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26};
    // Exactly `digits` hex digits (either case) as bytes, most significant
    // first; nothing for any other text.
    static std::optional<QByteArray> HexBytes(const QString& text, int digits);

    template <class T>
    T* Find(const QString& name) const
    {
        return FControls.Find<T>(name);
    }

    QGroupBox* rzgAec = nullptr;
    QGroupBox* rzgAecOutput = nullptr;
    QGroupBox* gbAecTest = nullptr;
    QGroupBox* gbCs4272Test = nullptr;
    QLineEdit* edAddress = nullptr;
    QLineEdit* edData = nullptr;
    QLineEdit* edCsAddress = nullptr;
    QLineEdit* edCsData = nullptr;
    QPushButton* bnWrite = nullptr;
    QPushButton* bnRead = nullptr;
    QPushButton* bnCsWrite = nullptr;
    QPushButton* bnCsRead = nullptr;
    QLabel* lbReadData = nullptr;
    QLabel* lbCsReadData = nullptr;
    BmpButton* rzbAecBypass = nullptr;

    void FormShow() override;
    void rzbAecLevel0Click(QObject* sender);
    void isAecGainInputChange(QObject* sender);
    void isAecGainVcsInChange(QObject* sender);
    void isAecGainVcsOutChange(QObject* sender);
    void isAecGainOutputChange(QObject* sender);
    void rzbAecBypassClick(QObject* sender);
    void bnWriteClick();
    void bnReadClick();
    void bnCsWriteClick();
    void bnCsReadClick();

private:
    void BuildTestGroups();
    // whyKey: the language key of the reason.
    void Refuse(const char* whyKey);

    AecDialogHost& m_host;
    ControlRegistry FControls;
    std::uint32_t FUpdatingControls = 0;
    std::uint32_t FAecBypass = 0;
};
