/*
 * Handles the Dante page's sub-page buttons and pages its crossover plots. Connect binds all five
 * selector buttons to one handler, which reads the button's Tag as an index into kSubPages and
 * raises that entry's parameter panel and then its graph. The two arrows set FDantePlotPage to 0
 * or 1 and call ShowDantePlotPage, which shows the plots and captions lettered I-L or M-P and
 * hides the other four. KeepDanteOutputInView works out which page holds a Dante output channel
 * and repaints only when that page differs from FDantePlotPage.
 */
#include "mainwindow/DantePage.h"

#include "mainwindow/FMain.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"

#include <QWidget>

namespace {
struct SubPage {
    const char* button;
    const char* parameters;
    const char* graph;
};
// By Tag; three sub-pages share the crossover graph.
constexpr SubPage kSubPages[] = {
    {"rzbDanteSelInGain", "rzgDanteInGain", "rzgFftDanteXover"},
    {"rzbDanteSelOutGain", "rzgDanteOutGain", "rzgFftDanteXover"},
    {"rzbDanteSelXover", "rzgDanteXover", "rzgFftDanteXover"},
    {"rzbDanteSelComp", "rzgDanteComp", "rzgFftDanteComp"},
    {"rzbDanteSelDelay", "rzgDanteDelay", "rzgFftDanteDelay"},
};
// Channels 34-37 fall on page 0 and channels from 38 upward on page 1.
constexpr int kFirstOfSecondPage = 38; // Dante output 5
} // namespace

void DantePage::Connect()
{
    // One handler serves all five buttons and tells them apart only by their Tag.
    for (const SubPage& page : kSubPages)
        if (auto* b = m_hub.Find<BmpButton>(QLatin1String(page.button)))
            b->OnClick = [this](QObject* s) { Guarded([&] { rzbDanteSelInGainClick(s); }); };
    if (auto* b = m_hub.Find<BmpButton>(QStringLiteral("rzbDanteLeft")))
        b->OnClick = [this](QObject* s) { Guarded([&] { rzbDanteLeftClick(s); }); };
    if (auto* b = m_hub.Find<BmpButton>(QStringLiteral("rzbDanteRight")))
        b->OnClick = [this](QObject* s) { Guarded([&] { rzbDanteRightClick(s); }); };
}

// The chosen pair comes to the front; the others stay where they are, behind.
void DantePage::rzbDanteSelInGainClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    // A sender that is not a BmpButton, or a Tag outside 0-4, selects nothing, so kSubPages is
    // never indexed out of range.
    if (button == nullptr || button->Tag < 0 || button->Tag >= int(std::size(kSubPages)))
        return;
    const SubPage& page = kSubPages[button->Tag];
    if (auto* panel = m_hub.Find<QWidget>(QLatin1String(page.parameters)))
        panel->raise();
    if (auto* panel = m_hub.Find<QWidget>(QLatin1String(page.graph)))
        panel->raise();
}

void DantePage::rzbDanteLeftClick(QObject* /*sender*/)
{
    m_hub.FDantePlotPage = 0;
    ShowDantePlotPage();
}

void DantePage::rzbDanteRightClick(QObject* /*sender*/)
{
    m_hub.FDantePlotPage = 1;
    ShowDantePlotPage();
}

void DantePage::ShowDantePlotPage()
{
    const bool first = m_hub.FDantePlotPage == 0;
    // Both groups are walked on every call, so page 0 shows I-L and hides M-P, and page 1 does the
    // reverse.
    for (const auto& [letters, visible] : {std::pair{"IJKL", first}, std::pair{"MNOP", !first}})
        for (const char* l = letters; *l != '\0'; ++l) {
            auto* plot = m_hub.Find<QWidget>(QStringLiteral("fftDrawOut") + QLatin1Char(*l));
            auto* caption = m_hub.Find<QWidget>(QStringLiteral("lbFftChannelOut") + QLatin1Char(*l));
            // The first letter whose plot or caption is missing ends that group's walk, but the
            // other group is still walked.
            if (plot == nullptr || caption == nullptr)
                break;
            plot->setVisible(visible);
            caption->setVisible(visible);
        }
}

void DantePage::KeepDanteOutputInView(int channel)
{
    // Example: channel 38 gives page 1 and channel 37 gives page 0; when that page is already
    // shown nothing is redrawn.
    const std::uint8_t page = channel >= kFirstOfSecondPage ? 1 : 0;
    if (page == m_hub.FDantePlotPage)
        return;
    m_hub.FDantePlotPage = page;
    ShowDantePlotPage();
}
