// USB side of the main window: the HID controller's events and the writes of
// the USB link.
#include "mainwindow/FMain.h"

void TfmMain::CreateUsb()
{
}

bool TfmMain::HasHidDevice() const
{
    return false;
}

void TfmMain::HidEnumerate()
{
}

void TfmMain::ReopenHidDevice()
{
}
