#pragma once

// What the four confirmation dialogs need of the main window: each names the
// one service its OK carries out. The main window implements them; tests
// stand in for it.

#include "dialogs/PresetDialogHost.h"

class QuitDialogHost : public virtual DialogCommandHost
{
public:
    // The main window lets itself close only while the quit is confirmed.
    virtual void SetQuitConfirmed(bool confirmed) = 0;
    // The quit's last word to the unit: written to the open link now, ahead
    // of everything queued and without waiting for the reply awaited;
    // offline it goes nowhere.
    virtual void SendLastWord(const LCmd& cmd) = 0;
    // Asks the main window to close; its close handler decides.
    virtual void CloseMainWindow() = 0;
};

class FactoryDialogHost : public virtual DialogTextHost
{
public:
    virtual void StartFactoryDefault() = 0;
};

class MatrixClearDialogHost : public virtual DialogTextHost
{
public:
    virtual void ClearOutputMatrix() = 0;
};

class PeqResetDialogHost : public virtual DialogTextHost
{
public:
    // Returns every EQ band of the channel's link group to its default.
    virtual void ShowChannelPeq(int channel) = 0;
};
