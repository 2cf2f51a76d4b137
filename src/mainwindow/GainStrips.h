#pragma once

class QObject;
class TfmMain;

// Gain faders, polarity and mute buttons of the shared channel editor, the
// Gain page and the Dante page. Each edit goes to the model's setter (which
// writes the whole link group and sends one command for the edited channel);
// analogue edits then mirror onto the other group members' Gain page strips.
class GainStrips
{
public:
    explicit GainStrips(TfmMain& hub) : m_hub(hub) {}

    // The shared editor (channel: the page's own).
    void isGainInAChange(QObject* sender);
    void rzbPhaseInAClick(QObject* sender);
    void rzbMuteInAClick(QObject* sender);
    // The Gain and Dante page strips (channel: the Tag).
    void isGainBackupInAChange(QObject* sender);
    void rzbPhaseBackupInAClick(QObject* sender);
    void rzbMuteBackupInAClick(QObject* sender);
    void rzbPhaseBackupInQClick(QObject* sender);
    void rzbMuteBackupInQClick(QObject* sender);

    // Hooks every fader and button of the three surfaces found in the registry.
    void Connect();

private:
    TfmMain& m_hub;
};
