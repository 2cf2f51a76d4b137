/*
 * Filters traffic lines on their way to the traffic window and drops every line when that window
 * does not exist.
 */
#include "mainwindow/MainTraffic.h"

#include "dialogs/FHidData.h"
#include "mainwindow/FMain.h"

void MainTraffic::AddTrafficLine(const QString& line)
{
    TfmHidData* traffic = m_hub.Dialogs().fmHidData;
    if (traffic == nullptr)
        return;
    // Received UDP lines skip both checks. Any other line needs the window visible and a link of
    // its kind, picked by prefix: "USB", "COM", or otherwise the network link.
    if (!line.startsWith(QLatin1String("UDP R"))) {
        const bool linkExists = line.startsWith(QLatin1String("USB")) ? m_hub.HasUsbLink()
                                : line.startsWith(QLatin1String("COM")) ? m_hub.HasCommLink()
                                                                         : m_hub.HasNetLink();
        if (!traffic->isVisible() || !linkExists)
            return;
    }
    traffic->AddLine(line);
}
