// Openers of the unit ID and address dialogs.
#include "mainwindow/FMain.h"

#include "dialogs/FIdSelect.h"
#include "dialogs/FNetworkSetup.h"
#include "platform/widgets/ModalSeam.h"

#include <QPushButton>

namespace {
// Online over the serial port or the network, the unit's ID and address stay.
bool SetupLocked(const TfmMain* window)
{
    return !window->HasUsbLink() && window->rzbMenuLink->text() == window->GetLanguageText(QStringLiteral("SID_ONLINE"));
}
} // namespace

void TfmMain::NetworkSetupClick()
{
    fmNetworkSetup->SetEditable(!SetupLocked(this));
    modal::ShowModal(fmNetworkSetup);
}

void TfmMain::SettingIDClick()
{
    fmIdSelect->SetEditable(!SetupLocked(this));
    modal::ShowModal(fmIdSelect);
}
