// Traffic lines of the links, listed in the traffic window.
#include "mainwindow/FMain.h"

#include "dialogs/FHidData.h"

// Lines are listed only when the traffic window exists. "UDP R" lines are always added. Other
// lines also need the window visible and the link their prefix names: "USB" needs FUsbLink, "COM"
// needs FCommLink, and any other prefix needs FNetLink, so "NET W " is dropped when FNetLink is
// null.
void TfmMain::AddTrafficLine(const QString& line)
{
    if (fmHidData == nullptr)
        return;
    if (!line.startsWith(QLatin1String("UDP R"))) {
        const bool linkExists = line.startsWith(QLatin1String("USB")) ? FUsbLink != nullptr
                                : line.startsWith(QLatin1String("COM")) ? FCommLink != nullptr
                                                                         : FNetLink != nullptr;
        if (!fmHidData->isVisible() || !linkExists)
            return;
    }
    fmHidData->AddLine(line);
}
