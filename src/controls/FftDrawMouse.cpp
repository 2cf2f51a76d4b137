// Response plot: mouse navigation (move, stretch, zoom box, refit) and the
// coordinate read-out. Callers invoke these; the platform's mouse events
// only raise the published events.
#include "controls/LMyFFTDrawBase.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Flips whether the zoom box shows and asks for a repaint. Callers toggle in pairs around a change
// of FZoomRect, so the box is hidden before it moves and shown again afterwards.
void LMyFFTDrawBase::ToggleZoomBox()
{
    FZoomBoxShown = !FZoomBoxShown;
    update();
}

// Turns a client x back into a plot value, the inverse of the screen mapping. The width is held at
// 1 or more so an empty page never divides by zero. On a log axis the exponent is interpolated:
// with FLogXMin 1, FLogXMax 4 and the pointer at half width, the result is 10^2.5, about 316.
double LMyFFTDrawBase::PlotX(double sx)
{
    SyncSize();
    const double w = std::max(1, FPlotPage->Width());
    const double offset = sx - FPlotPage->PageRect.left();
    if (FXAxisFormat == TMyAxisFormat::Log)
        return std::pow(10.0, FLogXMin + offset * (FLogXMax - FLogXMin) / w);
    return FXMin + offset * (FXMax - FXMin) / w;
}

double LMyFFTDrawBase::PlotY(double sy)
{
    SyncSize();
    const double h = std::max(1, FPlotPage->Height());
    // Screen y grows downward, so `up` counts from the page's bottom. A pointer on the top edge
    // gives up = h and so FYMax.
    const double up = h - (sy - FPlotPage->PageRect.top());
    if (FYAxisFormat == TMyAxisFormat::Log)
        return std::pow(10.0, FLogYMin + up * (FLogYMax - FLogYMin) / h);
    return FYMin + up * (FYMax - FYMin) / h;
}

void LMyFFTDrawBase::MouseDown1(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
    if (button == mbLeft) {
        // The state must match exactly. Alt with either button flag stretches, and Ctrl with left
        // alone zooms by box. Any other left press, including one with extra modifiers, pans.
        if (shift == (ssAlt | ssLeft) || shift == (ssAlt | ssRight))
            FStretchMode = true;
        else if (shift == (ssCtrl | ssLeft))
            FBoxZoomMode = true;
        else
            FPanMode = true;
    }
    // The box starts as a 2×2 rectangle at the press point and is shown at once.
    if (FBoxZoomMode && MouseControl) {
        FZoomRect = QRect(x, y, 2, 2);
        FZoomStartX = x;
        FZoomStartY = y;
        ToggleZoomBox();
    }
    // MouseMove1 measures its deltas from this point.
    FLastMouseX = x;
    FLastMouseY = y;
}

void LMyFFTDrawBase::MouseMove1(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
    SyncSize();
    const int dx = x - FLastMouseX;
    const int dy = y - FLastMouseY;
    FLastMouseX = x;
    FLastMouseY = y;
    const double w = std::max(1, FPlotPage->Width());
    const double h = std::max(1, FPlotPage->Height());
    const bool logX = FXAxisFormat == TMyAxisFormat::Log;
    const bool logY = FYAxisFormat == TMyAxisFormat::Log;
    // Pixel deltas become plot units, or decades on a log axis. A range of 3000 over 600 pixels
    // with dx = 10 gives DX = 50.
    const double DX = (logX ? FLogXMax - FLogXMin : FXMax - FXMin) * dx / w;
    const double DY = (logY ? FLogYMax - FLogYMin : FYMax - FYMin) * dy / h;

    const auto apply = [&](double xMin, double xMax, double yMin, double yMax) {
        SetXYMinMax(xMin, xMax, yMin, yMax);
        // With AutoRedraw off, the curves and labels are redrawn here after each step.
        if (!FAutoRedraw) {
            DrawAllPlots();
            DrawXAxisLabels();
            DrawYAxisLabels();
        }
    };
    if (MouseControl) {
        if (FPanMode) {
            // The curves follow the pointer.
            apply(logX ? FXMin / std::pow(10.0, DX) : FXMin - DX, logX ? FXMax / std::pow(10.0, DX) : FXMax - DX,
                  logY ? FYMin * std::pow(10.0, DY) : FYMin + DY, logY ? FYMax * std::pow(10.0, DY) : FYMax + DY);
        }
        if (FStretchMode) {
            // Right narrows the X range about its middle; down widens the Y range.
            apply(logX ? FXMin * std::pow(10.0, DX) : FXMin + DX, logX ? FXMax / std::pow(10.0, DX) : FXMax - DX,
                  logY ? FYMin / std::pow(10.0, DY) : FYMin - DY, logY ? FYMax * std::pow(10.0, DY) : FYMax + DY);
        }
        // FZoomRect is set only by a box-zoom press made while MouseControl is on.
        if (FBoxZoomMode && FZoomRect) {
            ToggleZoomBox();
            // The rectangle is built from the smaller corner, so dragging up or left also gives a
            // positive size.
            FZoomRect = QRect(std::min(x, FZoomStartX), std::min(y, FZoomStartY), std::abs(x - FZoomStartX),
                              std::abs(y - FZoomStartY));
            ToggleZoomBox();
        }
    }
    FMouseX = PlotX(x);
    FMouseY = PlotY(y);
    // The coordinate read-out is left alone while moving or stretching.
    if (!FPanMode && !FStretchMode)
        DrawMouseCoord();
}

void LMyFFTDrawBase::MouseUp1(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
    FPanMode = false;
    FStretchMode = false;
    if (FBoxZoomMode && MouseControl && FZoomRect) {
        ToggleZoomBox();
        const QRect r = *FZoomRect;
        // Resetting the rectangle first stops later moves from touching a box that is gone.
        FZoomRect.reset();
        // The box's lower edge gives the new minimum level.
        SetXYMinMax(PlotX(r.x()), PlotX(r.x() + r.width()), PlotY(r.y() + r.height()), PlotY(r.y()));
    }
    // Box zoom ends on every release, even one that never made a rectangle.
    FBoxZoomMode = false;
}

void LMyFFTDrawBase::DblClick1()
{
    if (OnDblClick)
        OnDblClick(this);
    if (MouseControl) {
        // A double-click refits both axes to the data, then redraws plots and labels.
        FindYMaxMin();
        FindXMaxMin();
        DrawPlotsAndLabels();
    }
}

void LMyFFTDrawBase::DrawMouseCoord()
{
    if (!FShowCoordinates || !ControlVisible())
        return;
    TPaintPage& page = *FCoordPage;
    page.SetPageFont(FMouseCoordFont);
    // The page is cleared in the control's colour each time, so no old text remains.
    page.ClearPage(FColor);
    const QString line1 =
        QStringLiteral("x = ") + plottext::formatFloat(FMouseX, FXLabelFormat, FXLabelPrecision, FXLabelDigits);
    const QString line2 =
        QStringLiteral("y = ") + plottext::formatFloat(FMouseY, FYLabelFormat, FYLabelPrecision, FYLabelDigits);
    {
        QPainter p(&page.Canvas());
        page.TextOut(p, 0, 0, line1, true);
        // The second line sits below the first, at its text height plus 3 pixels.
        page.TextOut(p, 0, page.TextHeight(line2) + 3, line2, true);
    }
    UpdatePaintPage(&page);
}
