#pragma once

#include <QChar>
#include <QString>

#include <string>
#include <string_view>

class TfmMain;

// The current preset's name as the bottom bar shows it: up to its first NUL,
// without the blanks it is padded with.
QString PresetNameCaption(std::string_view name14);

// Writes the whole parameter image into the window's controls: every page,
// the curves and the overview, ending on the Gain page. Sends nothing.
class UnitImageView
{
public:
    explicit UnitImageView(TfmMain& hub) : m_hub(hub) {}

    void ShowUnitImage();

private:
    void ShowPresetBox();
    void MarkAllCurves();
    void ShowInput(int n);
    void ShowDanteInput(int n);
    void ShowAux();
    void ShowEff();
    void ShowEffectPage();
    void ShowOutput(int n);
    void ShowDanteOutput(int n);
    void ShowMatrixColumn(int n);
    // A dynamics fader "is" + base + letter and its value box "cvd" + base + letter.
    void ShowFader(const char* base, QChar letter, int value, std::string (*text)(int));
    void ShowDynamicsStrip(int n);
    void ShowDelayRow(int n);
    void ShowBackupStrip(int n, bool input);
    void ShowDelayUnit();
    void ShowWorkingStatus();
    void ShowBypassMark(int channel, bool bypassed);
    void RefreshAllCurves();

    TfmMain& m_hub;
};
