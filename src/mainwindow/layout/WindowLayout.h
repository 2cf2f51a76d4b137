#pragma once

#include <QSize>

#include <functional>

class ControlRegistry;
class QScrollArea;

// Lays the main window out for its size and for the unit's Dante card. The
// layout is computed, not scaled: above the design size 1125 x 728 named
// controls move and stretch by the integer rules of the size tables; below it
// the window scrolls and nothing moves. It reaches the controls through the
// registry and keeps no state beyond what the window owns.
class WindowLayout
{
public:
    static constexpr int kDesignWidth = 1125;
    static constexpr int kDesignHeight = 728;

    // extraHeight is the window's FExtraHeight (written here), danteEnabled
    // its FDanteEnabled (read).
    WindowLayout(const ControlRegistry& registry, int& extraHeight, const int& danteEnabled);

    // The window's OnResize: the height rules when height >= 728 (storing
    // X = height - 728), the width rules when width >= 1125, then the delay
    // rows, the body's repaint and the delay lines of the outputs.
    void FormResize(QSize size);
    // Whether the window scrolls at the last size (below the design size).
    bool AutoScroll() const { return autoScroll_; }
    // The size the window's content takes: never below the design size.
    static QSize ContentSize(QSize windowSize);
    // The scroll area that holds the window's content: each resize gives the
    // content its size and shows the scroll bars only below the design size.
    void AttachScrollArea(QScrollArea* area) { scrollArea_ = area; }

    // Places the page buttons and the Matrix page for FDanteEnabled, then
    // shows the Gain page.
    void ArrangePanels();

    // Redraws the delay row of each output: speaker, dashes and time label.
    void PlaceDelayRows();

    // Hooks of the window: the Gain page's showing (default: its button
    // goes down and is clicked, and its two panels come to the front) and
    // the outputs' delay lines after a resize (once the link dialog exists).
    std::function<void()> showGainPage;
    std::function<void()> showDelayLines;

private:
    void ShowGainPageByPanels();
    void ClickDown(const char* buttonName);

    const ControlRegistry& registry_;
    int& extraHeight_;
    const int& danteEnabled_;
    bool autoScroll_ = false;
    QScrollArea* scrollArea_ = nullptr;
};
