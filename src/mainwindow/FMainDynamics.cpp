// The hub's dynamics bridges, for the Aux page and the compressor dialog.
#include "mainwindow/DynamicsEdits.h"
#include "mainwindow/FMain.h"

void TfmMain::ChangeCompParam(int channel, int kind, int value)
{
    FDynamicsEdits->ChangeCompParam(channel, kind, value);
}

void TfmMain::ChangeGateParam(int channel, int kind, int value)
{
    FDynamicsEdits->ChangeGateParam(channel, kind, value);
}
