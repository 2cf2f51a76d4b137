#pragma once

#include <QString>

#include <vector>

class QObject;
class QWidget;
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

    // The panels the window opens with: the Gain page's and rzgFftInA;
    // every other page panel is hidden until its page is shown.
    void ShowStartPanels();
    // Every page's graph and parameter panel (the shared ones once).
    std::vector<QWidget*> AllPagePanels() const;

    // Click of any page button: the page switch.
    void rzbMenuInAClick(QObject* sender);
    // Connects every page button found in the registry to the handler.
    void ConnectPageButtons();

private:
    TfmMain& m_hub;
};
