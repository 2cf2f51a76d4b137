#pragma once

// The unit's test signal: the analogue input, pink or white noise, or a sine
// at one of 31 third-octave frequencies. Each choice is sent at once.

#include "platform/widgets/Form.h"

#include <QStringList>

class DropDownList;
class QGroupBox;
class QPushButton;
class RadioButton;
class TestSignalDialogHost;

class TfmTest : public TForm
{
    Q_OBJECT

public:
    explicit TfmTest(TestSignalDialogHost& host, QWidget* parent = nullptr);

    // kind 0-3 checks rbAnalogIn, rbPinkNoise, rbWhiteNoise or rbSineWave
    // (another value none); sineIndex selects in cbSineFreq, an index outside
    // the list its nearest item.
    void ShowTestSignal(int kind, int sineIndex);

    static QStringList SineFrequencies();

    QGroupBox* GroupBox1 = nullptr;
    RadioButton* rbAnalogIn = nullptr;
    RadioButton* rbPinkNoise = nullptr;
    RadioButton* rbWhiteNoise = nullptr;
    RadioButton* rbSineWave = nullptr;
    DropDownList* cbSineFreq = nullptr;
    QPushButton* bnExit = nullptr;

    void FormShow() override;
    void rbAnalogInClick(QObject* sender);
    void cbSineFreqSelect();
    void bnExitClick();

private:
    void SendWorkMode(int kind);

    TestSignalDialogHost& m_host;
};
