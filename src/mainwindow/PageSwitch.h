#pragma once

#include <QPointer>
#include <QWidget>
#include <QString>

#include <vector>

class BmpButton;
class QObject;
class QTimer;
class QWidget;
class TfmMain;

// Switching pages through the 32 page buttons, the jumps from the block
// diagram's labels, and the scrolling strips (menu strip, Gain and Gate
// strips, the diagram's up and down).
class PageSwitch
{
public:
    explicit PageSwitch(TfmMain& hub);

    void rzbMenuInAClick(QObject* sender);
    // The page panels the window opens with; the first switch hides them all
    // but the new page's own.
    void ShownAtStart(const std::vector<QWidget*>& panels);

    // Label jumps of the block diagram.
    void lbMatrixHpLpInAClick(QObject* sender);
    void lbMatrixGateInAClick(QObject* sender);
    void lbMatrixCompOutAClick(QObject* sender);
    void lbMatrixDelayInAClick(QObject* sender);
    void lbMatrixCompAuxClick(QObject* sender);
    void lbMatrixGainEffClick(QObject* sender);
    void lbMatrixGainInQClick(QObject* sender);
    void lbMatrixXoverOutIClick(QObject* sender);
    void lbMatrixCompOutIClick(QObject* sender);
    void lbMatrixDelayOutIClick(QObject* sender);

    // Strips
    void rzbMenuLeftClick(QObject* sender);
    void rzbMenuLeftMouseDown(QObject* sender);
    void rzbMenuLeftMouseUp();
    void tmSliderTimer();
    void rzbGainSelInClick(QObject* sender);
    void rzbGainLeftClick(QObject* sender);
    void rzbGateSelAHClick(QObject* sender);
    void rzbMatrixUpClick();
    void rzbMatrixDownClick();

    int MenuStripStop() const { return m_menuStripStop; }
    int GainInStripPos() const { return m_gainInStripPos; }
    int GateStripPos() const { return m_gateStripPos; }
    QTimer* SliderTimer() const { return tmSlider; }

    // Connects the page buttons, labels and strip buttons found in the registry.
    void ConnectControls();

private:
    // Clicks a page's button from code and sets it down.
    void Jump(const QString& button);
    // Takes the keyboard focus out of the panels, so a box there is left now.
    static void LeaveFocusOf(const std::vector<QWidget*>& panels);

    TfmMain& m_hub;
    QTimer* tmSlider = nullptr;
    BmpButton* FRepeatButton = nullptr;
    // The page panels shown now: the current page's two, or those of the
    // start, which are more than the start page's own. A channel page's graph
    // panel is its link master's at the time, whatever the groups are now.
    std::vector<QPointer<QWidget>> m_shown;
    int m_menuStripStop = 0;
    int m_gainInStripPos = 0;
    int m_gateStripPos = 0;
};
