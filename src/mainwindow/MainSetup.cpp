/*
 * Opens the address and ID dialogs modally. Both are read-only while a unit is identified and no
 * USB link exists, and a click does nothing when its dialog was never created.
 */
#include "mainwindow/MainSetup.h"

#include "dialogs/FIdSelect.h"
#include "dialogs/FNetworkSetup.h"
#include "mainwindow/FMain.h"
#include "platform/widgets/ModalSeam.h"

bool MainSetup::SetupLocked() const
{
    return !m_hub.HasUsbLink() && m_hub.IsIdentified();
}

void MainSetup::NetworkSetupClick()
{
    TfmNetworkSetup* dialog = m_hub.Dialogs().fmNetworkSetup;
    if (dialog == nullptr)
        return;
    dialog->SetEditable(!SetupLocked());
    modal::ShowModal(dialog);
}

void MainSetup::SettingIDClick()
{
    TfmIdSelect* dialog = m_hub.Dialogs().fmIdSelect;
    if (dialog == nullptr)
        return;
    dialog->SetEditable(!SetupLocked());
    modal::ShowModal(dialog);
}
