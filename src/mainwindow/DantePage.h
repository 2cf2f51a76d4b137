#pragma once

class QObject;
class TfmMain;

// The Dante page's sub-page selector (input gains, output gains, crossover,
// compressor, delay) and the paging of its crossover plots: four of the
// eight Dante output plots stand at a time, outputs 1-4 or 5-8.
class DantePage
{
public:
    explicit DantePage(TfmMain& hub) : m_hub(hub) {}

    // Hooks the five sub-page buttons and the two arrows.
    void Connect();

    void rzbDanteSelInGainClick(QObject* sender);
    void rzbDanteLeftClick(QObject* sender);
    void rzbDanteRightClick(QObject* sender);

    // Shows the plots and captions of the page FDantePlotPage names.
    void ShowDantePlotPage();
    // After a Dante output's (34-41) crossover curve was redrawn: the page
    // that holds it is shown, when it is not already.
    void KeepDanteOutputInView(int channel);

private:
    TfmMain& m_hub;
};
