#pragma once

#include "controls/LMyFFTDrawBase.h"

#include <cmath>

namespace plottest {

// The settings the channel pages give their plots, in the magnitude or phase view.
inline void applyFormSettings(LMyFFTDrawBase& plot, bool phase = false, int width = 1070)
{
    plot.SetAutoRedraw(false);
    plot.resize(width, 255);
    plot.FFTNuimber = TFFTNumber::n4096;
    plot.SampleRate = TSampleRate::n96000;
    plot.SetXAutoScale(false);
    plot.SetYAutoScale(false);
    plot.SetAxisColor(0x880000);
    plot.SetGridColor(0x580000);
    PlotFont label = plot.AxisLabelFont();
    label.Color = 0x00DD00;
    plot.SetAxisLabelFont(label);
    plot.SetXYMinMax(966, 3840, -18, 18);
    plot.SetNumHorzGrid(phase ? 7 : 11);
    plot.SetYLabel(phase ? QString() : QStringLiteral("dB"));
    plot.SetYLabelScale(phase ? 10 : 1);
    plot.SetAutoRedraw(true);
}

// X of a frequency on the 4096-point grid that reaches 48 kHz.
inline double gridX(double frequencyHz) { return 4096.0 * std::log10(frequencyHz) / std::log10(48000.0); }

} // namespace plottest
