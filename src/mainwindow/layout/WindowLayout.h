#pragma once

#include <QSize>

#include <functional>
#include <memory>

class ControlRegistry;
class QObject;
class QScrollArea;

// Lays the main window out for its size and for the unit's Dante card. The
// layout is computed, not scaled: above the design size 1125 x 728 named
// controls move and stretch by the integer rules of the size tables; below it
// the window scrolls and nothing moves. It reaches the controls through the
// registry; beyond what the window owns it keeps the growth it last applied,
// which sets how far the window scrolls below the design size.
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
    // The size the window's content takes in a viewport of the given size:
    // the viewport, but never less than the content at the design size grown
    // by what the rules last applied. Below the design size the rules keep
    // their last values, so the content keeps room for every control where
    // they left it.
    QSize ContentSize(QSize viewport) const;
    // The scroll area that holds the window's content, and the content's size
    // at the design size: the content follows the area's viewport, and each
    // resize shows the scroll bars only below the design size.
    void AttachScrollArea(QScrollArea* area, QSize designContent = QSize(kDesignWidth, kDesignHeight));
    ~WindowLayout();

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
    void FitContent();
    void ClickDown(const char* buttonName);

    const ControlRegistry& registry_;
    int& extraHeight_;
    const int& danteEnabled_;
    bool autoScroll_ = false;
    // DX of the width rules last applied (the height's is extraHeight_).
    int appliedWidth_ = 0;
    QScrollArea* scrollArea_ = nullptr;
    QSize designContent_{kDesignWidth, kDesignHeight};
    // The viewport takes its size after the window's resize (from the
    // window's layout and the scroll bars); this follows it there.
    std::unique_ptr<QObject> viewportWatch_;
};
