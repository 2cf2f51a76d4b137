#pragma once

#include <QString>

class QObject;
class TfmMain;

// Page navigation: the 32 page buttons (Tag = the page) and the graph and
// parameter panels each page shows.
class MainPages
{
public:
    explicit MainPages(TfmMain& hub) : m_hub(hub) {}

    // Names of a page's button and its two panels; empty for a number that
    // is no page.
    static QString ButtonName(int page);
    static QString GraphPanelName(int page);
    static QString ParamPanelName(int page);

    // Click of any page button: the page switch.
    void rzbMenuInAClick(QObject* sender);
    // Connects every page button found in the registry to the handler.
    void ConnectPageButtons();

private:
    TfmMain& m_hub;
};
