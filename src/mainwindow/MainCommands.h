#pragma once

class QObject;
class TfmMain;

// The menu's commands that open dialogs or talk to the unit themselves: the
// factory reset, the working status, the RS-232 calculator and the dialogs
// of the Link, Copy, Lock, Test Tone, Channel Name, Sub and Group Control
// entries. The File entries and the preset buttons are the files role's.
class MainCommands
{
public:
    explicit MainCommands(TfmMain& hub) : m_hub(hub) {}

    // Hooks the menu items to their handlers.
    void Connect();

    void FactoryDefaultClick();
    // TfmFactory's OK: the link is checked again, as it may have gone while
    // the question was open.
    void StartFactoryDefault();
    // Memorize, Forget and U01 (Tag 0-2).
    void MemorizeClick(QObject* sender);
    void Rs232CodeClick();
    void LinkClick();
    void CopyClick();
    void LockClick();
    void TestToneClick();
    void ChNameListClick();
    void SubCtrlClick();
    void GroupCtrlClick();
    void AecCtrlClick();
    void PhantomPotentClick();
    void BlockDiagramClick() {}
    void ConnectHelpClick() {}

private:
    // Online and identified; otherwise the user is told to connect first.
    bool RequireConnection();

    TfmMain& m_hub;
};
