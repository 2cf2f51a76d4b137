#pragma once

#include "platform/widgets/UpDown.h"

class QObject;
class TfmMain;

// Line/microphone switch, preamplifier steps and phantom power of the inputs,
// on the shared channel editor and on the Gain page, and the feedback
// suppression level of the editor.
class MicStrips
{
public:
    explicit MicStrips(TfmMain& hub) : m_hub(hub) {}

    void rzbLineInAClick(QObject* sender);
    void rzbLineBackupInAClick(QObject* sender);
    void udLineInAChangingEx(QObject* sender, bool& allowChange, int newValue, UpDown::TUpDownDirection direction);
    void udLineBackupInAChangingEx(QObject* sender, bool& allowChange, int newValue,
                                   UpDown::TUpDownDirection direction);
    void rzbPhantomInAClick(QObject* sender);
    void rzbPhantomBackupInAClick(QObject* sender);
    void rzbFbtLevel0InAClick(QObject* sender);

    // Hooks the controls found in the registry; the wheel does nothing over
    // the level lists.
    void Connect();

private:
    // One preamplifier step on input c; `editor` also steps the shared editor's list.
    void Step(int c, const UpDown& arrows, int newValue, UpDown::TUpDownDirection direction, bool editor);

    TfmMain& m_hub;
};
