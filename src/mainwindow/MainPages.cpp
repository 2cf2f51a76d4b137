/*
 * Maps page numbers to the object names of a page's button, graph panel and parameter panel, and
 * finds those widgets in the hub's registry by name. Pages are 0-15 for inputs, 26-33 for outputs
 * and 42-49 for function pages. Any other number yields empty names, which is how AllPages picks
 * the 32 pages out of 0-49. Channel pages each have their own graph panel, but all inputs share
 * one parameter panel and all outputs share another, so panel lists are de-duplicated. At start-up
 * every page panel is hidden, the start set is shown and handed to PageNav, and page-button clicks
 * are forwarded there too.
 */
#include "mainwindow/MainPages.h"

#include "mainwindow/FMain.h"
#include "mainwindow/PageSwitch.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
// Letter for a zero-based index: 0 gives 'A', 15 gives 'P'; there is no range check.
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

// Name part of the non-channel pages 42-49.
const char* const kFunctionPages[] = {"Gain", "Gate", "Comp", "Delay", "Matrix", "Dante", "Aux", "Eff"};

// Every number in 0-49 that has a button name, in ascending order: 0-15, 26-33 and 42-49, 32 pages
// in all.
std::vector<int> AllPages()
{
    std::vector<int> pages;
    for (int p = 0; p < 50; ++p)
        if (!MainPages::ButtonName(p).isEmpty())
            pages.push_back(p);
    return pages;
}
} // namespace

// Example: page 3 gives rzbMenuInD, page 27 gives rzbMenuOutB (27 - 26 = 1), and page 44 gives
// rzbMenuComp.
QString MainPages::ButtonName(int page)
{
    if (page >= 0 && page < 16)
        return QStringLiteral("rzbMenuIn") + Letter(page);
    if (page >= 26 && page < 34)
        return QStringLiteral("rzbMenuOut") + Letter(page - 26);
    if (page >= 42 && page < 50)
        return QStringLiteral("rzbMenu") + QLatin1String(kFunctionPages[page - 42]);
    return {};
}

// Same ranges as ButtonName, and each channel page has a graph panel of its own; page 30, for
// example, gives rzgFftOutE.
QString MainPages::GraphPanelName(int page)
{
    if (page >= 0 && page < 16)
        return QStringLiteral("rzgFftIn") + Letter(page);
    if (page >= 26 && page < 34)
        return QStringLiteral("rzgFftOut") + Letter(page - 26);
    if (page >= 42 && page < 50)
        return QStringLiteral("rzgFft") + QLatin1String(kFunctionPages[page - 42]);
    return {};
}

// All 16 input pages return rzgParamInA and all 8 output pages return rzgParamOutA; only the
// function pages have a parameter panel of their own.
QString MainPages::ParamPanelName(int page)
{
    if (page >= 0 && page < 16)
        return QStringLiteral("rzgParamInA");
    if (page >= 26 && page < 34)
        return QStringLiteral("rzgParamOutA");
    if (page >= 42 && page < 50)
        return QStringLiteral("rzgParam") + QLatin1String(kFunctionPages[page - 42]);
    return {};
}

std::vector<QWidget*> MainPages::AllPagePanels() const
{
    std::vector<QWidget*> panels;
    // Both names of each page are looked up and unregistered ones are skipped. The linear find
    // keeps the shared parameter panels from being added 16 and 8 times.
    for (int page : AllPages())
        for (const QString& name : {GraphPanelName(page), ParamPanelName(page)})
            if (auto* panel = m_hub.Find<QWidget>(name);
                panel != nullptr && std::find(panels.begin(), panels.end(), panel) == panels.end())
                panels.push_back(panel);
    return panels;
}

void MainPages::ShowStartPanels()
{
    // Every page panel is hidden first, so that only the start set below is visible, whatever
    // state the panels were in.
    for (QWidget* panel : AllPagePanels())
        panel->hide();
    std::vector<QWidget*> shown;
    for (const char* name : {"rzgFftInA", "rzgFftGain", "rzgParamGain"})
        if (auto* panel = m_hub.Find<QWidget>(QLatin1String(name))) {
            panel->show();
            shown.push_back(panel);
        }
    // The page switch hides the panels it was told are shown, so the start set must be handed over
    // here, or it would stay visible after the first switch.
    m_hub.PageNav().ShownAtStart(shown);
}

void MainPages::rzbMenuInAClick(QObject* sender)
{
    m_hub.PageNav().rzbMenuInAClick(sender);
}

void MainPages::ConnectPageButtons()
{
    for (int page : AllPages()) {
        // A button missing from the registry is skipped. The click runs inside Guarded, and the
        // sender's Tag tells the switch which page was chosen.
        if (auto* button = m_hub.Find<BmpButton>(ButtonName(page)))
            button->OnClick = [this](QObject* sender) { Guarded([&] { rzbMenuInAClick(sender); }); };
    }
}
