#pragma once

#include <QString>

#include <cstdint>

class QObject;
class TfmMain;
class TMyPEQAllpassBandPassStop;

// Editing the five-band equalisers of the inputs, outputs, Aux and Eff: the
// band buttons, the rows of the band editors, the side faders and their
// keys, the deferred side edit (tmEqCurve), the per-channel EQ bypass, the
// read-out switch and the EQ reset.
//
// A band is edited only while its editor has one selected (row 0-4): with
// no band selected the side faders and keys store and send nothing.
class EqBandEditing
{
public:
    explicit EqBandEditing(TfmMain& hub) : m_hub(hub) {}

    // Binds the handlers to the controls found in the registry.
    void ConnectControls();

    // Keyboard focus to the frequency box of the channel's editor.
    void FocusEqFreqEdit(int channel);

    // The channel a band editor edits: for the shared input and output
    // editors the channel they were last loaded with, the bus itself for Aux
    // and Eff. A value typed into a row belongs to the channel the editor
    // showed, whichever page is shown when the row is left.
    int EditorChannel(const QString& suffix) const;
    // The editor's rows are about to be written from the channel's image. A
    // box of the editor that holds the focus is left first, under the fill:
    // its text was typed for what the rows showed before and is dropped.
    void EditorLoaded(TMyPEQAllpassBandPassStop& editor, int channel);
    // The channel a side edit of the editor goes to: the bus itself, or the
    // page's link master (FEditChannel).
    int EditChannelOf(const QString& suffix) const;
    // Channel 0-41 of a page's own panels ("InC", "OutB", "Aux", "Eff").
    static QString PageSuffix(int channel);

    // Handlers
    void rzbEq1InAClick(QObject* sender);
    void peqPeqInAEditMouseDown(QObject* sender);
    void peqPeqInAChange(QObject* sender);
    void peqPeqInAPeqTypeMouseWheel(bool& handled) { handled = true; }
    void isEqFreqInAChange(QObject* sender);
    void isEqBwInAChange(QObject* sender);
    void isEqGainInAChange(QObject* sender);
    void tmEqCurveTimer();
    void cvdEqFreqInAKeyDown(QObject* sender, std::uint16_t& key);
    void cvdEqFreqInAExit(QObject*) {}
    void vrbEqShowAllInAClick(QObject* sender);
    void vrbEqResetInAClick(QObject* sender);
    void vrbEqBypassInAClick(QObject* sender);

private:
    // Reads the band's row, selects it and shows it in the side controls and
    // on the plot the page shows.
    void SelectBand(TMyPEQAllpassBandPassStop& editor, const QString& suffix, int band, bool focus);
    // The band the editor has selected, or -1.
    static int SelectedBand(const TMyPEQAllpassBandPassStop& editor);
    static QString SuffixOf(const QObject* sender, const QString& base);
    TMyPEQAllpassBandPassStop* Editor(const QString& suffix) const;
    // Applies the Q rules of the band types to the row; true when the row was set again.
    bool CorrectQ(TMyPEQAllpassBandPassStop& editor, int channel, int band, int type, double& q);

    TfmMain& m_hub;
    // The channels the shared input and output editors were loaded with;
    // -1 before their first load.
    int m_loadedIn = -1;
    int m_loadedOut = -1;
};
