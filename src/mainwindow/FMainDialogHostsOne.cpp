#include "mainwindow/FMain.h"

// Made on first use: the forms ask for it while the window is being built.
MainLinkAuxDialogs& TfmMain::LinkAuxDialogs()
{
    if (!FLinkAuxDialogs)
        FLinkAuxDialogs = std::make_unique<MainLinkAuxDialogs>(*this);
    return *FLinkAuxDialogs;
}
