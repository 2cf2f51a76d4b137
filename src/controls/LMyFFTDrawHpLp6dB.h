#pragma once

#include "controls/LMyFFTDrawBase.h"

// The response plot of every channel page, the Gain page and the bus pages.
class LMyFFTDrawHpLp6dB : public LMyFFTDrawBase
{
public:
    explicit LMyFFTDrawHpLp6dB(QWidget* parent = nullptr);
    // A new plot holding a copy of the source's curves and properties.
    LMyFFTDrawHpLp6dB(const LMyFFTDrawHpLp6dB& source, QWidget* parent);

    // Shows or hides the read-outs of all circle handles from the next paint on.
    void SetParameterDisplay(bool show) { SetParameterDisplayFlag(show); }

    static const FftDrawVariant Variant;
};
