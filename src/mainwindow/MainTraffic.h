#pragma once

#include <QString>

class TfmMain;

// Traffic lines of the links, listed in the traffic window.
class MainTraffic
{
public:
    explicit MainTraffic(TfmMain& hub) : m_hub(hub) {}

    // The line is listed while the window is visible and a link of the
    // line's kind exists ("UDP R" lines always).
    void AddTrafficLine(const QString& line);

private:
    TfmMain& m_hub;
};
