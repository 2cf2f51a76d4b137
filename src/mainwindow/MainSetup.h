#pragma once

class TfmMain;

// The menu's openers of the unit ID and address dialogs.
class MainSetup
{
public:
    explicit MainSetup(TfmMain& hub) : m_hub(hub) {}

    void NetworkSetupClick();
    void SettingIDClick();

private:
    // Online over the serial port or the network, the unit's ID and address stay.
    bool SetupLocked() const;

    TfmMain& m_hub;
};
