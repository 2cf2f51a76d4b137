#pragma once

#include "platform/TColor.h"

// What a Plot needs of the response plot it draws on. The plot control
// implements it; the curve maths never sees a widget.
class ResponseGraph
{
public:
    virtual ~ResponseGraph() = default;

    // Adds curve `id` (X = point index 0..n-1) or replaces its points; true when it
    // replaced an existing curve. style: 0 line, 1-4 the square styles.
    virtual bool FFTDraw(const double* y, int n, int id, TColor colour, int style) = 0;
    virtual bool RemovePlot(int id) = 0;

    // Band handle of one slot: y in curve units, x on the 4096-point axis.
    virtual void DrawBlock(double y, double x, TColor colour, int index, bool hidden, int shape) = 0;
    virtual void SetBlockParameter(int index, double frequencyHz, double gain, double q, int type) = 0;

    // Read-out of the selected band and the shaded area under its curve.
    virtual void DrawParam(int type, double gain, double x, float frequencyHz, double q, TColor colour) = 0;
    virtual void DrawCurveFill(int type, const double* curve, int n) = 0;
    virtual void SetCurveDisplay(bool show) = 0;
};
