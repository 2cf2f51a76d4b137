// The real link objects behind the main window's link seam.
#include "mainwindow/FMain.h"

std::unique_ptr<TLinkPort> TfmMain::MakeSystemLink(TLinkPort::Kind /*kind*/, const QString& /*portPath*/)
{
    return nullptr;
}
