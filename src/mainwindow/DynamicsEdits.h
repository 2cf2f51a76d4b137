#pragma once

#include <QPointer>
#include <QString>

#include <vector>

class QObject;
class TfmMain;
class TrackBar;
class ValueBox;

// The gate strips of the inputs and the compressor strips of the outputs and
// Dante outputs: a fader move writes its box, redraws the page's transfer
// curve, changes one field of the channel's record (stored for the link
// group, one command for the channel) and moves the linked partners' faders;
// pressing a strip's label or box (a gate's fader too) selects the channel
// the curve shows.
class DynamicsEdits
{
public:
    // Kinds of parameter: the second argument of the bridges and mirrors.
    enum Kind { kThreshold = 0, kAttack = 1, kRelease = 2, kFourth = 3 }; // fourth: ratio or hold

    explicit DynamicsEdits(TfmMain& hub) : m_hub(hub) {}
    ~DynamicsEdits();
    DynamicsEdits(const DynamicsEdits&) = delete;
    DynamicsEdits& operator=(const DynamicsEdits&) = delete;

    // Bridges to the model (channel 24, 26-41; inputs 0-15). They store and
    // send nothing while the controls are being filled.
    void ChangeCompParam(int channel, int kind, int value);
    void ChangeGateParam(int channel, int kind, int value);

    // Fader changes: the sender is the fader, its Tag the channel.
    void GateChange(QObject* sender, int kind);
    void CompChange(QObject* sender, int kind);
    void DanteCompChange(QObject* sender, int kind);

    // Selection by pressing; each acts only for its kind of sender.
    void isGateThresholdInAMouseDown(QObject* sender);
    void cvdGateThresholdInAMouseDown(QObject* sender);
    void lbGateInAMouseDown(QObject* sender);
    void cvdCompThresholdOutAMouseDown(QObject* sender);
    void lbCompOutAMouseDown(QObject* sender);
    void cvdCompThresholdOutIMouseDown(QObject* sender);
    void lbCompOutIMouseDown(QObject* sender);

    // Texts of the strip boxes for a fader position.
    static QString BoxText(const QString& base, int position, int max);

    void ConnectControls();

    // The other members of a linked input (gate) or output (compressor) take
    // a fader position and its box text without storing or sending; the link
    // groups' mirrors call it, as this page owns the boxes' formats.
    void ShowOnMembers(int channel, int kind, int position, bool gate);

private:

    TfmMain& m_hub;
    std::vector<QPointer<ValueBox>> m_boxes; // bound here; unbound when this goes
};
